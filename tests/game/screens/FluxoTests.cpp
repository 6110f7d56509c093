#include "FluxoFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/DataBase.h"
#include "game/base/Hub.h"
#include "game/core/BalaoNotificacao.h"
#include "game/core/ZunkoStatus.h"
#include "game/data/PlacarMoedas.h"
#include "game/scenes/CenaBackgrounds.h"
#include "game/screens/AmbienteManager.h"
#include "game/screens/BotaoManager.h"
#include "game/shop/ItensSeletor.h"
#include "game/ui/Balancar.h"

#include <cmath>
#include <tuple>

using zunko::TelaManager;
using zunko_test::FluxoTest;

TEST_F(FluxoTest, StartScreenThenPetScreenOverThePersistentScene)
{
    Configurar("url_home = inicio.exemplo.invalid\n");
    AbrirInicio();
    EXPECT_TRUE(Carregada(zunko::nomeCenaInicio));
    EXPECT_TRUE(Carregada(TelaManager::persistentScene));
    ASSERT_TRUE(zunko::Hub::BotaoManager());
    EXPECT_TRUE(zunko::Hub::BotaoManager()->botaoHome->ActiveSelf());
    EXPECT_FALSE(zunko::Hub::BotaoManager()->botaoVoltar->ActiveSelf());

    TelaManager::LoadTela(zunko::caminhoCenaZunko, false);
    game->AdvanceSeconds(1);
    EXPECT_FALSE(Carregada(zunko::nomeCenaInicio));
    for (const char* cena : {"Zunko", "Backgrounds", "Hud", "Tutorial", "PersistentScene"})
        EXPECT_TRUE(Carregada(cena)) << cena;
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Zunko");
    // A fresh game opens the tutorial as a pop-up over the pet's screen.
    EXPECT_EQ(TelaManager::previousTela.Valor(),
              (std::vector<std::string>{zunko::caminhoCenaInicio, zunko::nomeCenaTutorial}));
}

// The device's back key quits from any screen: on its press where the home button is shown (the start
// screen, with a home address configured), otherwise on its release through the navigation buttons.
TEST_F(FluxoTest, TheBackKeyQuitsFromAnyScreen)
{
    Configurar("url_home = inicio.exemplo.invalid\n");
    AbrirInicio();
    game->KeyDown("Escape");
    game->Step();
    EXPECT_TRUE(game->GetEngine().QuitRequested());

    TearDown();
    SetUp();
    AbrirZunko();
    ASSERT_FALSE(zunko::Hub::BotaoManager()->botaoHome->ActiveSelf());
    game->KeyDown("Escape");
    game->Step();
    EXPECT_FALSE(game->GetEngine().QuitRequested());
    game->KeyUp("Escape");
    game->Step();
    EXPECT_TRUE(game->GetEngine().QuitRequested());
}

// Poor health makes the kitchen's food refused; the reason shows without words: the health balloon comes up
// and the arrow to the pet shop, where the elixirs are, hops. Refused for a full belly, nothing of the kind.
TEST_F(FluxoTest, FoodRefusedForPoorHealthPointsToTheHealthGaugeAndThePetShop)
{
    for (auto [alimentacao, saude, motivo] :
         {std::tuple{50.0f, 15.0f, true}, std::tuple{100.0f, 50.0f, false}})
    {
        SCOPED_TRACE(testing::Message() << alimentacao << " " << saude);
        TearDown();
        SetUp();
        JogoSalvo(zunko::Ambiente::COZINHA, 200);
        AbrirZunko();
        zunko::ZunkoStatus& status = *zunko::Hub::ZunkoStatus();
        status.AddAlimentacao(alimentacao - zunko::ZunkoStatus::GetAlimentacao(), true);
        status.AddSaude(saude - zunko::ZunkoStatus::GetSaude(), true);
        auto& carrossel = static_cast<zunko::ItensSeletor&>(*zunko::Hub::AmbienteManager()->itensSeletor);
        ASSERT_TRUE(carrossel.setaPetShop);
        zunko::BalaoNotificacao& balao = *status.balaoSaude;
        ASSERT_FALSE(balao.IsActiveLoop());
        ASSERT_FALSE(carrossel.ItemNoZunko());
        EXPECT_EQ(balao.IsActiveLoop(), motivo) << "the health balloon";
        EXPECT_EQ(carrossel.IsChamandoAtencao(), motivo) << "the pet-shop arrow";
        game->AdvanceSeconds(0.2);
        const float escala = carrossel.setaPetShop->GetTransform().LocalScale().x;
        if (motivo)
            EXPECT_GT(escala, 1.1f);
        else
            EXPECT_FLOAT_EQ(escala, 1);
        game->AdvanceSeconds(2);
        EXPECT_FALSE(carrossel.IsChamandoAtencao());
        EXPECT_FLOAT_EQ(carrossel.setaPetShop->GetTransform().LocalScale().x, 1) << "back at rest";
    }
}

