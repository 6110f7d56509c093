#include "game/scenes/CenaInicio.h"

#include "engine/ui/Canvas.h"
#include "game/base/TelaComposer.h"
#include "game/scenes/CenaElementos.h"
#include "game/scenes/CenaParental.h"
#include "game/scenes/CenaZunko.h"
#include "game/screens/ClickNextTela.h"
#include "game/screens/TelaInicio.h"
#include "game/ui/ClickURL.h"
#include "game/ui/MuteAudios.h"

namespace zunko
{

void MontarCenaInicio(engine::Scene& scene)
{
    engine::GameObject& controle = scene.CreateObject("Inicio");
    controle.AddComponent<TelaComposer>();
    controle.AddComponent<TelaInicio>();
    auto& musica = controle.AddComponent<engine::AudioSource>();
    musica.clip = cena::Som("musica.ogg");
    musica.loop = true;
    musica.playOnAwake = true;

    engine::GameObject& canvas = scene.CreateObject("CanvasInicio");
    canvas.tag = "MainCanvas";
    canvas.AddComponent<engine::Canvas>().sortOrder = 0;

    // The picture behind is the persistent scene's world background, which fits any screen shape.
    cena::Imagem(canvas, "Titulo", "art/inicio/titulo.svg", engine::Vector2{0.5f, 1}, {0, -26}, {700, 248})
        .raycastTarget = false;

    engine::GameObject& jogar = cena::Elemento(canvas, "BotaoJogar", {0.5f, 0}, {0, 60}, {160, 160});
    jogar.AddComponent<engine::Image>("art/ui/botao_jogar.svg").preserveAspect = true;
    cena::PreparaClickBounce(jogar);
    jogar.AddComponent<ClickNextTela>().telaDestino = caminhoCenaZunko;

    // The magazine's page is for adults: its button opens the parental gate, never the page, and shows
    // only when an address is configured.
    engine::GameObject& revista =
        cena::Elemento(canvas, "BotaoRevista", cena::baixoEsquerda, {24, 24}, {112, 112});
    revista.AddComponent<engine::Image>("art/ui/botao_revista.svg").preserveAspect = true;
    cena::PreparaClickBounce(revista);
    revista.AddComponent<ClickNextTela>().telaDestino = caminhoCenaParental;
    revista.SetActive(!ClickURL::UrlTrameloHome().empty());

    engine::GameObject& mudo = cena::Elemento(canvas, "BotaoMudo", cena::cimaDireita, {-24, -24}, {112, 112});
    auto& icone = mudo.AddComponent<engine::Image>("art/ui/botao_som.svg");
    icone.preserveAspect = true;
    cena::PreparaClickBounce(mudo);
    auto& mute = mudo.AddComponent<MuteAudios>();
    mute.icone = &icone;
    mute.iconeOn = "art/ui/botao_som.svg";
    mute.iconeOff = "art/ui/botao_mudo.svg";
}

} // namespace zunko
