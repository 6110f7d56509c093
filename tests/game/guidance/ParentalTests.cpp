/*
 * Plays the multiplication gate between the start screen and the magazine page, using pointer
 * clicks on a headless game and a recorder instead of a browser. A typical test opens the gate
 * with AbrirPortao, answers by position with ClicarOpcao, advances game time past the two-second
 * judgement and then checks colours, loaded scenes and the recorded addresses. The block on
 * further answers, ParentalClick::ClickBlock, is static, so it outlives a single visit to the gate
 * and is checked across visits too. The address test at the top needs no game at all.
 */
#include "../screens/FluxoFixture.h"

#include "engine/platform/Browser.h"
#include "engine/ui/RectTransform.h"
#include "game/base/Hub.h"
#include "game/guidance/ParentalClick.h"
#include "game/guidance/ParentalControl.h"
#include "game/scenes/CenaParental.h"
#include "game/screens/BotaoManager.h"
#include "game/ui/Util.h"

#include <map>
#include <set>
#include <stdexcept>
#include <tuple>
#include <utility>

using zunko::ParentalClick;
using zunko::ParentalControl;
using zunko::TelaManager;

namespace
{

const std::string revista = "https://revista.exemplo.invalid/zunko";

/// The whole game with both web addresses configured and the browser replaced by a recorder.
class ParentalTest : public zunko_test::FluxoTest
{
protected:
    void SetUp() override
    {
        FluxoTest::SetUp();
        Configurar("url_home = inicio.exemplo.invalid\nurl_revista = " + revista + "\n");
        engine::Browser::SetLauncher(
            [this](const std::string& url)
            {
                abertos.push_back(url);
                return true;
            });
    }
    void TearDown() override
    {
        // The launcher captures this fixture, so it is taken out before the teardown goes on; left
        // in place, it would refer to a destroyed object.
        engine::Browser::SetLauncher(nullptr);
        FluxoTest::TearDown();
    }

    // Gives null both when the scene is not loaded and when the path is not in it, so callers that
    // dereference the result need the scene open.
    engine::GameObject* Objeto(const std::string& cena, const std::string& caminho) const
    {
        engine::Scene* scene = engine::SceneManager::GetScene(cena);
        return scene ? scene->Find(caminho) : nullptr;
    }
    // Throws on a missing object, so that a wrong path is reported by name instead of ending in a
    // null dereference.
    engine::Vector2 Centro(const std::string& cena, const std::string& caminho) const
    {
        engine::GameObject* o = Objeto(cena, caminho);
        if (!o)
            throw std::runtime_error("no object " + caminho);
        return o->GetComponent<engine::RectTransform>()->ScreenRect().Center();
    }
    /// A mouse click whose press and release land in the same frame.
    void Clicar(engine::Vector2 p)
    {
        game->PointerDown(p.x, p.y);
        game->PointerUp(p.x, p.y);
        game->Step();
    }
    void ClicarOpcao(int i) { Clicar(Centro(zunko::nomeCenaParental, "CanvasParental/Painel/" + Opcao(i))); }
    // Position 0 gives "OpcaoA" and position 4 gives "OpcaoE".
    static std::string Opcao(int i) { return std::string("Opcao") + static_cast<char>('A' + i); }

    /// The start screen, then the magazine button, as a player would.
    void AbrirPortao()
    {
        AbrirInicio();
        Clicar(Centro(zunko::nomeCenaInicio, "CanvasInicio/BotaoRevista"));
        game->AdvanceSeconds(0.6);
        // A fatal assertion returns from the function it stands in, which is why this helper has
        // to return void.
        ASSERT_TRUE(Carregada(zunko::nomeCenaParental));
    }
    // Looks the component up in the loaded scene on each call. The gate must be open, and a
    // reference kept from here must not be used after the scene closes.
    static ParentalControl& Portao()
    {
        auto* o = engine::SceneManager::GetScene(zunko::nomeCenaParental)->Find("Parental");
        return *o->GetComponent<ParentalControl>();
    }
    static std::string Texto(const engine::Handle<engine::Text>& t) { return t->GetText(); }
    // The position after the right one, wrapping at the end: 1 gives 2 and 4 gives 0, so it is
    // never the right answer.
    static int Errada() { return (Portao().respostaPosicao + 1) % 5; }