// The pet's screen has a parents' corner: its gear opens a small panel with the sound switch, which is the
// start screen's saved state; the panel closes again.
TEST_F(FluxoTest, TheParentsCornerOnThePetScreenSwitchesTheSavedSound)
{
    JogoSalvo(zunko::Ambiente::QUINTAL, 200);
    AbrirZunko();
    engine::Scene* cena = engine::SceneManager::GetScene(zunko::nomeCenaZunko);
    ASSERT_TRUE(cena);
    auto tocar = [&](const std::string& caminho)
    {
        engine::GameObject* o = cena->Find(caminho);
        ASSERT_TRUE(o) << caminho;
        const engine::Vector2 p = o->GetComponent<engine::RectTransform>()->ScreenRect().Center();
        game->PointerDown(p.x, p.y);
        game->Step();
        game->PointerUp(p.x, p.y);
        game->AdvanceSeconds(0.5);
    };
    engine::GameObject& painel = *cena->Find("CantoDosPais/Painel");
    ASSERT_FALSE(painel.ActiveSelf());
    ASSERT_FALSE(zunko::DataBase::GetAudioState());

    tocar("CantoDosPais/BotaoPais");
    ASSERT_TRUE(painel.ActiveSelf());
    tocar("CantoDosPais/Painel/BotaoMudo");
    EXPECT_TRUE(zunko::DataBase::GetAudioState()) << "muted and saved";
    tocar("CantoDosPais/Painel/BotaoMudo");
    EXPECT_FALSE(zunko::DataBase::GetAudioState()) << "sound back on";
    tocar("CantoDosPais/Painel/BotaoFechar");
    EXPECT_FALSE(painel.ActiveSelf());
}

// Every coin earned flies into the counter with its "+1"; a big win flies in as one coin with its sum.
TEST_F(FluxoTest, EarnedCoinsFlyIntoTheCounterOneByOne)
{
    JogoSalvo(zunko::Ambiente::QUINTAL, 200);
    AbrirZunko();
    zunko::PlacarMoedas& placar = *zunko::Hub::Placar();
    placar.AddMoedas(3, true);
    EXPECT_EQ(placar.MoedasVoando(), 3);
    game->AdvanceSeconds(2);
    EXPECT_EQ(placar.MoedasVoando(), 0) << "landed";
    EXPECT_EQ(placar.painelMoedas->text, "203");

    placar.AddMoedas(25, true);
    ASSERT_EQ(placar.MoedasVoando(), 1);
    engine::GameObject& ultima = *placar.GetGameObject().Children().back();
    EXPECT_EQ(ultima.GetComponentInChildren<engine::Text>(true)->text, "+25");
    game->AdvanceSeconds(2);
    EXPECT_EQ(placar.MoedasVoando(), 0);
}

// The kitchen's bowls and the pet shop's tub are their own pictures: a tap rocks the one under the finger
// (back upright once it settles); the others stay still.
TEST_F(FluxoTest, TheBowlsAndTheTubRockWhenTapped)
{
    JogoSalvo(zunko::Ambiente::COZINHA, 200);
    AbrirZunko();
    engine::Scene& fundos = *engine::SceneManager::GetScene(zunko::nomeCenaBackgrounds);
    // Press and release in one frame, as a touchpad tap or `xdotool click` gives them.
    auto tocar = [&](engine::Vector2 p)
    {
        game->PointerDown(p.x, p.y);
        game->PointerUp(p.x, p.y);
        game->Step();
    };
    struct Caso
    {
        zunko::Ambiente ambiente;
        const char* tocada;
        engine::Vector2 ponto; // window pixels
        const char* parada;
    };
    for (const Caso& caso : {Caso{zunko::Ambiente::COZINHA,
                                  "Fundos/Faixa/Cozinha/TigelaRacao",
                                  {990, 625},
                                  "Fundos/Faixa/Cozinha/TigelaAgua"},
                             Caso{zunko::Ambiente::PETSHOP,
                                  "Fundos/Faixa/PetShop/Banheira",
                                  {1070, 480},
                                  "Fundos/Faixa/Cozinha/TigelaRacao"}})
    {
        SCOPED_TRACE(caso.tocada);
        if (zunko::Hub::AmbienteManager()->GetCurrentAmbiente() != caso.ambiente)
        {
            tocar({1196, 360}); // the right environment arrow
            game->AdvanceSeconds(2);
        }
        ASSERT_EQ(zunko::Hub::AmbienteManager()->GetCurrentAmbiente(), caso.ambiente);
        engine::GameObject* tocada = fundos.Find(caso.tocada);
        engine::GameObject* parada = fundos.Find(caso.parada);
        ASSERT_TRUE(tocada && parada);
        tocar(caso.ponto);
        EXPECT_TRUE(tocada->GetComponent<zunko::Balancar>()->Balancando());
        EXPECT_FALSE(parada->GetComponent<zunko::Balancar>()->Balancando());
        game->AdvanceSeconds(0.05); // near the first swing's top
        EXPECT_GT(std::fabs(tocada->GetTransform().LocalRotation()), 0.5f);
        game->AdvanceSeconds(0.8);
        EXPECT_FLOAT_EQ(tocada->GetTransform().LocalRotation(), 0);
    }
}
