#include "game/scenes/CenaMenuMinigames.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/ComponentePainel.h"
#include "game/minigames/MinigameMenu.h"
#include "game/scenes/CenaElementos.h"
#include "game/scenes/CenaMinigame.h"
#include "game/ui/ClickCloseMenu.h"
#include "game/ui/ClickOpenMenu.h"

#include <array>
#include <string>

namespace zunko
{
namespace
{
/// Above the coin counter and the shop button, below the tutorial, the shop and the navigation.
constexpr int ordemMenu = 15;

struct Jogo
{
    const char* nome;
    const char* figura;
    const char* rotulo;
    const std::string* tela;
};
} // namespace

void MontarMenuMinigames(engine::Scene& scene, ComponentePainel* energia)
{
    engine::GameObject& canvas = scene.CreateObject("CanvasMinigames");
    canvas.AddComponent<engine::Canvas>().sortOrder = ordemMenu;

    // The menu: a veil that keeps touches off the pet, and a card with the three games. Each game button
    // is two levels under "MenuMinigames", which the tired case hides.
    engine::GameObject& menu = cena::Tela(canvas, "MenuMinigames");
    menu.AddComponent<engine::Image>().color = {0.16f, 0.1f, 0.06f, 0.4f};
    engine::GameObject& cartao =
        cena::Imagem(menu, "Cartao", "art/ui/popup_fundo.svg", cena::centro, {0, 0}, {720, 480})
            .GetGameObject();
    cena::Texto(cartao, "Titulo", "Vamos brincar?", 50, cena::centro, {0, 185}, {600, 80}, {1, 1, 1, 1})
        .bold = true;

    const std::array<Jogo, 3> jogos{Jogo{"BotaoMemoria", "botao_memoria.svg", "Memória", &caminhoCenaMemoria},
                                    Jogo{"BotaoCorrida", "botao_corrida.svg", "Corrida", &caminhoCenaCorrida},
                                    Jogo{"BotaoFlapDog", "botao_flapdog.svg", "Voar", &caminhoCenaFlipDog}};
    for (std::size_t i = 0; i < jogos.size(); ++i)
    {
        const float x = -220 + 220 * static_cast<float>(i);
        engine::GameObject& botao =
            cena::Imagem(cartao, jogos[i].nome, std::string("art/ui/") + jogos[i].figura, cena::centro,
                         {x, 10}, {176, 176})
                .GetGameObject();
        cena::PreparaClickBounce(botao);
        auto& minigame = botao.AddComponent<MinigameMenu>();
        minigame.telaDestino = *jogos[i].tela;
        minigame.energia = energia;
        cena::Imagem(botao, "IconeLock", "art/ui/cadeado.svg", cena::centro, {58, -58}, {60, 68})
            .raycastTarget = false;
        cena::Texto(cartao, std::string("Rotulo") + jogos[i].nome, jogos[i].rotulo, 34, cena::centro,
                    {x, -120}, {200, 50})
            .bold = true;
    }

    engine::GameObject& fechar =
        cena::Imagem(cartao, "BotaoFechar", "art/ui/botao_fechar.svg", cena::centro, {328, 208}, {88, 88})
            .GetGameObject();
    cena::PreparaClickBounce(fechar);
    fechar.AddComponent<ClickCloseMenu>().menu = &menu;
    menu.SetActive(false);

    // The way in: a ball in the top bar, left of the shop's cart (x 1144–1256) and right of the gauges (which
    // end at x 835 of the design); the bottom-left corner is the kitchen's and pet shop's carousel.
    engine::GameObject& bola = cena::Imagem(canvas, "BotaoJogos", "art/ui/botao_bola.svg", cena::cimaDireita,
                                            {-148, -24}, {112, 112})
                                   .GetGameObject();
    cena::PreparaClickBounce(bola, "popup.ogg");
    bola.AddComponent<ClickOpenMenu>().menu = &menu;
}

} // namespace zunko
