/*
 * Plays two side-scrolling worlds on a headless game and saves pictures of the first while
 * running, jumping and after its end, and of the second in flight.
 */
#include "EsporteFixture.h"

#include "engine/render/Graphics.h"

#include <cstdlib>
#include <string>

using zunko_test::EsporteTest;

// Pictures of the two side-scrollers' worlds for a person to look at. Written only when ZUNKO_CAPTURAS
// names a folder.
namespace
{
const char* Pasta()
{
    // An unset variable and an empty one both give null, which the test must check before Salvar
    // builds a path from it.
    const char* pasta = std::getenv("ZUNKO_CAPTURAS");
    return pasta && *pasta ? pasta : nullptr;
}

class CapturasEsportesTest : public EsporteTest
{
protected:
    void Salvar(const std::string& nome)
    {
        game->GetEngine().Draw();
        EXPECT_TRUE(graphics->SaveScreenshot(std::string(Pasta()) + "/" + nome + ".png"));
    }
    std::unique_ptr<engine::Graphics> graphics = engine::Graphics::CreateHeadless(1280, 720);
};
} // namespace

TEST_F(CapturasEsportesTest, Mundos)
{
    if (!Pasta())
        GTEST_SKIP() << "ZUNKO_CAPTURAS not set";
    Abrir("MundoCorrida");
    Comecar();
    game->AdvanceSeconds(7.5);
    Salvar("mundo_corrida");
    Tocar();
    game->AdvanceSeconds(0.3);
    Salvar("mundo_corrida_pulo");
    // Runs without input until the game ends, for at most 1200 frames.
    for (int i = 0; i < 1200 && !mundo.jogo->Terminou(); ++i)
        game->Step();
    game->AdvanceSeconds(0.5);
    Salvar("mundo_corrida_batida");

    TearDown();
    // The second world gets a new game, made between TearDown and SetUp.
    game = std::make_unique<engine::testing::HeadlessGame>();
    SetUp();
    Abrir("MundoFlipDog");
    Comecar();
    Tocar();
    for (int i = 0; i < 40; ++i)
    {
        // Taps whenever the character sinks below 0.2, over 40 checks a quarter of a second apart.
        if (mundo.personagem->GetTransform().Position().y < 0.2f)
            Tocar();
        game->AdvanceSeconds(0.25);
    }
    Salvar("mundo_flap");
}
