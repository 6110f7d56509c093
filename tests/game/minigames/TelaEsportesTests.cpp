#include "../screens/FluxoFixture.h"

#include "engine/render/Graphics.h"
#include "game/base/DataBase.h"
#include "game/base/Hub.h"
#include "game/core/ZunkoStatus.h"
#include "game/data/PlacarMoedas.h"
#include "game/minigames/Container.h"
#include "game/minigames/EsporteRadical.h"
#include "game/minigames/MinigameMenu.h"
#include "game/minigames/Personagem.h"
#include "game/scenes/CenaMinigame.h"
#include "game/screens/BotaoRefresh.h"

#include <cstdlib>
#include <string>

using zunko::DataBase;
using zunko::Minigame;
using zunko::minigames::Container;
using zunko::minigames::EsporteRadical;

namespace
{

const char* Pasta()
{
    const char* pasta = std::getenv("ZUNKO_CAPTURAS");
    return pasta && *pasta ? pasta : nullptr;
}

/// The side-scrollers reached from the pet's screen through the menu, on a saved game with known needs.
class TelaEsportesTest : public zunko_test::FluxoTest
{
protected:
    static constexpr int moedasIniciais = 40;

    void AbrirPeloMenu(const std::string& botao)
    {
        JogoSalvo(zunko::Ambiente::QUINTAL, moedasIniciais);
        DataBase::SetStatusEnergia(80);
        DataBase::SetStatusAlimentacao(80);
        DataBase::SetStatusSaude(80);
        DataBase::SetStatusFelicidade(50);
        AbrirZunko();
        engine::GameObject* canvas = engine::GameObject::FindObject("CanvasMinigames");
        ASSERT_NE(canvas, nullptr);
        auto* menu = canvas->Find("MenuMinigames/Cartao/" + botao)->GetComponent<zunko::MinigameMenu>();
        ASSERT_TRUE(menu->Disponivel());
        menu->ActionFinishClique(); // the end of the button's bounce
        game->AdvanceSeconds(0.5);
    }
    static EsporteRadical* Esporte()
    {
        for (engine::Scene* cena : engine::Engine::Current().LoadedScenes())
            for (const auto& raiz : cena->Roots())
                if (auto* e = raiz->GetComponentInChildren<EsporteRadical>(true))
                    return e;
        return nullptr;
    }
    void Toque(float x = 640, float y = 420)
    {
        game->PointerDown(x, y);
        game->Step();
        game->PointerUp(x, y);
        game->Step();
    }
    bool Painel() const
    {
        engine::GameObject* p = engine::GameObject::FindObject("TutorialMinigame");
        return p && p->ActiveInHierarchy();
    }
    void Salvar(const std::string& nome)
    {
        if (!Pasta())
            return;
        game->GetEngine().Draw();
        EXPECT_TRUE(graphics->SaveScreenshot(std::string(Pasta()) + "/" + nome + ".png"));
    }
    /// Steps until the game ends (at most `segundos`), tapping every `cada` frames when `cada` > 0.
    void JogaAteOFim(int cada, double segundos)
    {
        for (int quadro = 0; quadro < segundos * 60 && !Esporte()->Terminou(); ++quadro)
        {
            if (cada > 0 && quadro % cada == 0)
                Toque();
            game->Step();
        }
    }

    std::unique_ptr<engine::Graphics> graphics = engine::Graphics::CreateHeadless(1280, 720);
};

} // namespace

