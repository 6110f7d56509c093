/*
 * Takes a headless game through the yard, the kitchen and the pet shop, saving a picture of each,
 * then one in mid-slide and one with an item held by the pointer. Each step starts from the state
 * the previous one left, so the waits between them matter.
 */
#include "AmbientesFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

#include <cstdlib>
#include <string>

using zunko::Ambiente;
using zunko::DataBase;
using zunko_test::AmbientesTest;

// Pictures of the three environments with their carousel, for a person to look at. Written only when
// ZUNKO_CAPTURAS names a folder.
TEST_F(AmbientesTest, CapturasDosAmbientes)
{
    const char* pasta = std::getenv("ZUNKO_CAPTURAS");
    // An unset variable and an empty one both skip the test, before any graphics are created.
    if (!pasta || !*pasta)
        GTEST_SKIP() << "ZUNKO_CAPTURAS not set";
    auto graphics = engine::Graphics::CreateHeadless(1280, 720);
    auto& objeto = game->TestScene().CreateObject("Camera");
    objeto.tag = "MainCamera";
    objeto.AddComponent<engine::Camera>().orthographicSize = 2.7f;

    JogoSalvo(Ambiente::QUINTAL);
    DataBase::SetEstoqueItem("MACA", 3);
    DataBase::SetEstoqueItem("AGUA", 1);
    DataBase::SetEstoqueItem("SAUDE_G", 2);
    Abrir();
    game->LoadScene(zunko::nomeCenaHud);
    game->Step(2);

    const auto salvar = [&](const std::string& nome)
    {
        game->GetEngine().Draw();
        EXPECT_TRUE(graphics->SaveScreenshot(std::string(pasta) + "/" + nome + ".png"));
    };
    salvar("quintal");
    for (const char* nome : {"cozinha", "petshop"})
    {
        Tocar(SetaAmbienteDireita());
        game->AdvanceSeconds(0.4);
        salvar(nome);
    }
    // Mid-slide, and a copy dragged out of the kitchen's carousel.
    Tocar(SetaAmbienteEsquerda());
    // Short enough to catch the strip between pet shop and kitchen; the wait after the picture
    // lets the slide end before the drag begins.
    game->AdvanceSeconds(0.1);
    salvar("deslizando");
    game->AdvanceSeconds(0.4);
    const engine::Vector2 inicio = PontoItem();
    game->PointerDown(inicio.x, inicio.y);
    game->Step();
    for (int i = 1; i <= 30; ++i)
    {
        // The pointer arrives at i = 10, where the factor reaches 1, and rests there for 20 more
        // frames.
        const engine::Vector2 p = engine::Vector2::Lerp(inicio, Tela(600, 380), std::min(1.0f, i / 10.0f));
        game->PointerMove(p.x, p.y);
        game->Step();
    }
    salvar("arrastando");
    game->PointerUp(600, 720 - 380);
    game->Step();
}
