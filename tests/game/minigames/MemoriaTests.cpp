#include "MemoriaFixture.h"

#include "engine/ui/Text.h"
#include "game/base/DataBase.h"
#include "game/base/Hub.h"
#include "game/core/ZunkoStatus.h"
#include "game/data/PlacarMoedas.h"
#include "game/screens/BotaoManager.h"
#include "game/screens/BotaoRefresh.h"

using zunko::DataBase;
using zunko::ItemCenario;
using zunko::Memoria;
using zunko_test::MemoriaTest;

namespace
{
const std::string& Texto(const engine::Handle<engine::Text>& texto)
{
    return texto->GetText();
}
} // namespace

TEST_F(MemoriaTest, TheLargestTurnIsHolesTimesPercentOverAHundred)
{
    AbrirMemoria();
    ASSERT_EQ(Jogo().Itens().size(), 9u);
    struct Caso
    {
        int porcentagem, limite;
    };
    for (auto [porcentagem, limite] : {Caso{50, 4}, Caso{70, 6}, Caso{30, 2}, Caso{20, 1}, Caso{100, 9}})
    {
        Jogo().porcentagemDeJogadas = porcentagem;
        EXPECT_EQ(Jogo().LimiteJogadas(), limite) << porcentagem;
    }
}

// The example of nine holes at 50 %: turns of 1, 2 and 3 bones, then the pet leaves; a perfect game pays 6.
TEST_F(MemoriaTest, APerfectGameAtFiftyPercentPlaysThreeTurnsAndPaysSix)
{
    AbrirMemoria();
    Comecar(50);
    std::vector<std::size_t> rodadas;
    for (int i = 0; i < 3; ++i)
    {
        rodadas.push_back(Jogo().ItensCorretos().size());
        GanhaRodada();
    }
    EXPECT_EQ(rodadas, (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_EQ(Jogo().ValorMoedasAtual(), 6);
    EXPECT_EQ(Jogo().ContVidas(), 3);
    EXPECT_EQ(DataBase::GetMoedas(), moedasIniciais) << "nothing is saved before the payout";
    game->AdvanceSeconds(2.1); // the exit walk
    EXPECT_TRUE(Jogo().popup->ActiveSelf());
    EXPECT_EQ(DataBase::GetMoedas(), moedasIniciais + 6);
}

TEST_F(MemoriaTest, WhenTheLimitIsTwoOrLessTheFirstWonTurnEndsTheGame)
{
    AbrirMemoria();
    Comecar(20);
    GanhaRodada();
    game->AdvanceSeconds(2.1);
    EXPECT_TRUE(Jogo().popup->ActiveSelf());
    EXPECT_EQ(DataBase::GetMoedas(), moedasIniciais + 1);
}

// A lost turn pays the bones found, costs a life (icons go in order) and plays one bone fewer next; a lost
// one-bone turn is played again with one bone.
TEST_F(MemoriaTest, ALostTurnPaysItsBonesCostsALifeAndShrinksTheNextTurn)
{
    AbrirMemoria();
    Comecar(50);
    PerdeRodada(); // 1 bone, dug wrong
    EXPECT_EQ(Jogo().ContVidas(), 2);
    EXPECT_FALSE(Jogo().vidasImages[0]->ActiveSelf());
    EXPECT_TRUE(Jogo().vidasImages[1]->ActiveSelf());
    EXPECT_EQ(Jogo().ItensCorretos().size(), 1u);

    GanhaRodada();
    GanhaRodada();
    ASSERT_EQ(Jogo().ItensCorretos().size(), 3u);
    const int antes = Jogo().ValorMoedasAtual();
    EsperaCobrir();
    Joga(1, 2); // one bone found, then two wrong holes
    EXPECT_EQ(Jogo().ValorMoedasAtual(), antes + 1);
    EXPECT_EQ(zunko::Hub::Placar()->GetValorLocal(), antes + 1);
    // The bones not found come up to show where they were.
    for (const auto& item : Jogo().ItensCorretos())
        EXPECT_EQ(item->AcaoExecutada(), ItemCenario::exibeOsso);
    EsperaProximaRodada();
    EXPECT_EQ(Jogo().ContVidas(), 1);
    EXPECT_FALSE(Jogo().vidasImages[1]->ActiveSelf());
    EXPECT_EQ(Jogo().ItensCorretos().size(), 2u);
}

TEST_F(MemoriaTest, ThreeLostTurnsEndTheGameWithTheLastLifeHidden)
{
    AbrirMemoria();
    Comecar(70);
    GanhaRodada();
    GanhaRodada(); // a 3-bone turn
    PerdeRodada();
    PerdeRodada();
    EsperaCobrir();
    Joga(0, Jogo().indiceJogada);
    game->AdvanceSeconds(0.1);
    EXPECT_EQ(Jogo().ContVidas(), 0);
    for (const auto& vida : Jogo().vidasImages)
        EXPECT_FALSE(vida->ActiveSelf());
    EXPECT_FALSE(Jogo().popup->ActiveSelf());
    game->AdvanceSeconds(3.8 + 2.1); // the end of the turn, then the exit walk
    EXPECT_TRUE(Jogo().popup->ActiveSelf());
    EXPECT_TRUE(Jogo().IsCliqueBloqueado());
}

// Clicks count only between the covering of the bones and the last dig of the turn.
TEST_F(MemoriaTest, ClicksDuringTheShowOnADugHoleOrAfterTheLastDigDoNothing)
{
    AbrirMemoria();
    Comecar(50);
    GanhaRodada(); // now a 2-bone turn is showing
    auto comOsso = Buracos(true);
    auto semOsso = Buracos(false);
    Cava(*semOsso[0]); // during the show
    EXPECT_EQ(Jogo().ContJogadas(), 0);
    EXPECT_EQ(semOsso[0]->AcaoExecutada(), ItemCenario::cobreOsso);

    EsperaCobrir();
    Cava(*comOsso[0]);
    Cava(*comOsso[0]); // the same hole again
    EXPECT_EQ(Jogo().ContJogadas(), 1);
    EXPECT_EQ(Jogo().ValorMoedasAtual(), 2);
    Cava(*comOsso[1]);
    Cava(*semOsso[0]); // after the last dig
    EXPECT_EQ(Jogo().ContJogadas(), 2);
    EXPECT_EQ(semOsso[0]->AcaoExecutada(), ItemCenario::cobreOsso);
    EXPECT_EQ(Jogo().ValorMoedasAtual(), 3);
}

// The coins go into the wallet when the pop-up opens; the finished marker only 2 s later, with the count.
TEST_F(MemoriaTest, ThePayoutSavesCoinsAtOnceAndTheMarkerTwoSecondsLater)
{
    AbrirMemoria();
    Comecar(30); // one turn
    GanhaRodada();
    EsperaPopup();
    ASSERT_TRUE(Jogo().popup->ActiveSelf());
    EXPECT_EQ(DataBase::GetMoedas(), moedasIniciais + 1);
    EXPECT_EQ(Texto(Jogo().moedasAtual), "1");
    EXPECT_EQ(Texto(Jogo().moedasSalvo), std::to_string(moedasIniciais));
    game->AdvanceSeconds(1.9);
    EXPECT_FALSE(DataBase::GetMinigameCompleted().has_value());
    game->AdvanceSeconds(0.2);
    EXPECT_EQ(DataBase::GetMinigameCompleted(), zunko::Minigame::MEMORIA);
    game->AdvanceSeconds(0.5);
    EXPECT_EQ(Texto(Jogo().moedasAtual), "0");
    EXPECT_EQ(Texto(Jogo().moedasSalvo), std::to_string(moedasIniciais + 1));
}

TEST_F(MemoriaTest, AGameWithNoCoinsStillShowsThePopupAndStoresTheMarker)
{
    AbrirMemoria();
    Comecar(50);
    for (int i = 0; i < 3; ++i)
        PerdeRodada();
    game->AdvanceSeconds(2.1);
    ASSERT_TRUE(Jogo().popup->ActiveSelf());
    EXPECT_EQ(Texto(Jogo().moedasAtual), "0");
    EXPECT_EQ(Texto(Jogo().moedasSalvo), std::to_string(moedasIniciais));
    game->AdvanceSeconds(2.5);
    EXPECT_EQ(DataBase::GetMinigameCompleted(), zunko::Minigame::MEMORIA);
    EXPECT_EQ(DataBase::GetMoedas(), moedasIniciais);
}

// Back before the payout: the coins shown on the counter are not saved, no marker, the pet's needs only
// follow the time away.
TEST_F(MemoriaTest, LeavingBeforeThePayoutKeepsNothingOfTheGame)
{
    AbrirMemoria();
    Comecar(50);
    GanhaRodada();
    ASSERT_EQ(zunko::Hub::Placar()->GetValorLocal(), 1);
    zunko::TelaManager::Voltar();
    game->AdvanceSeconds(1);
    ASSERT_TRUE(Carregada(zunko::nomeCenaZunko));
    EXPECT_FALSE(Carregada(zunko::nomeCenaMemoria));
    EXPECT_EQ(DataBase::GetMoedas(), moedasIniciais);
    EXPECT_FALSE(DataBase::GetMinigameCompleted().has_value());
    EXPECT_FALSE(zunko::Hub::BotaoManager()->botaoVoltar->ActiveSelf());
}

// The whole loop: the return to the pet applies the memory game's costs and happiness, once.
TEST_F(MemoriaTest, TheReturnAppliesTheGamesCostsAndHappinessOnce)
{
    JogoSalvo(zunko::Ambiente::QUINTAL, moedasIniciais);
    DataBase::SetStatusEnergia(80);
    DataBase::SetStatusAlimentacao(80);
    DataBase::SetStatusSaude(80);
    DataBase::SetStatusFelicidade(50);
    AbrirZunko();
    zunko::TelaManager::LoadTela(zunko::caminhoCenaMemoria, false);
    game->AdvanceSeconds(0.5);
    Comecar(30);
    GanhaRodada();
    game->AdvanceSeconds(2.1 + 2.5);
    ASSERT_EQ(DataBase::GetMinigameCompleted(), zunko::Minigame::MEMORIA);

    zunko::TelaManager::Voltar();
    game->AdvanceSeconds(1);
    auto status = zunko::Hub::ZunkoStatus();
    ASSERT_TRUE(status);
    EXPECT_FALSE(DataBase::GetMinigameCompleted().has_value());
    EXPECT_NEAR(zunko::ZunkoStatus::GetEnergia(), 72, 1);
    EXPECT_NEAR(zunko::ZunkoStatus::GetAlimentacao(), 70, 1);
    EXPECT_NEAR(zunko::ZunkoStatus::GetSaude(), 72, 1);
    EXPECT_NEAR(zunko::ZunkoStatus::GetFelicidade(), 65, 1);
    EXPECT_EQ(DataBase::GetMoedas(), moedasIniciais + 1);
}

// The window closed (or the process killed: each frame's changes are already committed) between the pop-up
// and the finished marker: the coins paid stay, no marker, so the pet gets neither costs nor happiness.
TEST_F(MemoriaTest, QuittingBetweenThePopupAndTheMarkerKeepsOnlyTheCoins)
{
    AbrirMemoria();
    Comecar(30);
    GanhaRodada();
    EsperaPopup();
    game->AdvanceSeconds(1);
    game->Restart(0);
    EXPECT_EQ(DataBase::GetMoedas(), moedasIniciais + 1);
    EXPECT_FALSE(DataBase::GetMinigameCompleted().has_value());
}
