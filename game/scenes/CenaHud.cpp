/*
 * Builds the overlay with the coin counter and the shop button, and registers it in the scene
 * catalogue. The counter has its own builder, which needs only a canvas, so other screens can show
 * it without the shop button. That builder makes the texts and pictures first and then hands the
 * number and the flying coin to the PlacarMoedas component, which it returns.
 */
#include "game/scenes/CenaHud.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/PlacarMoedas.h"
#include "game/scenes/CenaElementos.h"
#include "game/screens/DesviaDoBotaoHome.h"
#include "game/shop/ClickOpenLoja.h"

namespace zunko
{

PlacarMoedas& MontarPlacarMoedas(engine::GameObject& canvas)
{
    // The counter's frame hangs from the top-left corner, right of the home button (x 24–136) when that
    // shows; the number area is x 90–246 of its 260 × 84.
    engine::GameObject& placar =
        cena::Elemento(canvas, "PlacarMoedas", cena::cimaEsquerda, {0, 0}, {260, 84});
    // The y axis grows upwards, so -20 moves the counter down from the top edge.
    placar.GetComponent<engine::RectTransform>()->anchoredPosition = {20, -20};
    placar.AddComponent<DesviaDoBotaoHome>();
    auto& moldura = placar.AddComponent<engine::Image>("art/ui/placar_moedas.svg");
    moldura.raycastTarget = false;
    auto& moeda = cena::Imagem(placar, "Moeda", "art/ui/moeda.svg", {0, 0.5f}, {14, 0}, {56, 56});
    moeda.raycastTarget = false;
    auto& numero = cena::Texto(placar, "Numero", "0", 44, {0, 0.5f}, {90, 2}, {156, 52});
    numero.bold = true;
    auto& contador = placar.AddComponent<PlacarMoedas>();
    contador.painelMoedas = &numero;
    // The coin that flies in for each coin earned, landing on the counter's own coin.
    auto& voadora =
        cena::Imagem(placar, "MoedaVoadora", "art/ui/moeda.svg", cena::centro, {-88, 0}, {52, 52});
    // Its centre is 130 - 88 = 42 from the frame's left edge, the same as the resting coin's 14 +
    // 28; move both together.
    voadora.raycastTarget = false;
    auto& mais = cena::Texto(voadora.GetGameObject(), "Mais", "+1", 34, cena::centro, {50, -6}, {70, 40});
    mais.bold = true;
    mais.raycastTarget = false;
    // Switched off after its "+1" is attached, so the two appear and vanish as one.
    voadora.GetGameObject().SetActive(false);
    contador.moedaVoadora = &voadora.GetGameObject();
    auto& som = placar.AddComponent<engine::AudioSource>();
    som.clip = cena::Som("moedas.ogg");

    return contador;
}

void MontarCenaHud(engine::Scene& scene)
{
    engine::GameObject& canvas = scene.CreateObject("CanvasHud");
    // Above the start screen's canvas (0) and below the shop's (30), so the open shop covers the
    // counter.
    canvas.AddComponent<engine::Canvas>().sortOrder = 10;

    MontarPlacarMoedas(canvas);

    auto& botao =
        cena::Imagem(canvas, "BotaoLoja", "art/ui/botao_loja.svg", cena::cimaDireita, {-24, -24}, {112, 112});
    cena::PreparaClickBounce(botao.GetGameObject(), "loja_abrir.ogg");
    botao.GetGameObject().AddComponent<ClickOpenLoja>();
}

void RegistrarCenaHud(engine::SceneCatalogue& catalogue)
{
    catalogue.Register(nomeCenaHud, caminhoCenaHud, &MontarCenaHud);
}

} // namespace zunko
