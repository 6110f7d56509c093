#include "FluxoFixture.h"

#include "engine/render/Graphics.h"
#include "game/base/Hub.h"
#include "game/shop/LojaManager.h"
#include "game/shop/ScrollRect.h"

#include <cstdlib>
#include <string>

using zunko_test::FluxoTest;

// Pictures of the start screen, the tutorial's first step and the shop, for a person to look at. Written
// only when ZUNKO_CAPTURAS names a folder.
namespace
{
const char* Pasta()
{
    const char* pasta = std::getenv("ZUNKO_CAPTURAS");
    return pasta && *pasta ? pasta : nullptr;
}

class CapturasTelasTest : public FluxoTest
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

TEST_F(CapturasTelasTest, InicioETutorial)
{
    if (!Pasta())
        GTEST_SKIP() << "ZUNKO_CAPTURAS not set";
    AbrirInicio();
    game->AdvanceSeconds(0.5);
    Salvar("inicio");
    zunko::TelaManager::LoadTela(zunko::caminhoCenaZunko, false);
    game->AdvanceSeconds(2.5);
    Salvar("tutorial");
}

TEST_F(CapturasTelasTest, Loja)
{
    if (!Pasta())
        GTEST_SKIP() << "ZUNKO_CAPTURAS not set";
    JogoSalvo(zunko::Ambiente::COZINHA, 60);
    AbrirZunko();
    zunko::TelaManager::LoadPopupScene(zunko::nomeCenaLoja);
    game->AdvanceSeconds(0.8);
    Salvar("loja");
    // The end of the list: the cosmetics.
    engine::GameObject& conteudo = *zunko::Hub::Loja()->containerLoja;
    auto* lista = conteudo.Parent()->GetComponent<zunko::ScrollRect>();
    conteudo.GetTransform().SetLocalPosition({lista->limitRight, 0});
    game->Step();
    Salvar("loja_diversos");
}