// Panel, a few jumps, the first obstacle, the payout, back to the pet: the store holds the record, the coins
// and the needs after the runner's costs.
TEST_F(TelaEsportesTest, ARunnerGameFromThePetsScreenAndBack)
{
    AbrirPeloMenu("BotaoCorrida");
    ASSERT_TRUE(Carregada(zunko::nomeCenaCorrida));
    EXPECT_FALSE(Carregada(zunko::nomeCenaZunko));
    ASSERT_TRUE(Painel());
    Salvar("corrida_painel");
    game->AdvanceSeconds(3);
    EXPECT_FLOAT_EQ(Container::Instance()->DistanciaPercorrida().x, 0) << "nothing starts under the panel";

    Toque(); // closes the panel
    EXPECT_FALSE(Painel());
    game->AdvanceSeconds(3);
    Toque();
    game->AdvanceSeconds(1.2);
    Toque();
    Toque(); // a double jump
    Salvar("corrida_pulo");
    for (int i = 0; i < 300 && zunko::minigames::Personagem::Instance()->IsJumping(); ++i)
        game->Step();
    // A bone right in front of the pet: caught, with the coin flying up and one coin on the counter.
    auto* premios = engine::GameObject::FindObject("FabricaPremios");
    engine::GameObject& osso = engine::Instantiate(
        *engine::GameObject::FindObject("Modelos")->Find("Osso"),
        zunko::minigames::Personagem::Instance()->GetTransform().Position() + engine::Vector2{0.9f, 0},
        premios);
    osso.SetActive(true);
    game->AdvanceSeconds(0.55);
    EXPECT_GE(Esporte()->valorMoedasAtual, 1);
    EXPECT_EQ(zunko::Hub::Placar()->GetValorLocal(), Esporte()->valorMoedasAtual);
    Salvar("corrida_premio");
    JogaAteOFim(0, 40); // no more jumps: the first obstacle ends the game
    EsporteRadical& jogo = *Esporte();
    ASSERT_TRUE(jogo.Terminou());
    const int metros = jogo.valorAtual;
    const int moedas = jogo.valorMoedasAtual;
    EXPECT_GT(metros, 10);
    EXPECT_EQ(DataBase::GetMoedas(), moedasIniciais + moedas);
    EXPECT_EQ(DataBase::GetDistanciaPercorridaCorrida(), metros);
    game->AdvanceSeconds(0.5);
    Salvar("corrida_batida");
    EXPECT_FALSE(jogo.popup->ActiveSelf()) << "the pop-up comes 1 s after the hit";
    game->AdvanceSeconds(1);
    EXPECT_TRUE(jogo.popup->ActiveSelf());
    game->AdvanceSeconds(2.5);
    Salvar("corrida_pagamento");
    EXPECT_EQ(DataBase::GetMinigameCompleted(), Minigame::CORRIDA);

    zunko::TelaManager::Voltar();
    game->AdvanceSeconds(1);
    ASSERT_TRUE(Carregada(zunko::nomeCenaZunko));
    EXPECT_FALSE(DataBase::GetMinigameCompleted().has_value());
    EXPECT_NEAR(zunko::ZunkoStatus::GetEnergia(), 70, 1);
    EXPECT_NEAR(zunko::ZunkoStatus::GetAlimentacao(), 67, 1);
    EXPECT_NEAR(zunko::ZunkoStatus::GetSaude(), 65, 1);
    EXPECT_GT(zunko::ZunkoStatus::GetFelicidade(), 50);
    EXPECT_EQ(DataBase::GetMoedas(), moedasIniciais + moedas);
    EXPECT_EQ(DataBase::GetDistanciaPercorridaCorrida(), metros);
}

TEST_F(TelaEsportesTest, AFlapGameFromThePetsScreenAndBack)
{
    AbrirPeloMenu("BotaoFlapDog");
    ASSERT_TRUE(Carregada(zunko::nomeCenaFlipDog));
    ASSERT_TRUE(Painel());
    Salvar("flap_painel");
    Toque(); // closes the panel; the pet hovers
    game->AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(Container::Instance()->DistanciaPercorrida().x, 0) << "hovering until the first tap";
    Toque();
    // Flap whenever the pet sinks below the middle of the screen, for a while.
    for (int i = 0; i < 60 * 8; ++i)
    {
        if (zunko::minigames::Personagem::Instance()->GetTransform().Position().y < 0.1f)
            Toque();
        game->Step();
    }
    Salvar("flap_voando");
    JogaAteOFim(0, 20); // no more flaps: the grass (or a pole) ends the game
    EsporteRadical& jogo = *Esporte();
    ASSERT_TRUE(jogo.Terminou());
    game->AdvanceSeconds(0.4);
    Salvar("flap_batida");
    game->AdvanceSeconds(3.1);
    Salvar("flap_pagamento");
    EXPECT_EQ(DataBase::GetMinigameCompleted(), Minigame::FLAPDOG);
    EXPECT_EQ(DataBase::GetObstaculosDesviadosFlap(), jogo.valorAtual);
    const int moedas = jogo.valorMoedasAtual;

    zunko::TelaManager::Voltar();
    game->AdvanceSeconds(1);
    EXPECT_NEAR(zunko::ZunkoStatus::GetEnergia(), 65, 1);
    EXPECT_NEAR(zunko::ZunkoStatus::GetAlimentacao(), 65, 1);
    EXPECT_NEAR(zunko::ZunkoStatus::GetSaude(), 65, 1);
    EXPECT_EQ(DataBase::GetMoedas(), moedasIniciais + moedas);
}

// The pop-up's restart button: the panel is skipped once and the new game goes on from where the last one's
// frame stood.
TEST_F(TelaEsportesTest, TheRestartButtonSkipsThePanelAndGoesOnFromThere)
{
    AbrirPeloMenu("BotaoCorrida");
    Toque();
    JogaAteOFim(0, 40);
    game->AdvanceSeconds(4);
    const float onde = Container::Instance()->GetTransform().Position().x;
    auto* recomecar = engine::GameObject::FindObject("PopupResultado")->Find("Cartao/BotaoRecomecar");
    ASSERT_NE(recomecar, nullptr);
    recomecar->GetComponent<zunko::BotaoRefresh>()->ActionFinishClique();
    game->Step(3);
    EXPECT_FALSE(Painel()) << "skipped after a restart";
    EXPECT_NEAR(Container::Instance()->GetTransform().Position().x, onde, 0.1f);
    game->AdvanceSeconds(4);
    EXPECT_GT(Container::Instance()->DistanciaPercorrida().x, 1) << "the new game runs";
}