    std::vector<std::string> abertos;
};

TEST(EnderecoWeb, AConfiguredSchemeIsKeptAndABareAddressGetsPlainHttp)
{
    struct Caso
    {
        const char* configurado;
        const char* endereco;
    };
    for (auto [configurado, endereco] : {
             Caso{"", ""},
             Caso{"exemplo.invalid/zunko", "http://exemplo.invalid/zunko"},
             Caso{"https://exemplo.invalid/x", "https://exemplo.invalid/x"},
             Caso{"http://exemplo.invalid", "http://exemplo.invalid"},
             Caso{"HTTPS://Exemplo.invalid/A", "https://Exemplo.invalid/A"},
             // Another scheme stays as written, so the browser call refuses it instead of opening
             // "http://ftp://…".
             Caso{"ftp://exemplo.invalid", "ftp://exemplo.invalid"},
             Caso{"exemplo.invalid/a://b", "http://exemplo.invalid/a://b"},
         })
        EXPECT_EQ(zunko::Util::EnderecoWeb(configurado), endereco) << configurado;
    EXPECT_FALSE(engine::Browser::IsAllowed(zunko::Util::EnderecoWeb("ftp://exemplo.invalid")));
}

TEST_F(ParentalTest, ProblemsHaveProductsFrom20To81WithEveryPairEquallyLikely)
{
    AbrirPortao();
    ParentalControl& portao = Portao();
    std::map<std::pair<int, int>, int> vezes;
    const int sorteios = 30000;
    // Draws problems directly, without answering any; the gate is opened only to have a live
    // component.
    for (int i = 0; i < sorteios; ++i)
    {
        portao.ParentalSetup();
        ++vezes[{portao.A(), portao.B()}];
        ASSERT_GE(portao.A() * portao.B(), 20);
        ASSERT_LE(portao.A() * portao.B(), 81);
    }
    // Counts ordered digit pairs, so 3x7 and 7x3 are two entries. That makes 41 pairs, from three
    // for a = 3 (7, 8, 9) up to seven for a = 9 (3 to 9).
    int pares = 0;
    for (int a = 0; a <= 9; ++a)
        for (int b = 0; b <= 9; ++b)
            if (a * b >= 20 && a * b <= 81)
                ++pares;
    // Checked before the operator[] below, which would add a missing pair to the map and change
    // its size.
    EXPECT_EQ(static_cast<int>(vezes.size()), pares);
    EXPECT_EQ(vezes.count({3, 6}), 0u);
    EXPECT_EQ(vezes.count({9, 0}), 0u);
    EXPECT_GT((vezes[{9, 9}]), 0);
    // 30000 / 41 is about 732 draws a pair. The 25% margin, about 183, is more than six standard
    // deviations, so a fair draw practically never fails.
    const double esperado = static_cast<double>(sorteios) / pares;
    for (auto [par, n] : vezes)
        EXPECT_NEAR(n, esperado, esperado * 0.25) << par.first << "x" << par.second;
}

TEST_F(ParentalTest, TheChoicesAreFiveConsecutiveNumbersWithTheProductAtItsPosition)
{
    AbrirPortao();
    ParentalControl& portao = Portao();
    // Draw until the product 20 lands at position 4 (E).
    for (int i = 0; i < 100000 && !(portao.A() * portao.B() == 20 && portao.respostaPosicao == 4); ++i)
        portao.ParentalSetup();
    // The loop also ends when its draws run out, so the wanted problem has to be confirmed before
    // the texts are compared.
    ASSERT_EQ(portao.A() * portao.B(), 20);
    ASSERT_EQ(portao.respostaPosicao, 4);
    std::vector<std::string> opcoes;
    for (const auto& opcao : portao.opcoes)
        opcoes.push_back(Texto(opcao));
    // The first choice is the product minus its position, 20 - 4 = 16, and the others count up
    // from there.
    EXPECT_EQ(opcoes, (std::vector<std::string>{"16", "17", "18", "19", "20"}));
    EXPECT_EQ(Texto(portao.valorA), std::to_string(portao.A()));
    EXPECT_EQ(Texto(portao.valorB), std::to_string(portao.B()));
    // The product is written but not shown, and nothing is coloured.
    EXPECT_FALSE(portao.resposta->GetGameObject().ActiveSelf());
    EXPECT_EQ(portao.fundoResposta->color, ParentalControl::cinza);
    for (const auto& fundo : portao.fundos)
        EXPECT_EQ(fundo->color, ParentalControl::cinza);
}

TEST_F(ParentalTest, AWrongAnswerBlocksEveryChoiceFor2SecondsThenShowsANewProblem)
{
    AbrirPortao();
    ParentalControl& portao = Portao();
    EXPECT_TRUE(zunko::Hub::BotaoManager()->botaoVoltar->ActiveSelf());
    EXPECT_FALSE(zunko::Hub::BotaoManager()->botaoHome->ActiveSelf());
    const int errada = Errada();
    // Both positions are stored before the click, because the new problem that follows a wrong
    // answer may move the right one.
    const int certa = portao.respostaPosicao;

    ClicarOpcao(errada);
    EXPECT_TRUE(ParentalClick::ClickBlock);
    EXPECT_EQ(portao.fundos[static_cast<std::size_t>(errada)]->color, ParentalControl::vermelho);
    EXPECT_EQ(portao.fundoResposta->color, ParentalControl::cinza);
    EXPECT_FALSE(portao.resposta->GetGameObject().ActiveSelf());
    // During the judgement neither the same nor another choice (not even the right one) is judged.
    game->AdvanceSeconds(0.5);
    ClicarOpcao(errada);
    ClicarOpcao(certa);
    EXPECT_EQ(portao.fundos[static_cast<std::size_t>(certa)]->color, ParentalControl::cinza);
    EXPECT_EQ(portao.fundoResposta->color, ParentalControl::cinza);

    // With the 0.5 s above this passes the 2 s judgement. It would still be blocked here if the
    // ignored clicks had restarted the wait.
    game->AdvanceSeconds(1.6);
    EXPECT_FALSE(ParentalClick::ClickBlock);
    for (const auto& fundo : portao.fundos)
        EXPECT_EQ(fundo->color, ParentalControl::cinza);
    EXPECT_TRUE(abertos.empty());

    // Clicks count again, and each wrong answer brings a new problem (a pair may repeat, so look at a few).
    std::set<std::tuple<int, int, int>> problemas{{portao.A(), portao.B(), portao.respostaPosicao}};
    for (int i = 0; i < 4; ++i)
    {
        // Worked out again in each round, since the right position belongs to the current problem.
        const int outra = Errada();
        ClicarOpcao(outra);
        EXPECT_EQ(portao.fundos[static_cast<std::size_t>(outra)]->color, ParentalControl::vermelho);
        game->AdvanceSeconds(2.1);
        problemas.insert({portao.A(), portao.B(), portao.respostaPosicao});
        // Choice c must read product + c - position: for a product of 42 at position 2 the choices
        // run from 40 to 44.
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(Texto(portao.opcoes[static_cast<std::size_t>(c)]),
                      std::to_string(portao.A() * portao.B() + c - portao.respostaPosicao));
    }
    // Five problems are compared and two different ones are enough, which leaves room for chance
    // repeats.
    EXPECT_GT(problemas.size(), 1u);
    EXPECT_TRUE(abertos.empty());
}

TEST_F(ParentalTest, ARightAnswerShowsTheProductThenOpensThePageOnceAndClosesTheGate)
{
    AbrirPortao();
    ParentalControl& portao = Portao();
    const int certa = portao.respostaPosicao;
    ClicarOpcao(certa);
    EXPECT_TRUE(portao.resposta->GetGameObject().ActiveSelf());
    EXPECT_EQ(Texto(portao.resposta), std::to_string(portao.A() * portao.B()));
    EXPECT_EQ(portao.fundoResposta->color, ParentalControl::verde);
    EXPECT_EQ(portao.fundos[static_cast<std::size_t>(certa)]->color, ParentalControl::verde);
    // Just short of the 2 s judgement, so the page must not be open yet.
    game->AdvanceSeconds(1.9);
    EXPECT_TRUE(abertos.empty());
    // A second right answer inside the judgement must not queue a second opening; the count after
    // the last wait proves it.
    ClicarOpcao(certa);
    game->AdvanceSeconds(0.3);
    EXPECT_EQ(abertos, std::vector<std::string>{revista});
    game->AdvanceSeconds(1);
    EXPECT_FALSE(Carregada(zunko::nomeCenaParental));
    EXPECT_TRUE(Carregada(zunko::nomeCenaInicio));
    // The gate has left no screen to go back to, so the home button takes the place of the back
    // button again.
    EXPECT_TRUE(TelaManager::previousTela->empty());
    EXPECT_TRUE(zunko::Hub::BotaoManager()->botaoHome->ActiveSelf());
    EXPECT_FALSE(zunko::Hub::BotaoManager()->botaoVoltar->ActiveSelf());
    game->AdvanceSeconds(3);
    EXPECT_EQ(abertos.size(), 1u);
}

// Leaving during a judgement (back button, device back key, window close) opens nothing, and the next
// visit starts unblocked.
TEST_F(ParentalTest, LeavingDuringTheJudgementOpensNothingAndNeverLocksTheNextVisit)
{
    AbrirPortao();
    // The right answer is chosen on purpose: left alone, it would open the page within the 3 s
    // waited below.
    ClicarOpcao(Portao().respostaPosicao);
    // The back button belongs to the persistent scene, not to the gate's own.
    Clicar(Centro(TelaManager::persistentScene, "Navegacao/BotaoVoltar"));
    game->AdvanceSeconds(3);
    EXPECT_FALSE(Carregada(zunko::nomeCenaParental));
    EXPECT_TRUE(abertos.empty());
    EXPECT_TRUE(ParentalClick::ClickBlock); // left set by the interrupted judgement…

    Clicar(Centro(zunko::nomeCenaInicio, "CanvasInicio/BotaoRevista"));
    game->AdvanceSeconds(0.6);
    ASSERT_TRUE(Carregada(zunko::nomeCenaParental));
    EXPECT_FALSE(ParentalClick::ClickBlock); // …and cleared when the gate opens again
    // A wrong answer that turns red shows that the gate really judges again, beyond the flag being
    // clear.
    const int errada = Errada();
    ClicarOpcao(errada);
    EXPECT_EQ(Portao().fundos[static_cast<std::size_t>(errada)]->color, ParentalControl::vermelho);
    EXPECT_TRUE(ParentalClick::ClickBlock);

    // The device's back key quits; a window close ends the run: neither opens the page.
    game->AdvanceSeconds(2.1);
    // Right again, so an opening is pending when the quit request arrives. The position is read
    // anew because the wrong answer brought another problem.
    ClicarOpcao(Portao().respostaPosicao);
    game->KeyDown("Escape");
    game->Step();
    game->KeyUp("Escape");
    game->Step();
    EXPECT_TRUE(game->GetEngine().QuitRequested());
    game->Quit();
    EXPECT_TRUE(abertos.empty());
}

// A tap in the gate's very first frame (before its components' Start) is judged against the problem on
// the screen, never against an empty one.
TEST_F(ParentalTest, ATapInTheFirstFrameIsJudgedAgainstTheProblemShown)
{
    // AbrirPortao is not used here, as its 0.6 s wait would run past the frame under test.
    AbrirInicio();
    Clicar(Centro(zunko::nomeCenaInicio, "CanvasInicio/BotaoRevista"));
    // Steps one frame at a time to stop as soon as the scene is loaded; the limit of 120 keeps a
    // failed load from looping forever.
    for (int i = 0; i < 120 && !Carregada(zunko::nomeCenaParental); ++i)
        game->Step();
    ASSERT_TRUE(Carregada(zunko::nomeCenaParental));
    ParentalControl& portao = Portao();
    const int certa = portao.respostaPosicao;
    EXPECT_EQ(Texto(portao.opcoes[static_cast<std::size_t>(certa)]), std::to_string(portao.A() * portao.B()));
    ClicarOpcao(certa);
    EXPECT_EQ(portao.fundos[static_cast<std::size_t>(certa)]->color, ParentalControl::verde);
    game->AdvanceSeconds(2.5);
    EXPECT_EQ(abertos, std::vector<std::string>{revista});
}

TEST_F(ParentalTest, ScriptedRunFromTheStartScreenThroughAWrongAndARightAnswer)
{
    AbrirPortao();
    ClicarOpcao(Errada());
    game->AdvanceSeconds(2.1);
    EXPECT_TRUE(abertos.empty());
    EXPECT_TRUE(Carregada(zunko::nomeCenaParental));
    ClicarOpcao(Portao().respostaPosicao);
    // Covers both the judgement and the closing of the gate.
    game->AdvanceSeconds(3);
    EXPECT_EQ(abertos, std::vector<std::string>{revista});
    EXPECT_FALSE(Carregada(zunko::nomeCenaParental));
    EXPECT_TRUE(Carregada(zunko::nomeCenaInicio));
}

TEST_F(ParentalTest, WithoutAddressesTheHomeAndMagazineButtonsAreHidden)
{
    // The settings are emptied before the start screen opens, and the buttons are checked only
    // after that.
    Configurar("url_home =\nurl_revista =\n");
    AbrirInicio();
    EXPECT_FALSE(Objeto(zunko::nomeCenaInicio, "CanvasInicio/BotaoRevista")->ActiveSelf());
    EXPECT_FALSE(zunko::Hub::BotaoManager()->botaoHome->ActiveSelf());
    // With addresses, both show.
    TearDown();
    // SetUp writes both addresses again. Calling TearDown first keeps the two paired, since the
    // test framework runs its own TearDown at the end.
    SetUp();
    AbrirInicio();
    EXPECT_TRUE(Objeto(zunko::nomeCenaInicio, "CanvasInicio/BotaoRevista")->ActiveSelf());
    EXPECT_TRUE(zunko::Hub::BotaoManager()->botaoHome->ActiveSelf());
}

} // namespace
