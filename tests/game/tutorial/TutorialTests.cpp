#include "../screens/FluxoFixture.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/base/Hub.h"
#include "game/core/AmbienteItens.h"
#include "game/core/Esponja.h"
#include "game/core/Zunko.h"
#include "game/core/ZunkoStatus.h"
#include "game/guidance/Holofote.h"
#include "game/guidance/PainelMensagem.h"
#include "game/guidance/TutorialManager.h"
#include "game/guidance/TutorialStep.h"
#include "game/screens/AmbienteManager.h"
#include "game/screens/AmbienteSeletor.h"

using zunko::Ambiente;
using zunko::DataBase;
namespace Hub = zunko::Hub;
using zunko::TelaManager;
using zunko::ZunkoStatus;

namespace
{

class TutorialTest : public zunko_test::FluxoTest
{
protected:
    static zunko::TutorialManager& Tutorial() { return *Hub::TutorialManager(); }
    static zunko::TutorialStep& Passo()
    {
        return *Tutorial().steps.at(static_cast<std::size_t>(Tutorial().index));
    }

    static zunko::AmbienteSeletor& Seletor()
    {
        engine::Scene* cena = engine::SceneManager::GetScene("Backgrounds");
        for (const auto& raiz : cena->Roots())
            if (auto* seletor = raiz->GetComponentInChildren<zunko::AmbienteSeletor>(true))
                return *seletor;
        throw std::runtime_error("no environment selector");
    }

    /// The current step is open with its arrow, and exactly its overlays are lifted.
    static void ConfereAberto(int indice)
    {
        ASSERT_EQ(Tutorial().index, indice);
        zunko::TutorialStep& passo = Passo();
        EXPECT_TRUE(passo.isActive) << indice;
        EXPECT_TRUE(passo.setaToEnable->ActiveSelf()) << indice;
        EXPECT_FALSE(passo.bloqueiosToDisable.empty()) << indice;
        int ativos = 0;
        for (const auto& b : Tutorial().bloqueios)
            ativos += b->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(ativos, static_cast<int>(Tutorial().bloqueios.size() - passo.bloqueiosToDisable.size()))
            << indice;
    }

    /// A step's action was done: the step closes, the next one opens after its pause.
    void Depois() { game->AdvanceSeconds(1.3); }

    // Scripted pointer input, in window pixels, through the real input queue.
    static engine::Vector2 Mundo(engine::Vector2 p) { return engine::Camera::Main()->WorldToScreenPoint(p); }
    static engine::Vector2 Ui(const std::string& cena, const std::string& caminho)
    {
        engine::GameObject* o = engine::SceneManager::GetScene(cena)->Find(caminho);
        if (!o)
            throw std::runtime_error("no object " + caminho);
        return o->GetComponent<engine::RectTransform>()->ScreenRect().Center();
    }
    void Tocar(engine::Vector2 p)
    {
        game->PointerDown(p.x, p.y);
        game->Step();
        game->PointerUp(p.x, p.y);
        game->Step();
    }
    /// Presses at `de`, moves to `para` in small steps, holds there `segurar` seconds, then lets go.
    void Arrastar(engine::Vector2 de, engine::Vector2 para, double segurar = 0)
    {
        game->PointerDown(de.x, de.y);
        game->Step();
        for (int i = 1; i <= 20; ++i)
        {
            const engine::Vector2 p = engine::Vector2::Lerp(de, para, static_cast<float>(i) / 20);
            game->PointerMove(p.x, p.y);
            game->Step();
        }
        game->AdvanceSeconds(segurar);
        game->PointerUp(para.x, para.y);
        game->Step();
    }
    /// A touchpad tap, a touch screen or `xdotool click`: press and release reach the queue in one frame.
    void TocarRapido(engine::Vector2 p)
    {
        game->PointerDown(p.x, p.y);
        game->PointerUp(p.x, p.y);
        game->Step();
    }
    static std::string TextoMostrado()
    {
        const zunko::PainelMensagem& painel = *Hub::PainelMensagem();
        return (Passo().posicaoDoTexto == zunko::PainelMensagem::Posicao::INFERIOR ? painel.textInferior
                                                                                   : painel.textSuperior)
            ->text;
    }
    void Segurar(engine::Vector2 p, double segundos)
    {
        game->PointerDown(p.x, p.y);
        game->AdvanceSeconds(segundos);
        game->PointerUp(p.x, p.y);
        game->Step();
    }
    /// The step's text is read and dismissed with a touch away from everything, as a child would.
    void Dispensar()
    {
        ASSERT_TRUE(Hub::PainelMensagem()->IsActive()) << "step " << Tutorial().index << " shows its text";
        const engine::Vector2 canto{640, 700}; // under the overlays: touches nothing
        Tocar(canto);
        game->AdvanceSeconds(0.2);
    }
    /// The step opened after the action: the index moved on by exactly one.
    void Avancou(int de)
    {
        game->AdvanceSeconds(1.5);
        ASSERT_EQ(Tutorial().index, de + 1) << "the action of step " << de << " did not advance the tutorial";
        ConfereAberto(de + 1);
    }
};

// A fresh game runs the whole tutorial through the care actions: it ends saved as completed, with full
// needs, the completion message, and the pop-up gone from over the pet's screen.
TEST_F(TutorialTest, WholeTutorialEndsCompletedWithFullNeeds)
{
    AbrirZunko();
    ASSERT_TRUE(Hub::TutorialManager());
    game->AdvanceSeconds(1);
    const int passos = static_cast<int>(Tutorial().steps.size());
    ASSERT_EQ(passos, 10);

    // Backyard → kitchen, by the selector's right arrow.
    ConfereAberto(0);
    Seletor().SeletorRight();
    // A second action during the pause between steps does not skip a step.
    Tutorial().Next();
    Depois();
    EXPECT_EQ(Hub::AmbienteManager()->GetCurrentAmbiente(), Ambiente::COZINHA);

    ConfereAberto(1); // feeding from the carousel
    Tutorial().Next();
    Depois();

    ConfereAberto(2); // kitchen → pet shop
    Seletor().SeletorRight();
    Depois();
    EXPECT_EQ(Hub::AmbienteManager()->GetCurrentAmbiente(), Ambiente::PETSHOP);

    ConfereAberto(3); // the sponge step makes the pet dirty first
    EXPECT_TRUE(Passo().sujarZunko);
    for (int i = 3; i <= 4; ++i) // sponge, shower
    {
        ConfereAberto(i);
        Tutorial().Next();
        Depois();
    }

    ConfereAberto(5); // pet shop → backyard
    Seletor().SeletorRight();
    Depois();
    EXPECT_EQ(Hub::AmbienteManager()->GetCurrentAmbiente(), Ambiente::QUINTAL);

    for (int i = 6; i <= 8; ++i) // petting, sleeping, waking
    {
        ConfereAberto(i);
        Tutorial().Next();
        Depois();
    }

    ConfereAberto(9); // the last dropping
    ASSERT_EQ(ZunkoStatus::GetCoco(), 1);
    Hub::ZunkoStatus()->LimpaCocoBonus();
    game->AdvanceSeconds(1.2);

    EXPECT_TRUE(DataBase::IsTutorialCompleted());
    EXPECT_FLOAT_EQ(ZunkoStatus::GetEnergia(), 100);
    EXPECT_FLOAT_EQ(ZunkoStatus::GetAlimentacao(), 100);
    EXPECT_FLOAT_EQ(ZunkoStatus::GetSaude(), 100);
    EXPECT_FLOAT_EQ(ZunkoStatus::GetFelicidade(), 100);
    ASSERT_TRUE(Hub::PainelMensagem());
    EXPECT_TRUE(Hub::PainelMensagem()->IsActive());
    game->Step(3);
    EXPECT_FALSE(Carregada(zunko::nomeCenaTutorial));
    EXPECT_FALSE(Hub::TutorialManager());
    EXPECT_EQ(TelaManager::previousTela.Valor(), std::vector<std::string>{zunko::caminhoCenaInicio});
}

// A fresh game, played only through the pointer the way a child would, from the start screen's play button
// through every care action the steps ask for, to the saved completion with full needs.
TEST_F(TutorialTest, ScriptedPointerRunFromThePlayButtonThroughEveryCareAction)
{
    AbrirInicio();
    Tocar(Ui(zunko::nomeCenaInicio, "CanvasInicio/BotaoJogar"));
    game->AdvanceSeconds(1);
    ASSERT_TRUE(Carregada(zunko::nomeCenaZunko));
    ASSERT_TRUE(Hub::TutorialManager());
    game->AdvanceSeconds(1);
    ConfereAberto(0);
    const engine::Vector2 setaDireita = Ui("Backgrounds", "CanvasAmbientes/AmbienteSeletor/SetaDireita");
    const engine::Vector2 pet = Mundo({0.3f, -0.6f});

    Dispensar();
    Tocar(setaDireita); // backyard → kitchen
    ASSERT_NO_FATAL_FAILURE(Avancou(0));
    EXPECT_EQ(Hub::AmbienteManager()->GetCurrentAmbiente(), Ambiente::COZINHA);

    Dispensar();
    const float comida = ZunkoStatus::GetAlimentacao();
    Arrastar(Ui("Backgrounds", "CanvasAmbientes/Carrossel/Item"), pet); // the biscuit, onto the pet
    EXPECT_GT(ZunkoStatus::GetAlimentacao(), comida);
    ASSERT_NO_FATAL_FAILURE(Avancou(1));

    Dispensar();
    Tocar(setaDireita); // kitchen → pet shop
    ASSERT_NO_FATAL_FAILURE(Avancou(2));
    EXPECT_EQ(Hub::AmbienteManager()->GetCurrentAmbiente(), Ambiente::PETSHOP);
    EXPECT_TRUE(Hub::Zunko()->IsSujo()) << "the sponge's step makes the pet dirty";

    Dispensar();
    Arrastar(Mundo({3.2f, -1.7f}), pet, 0.8); // the sponge, rubbed on the pet
    EXPECT_TRUE(Hub::Zunko()->IsEnsaboado());
    ASSERT_NO_FATAL_FAILURE(Avancou(3));

    Dispensar();
    Segurar(Mundo({1.7f, 1.55f}), 1.3); // the shower, held
    ASSERT_NO_FATAL_FAILURE(Avancou(4));

    Dispensar();
    Tocar(setaDireita); // pet shop → backyard
    ASSERT_NO_FATAL_FAILURE(Avancou(5));
    EXPECT_EQ(Hub::AmbienteManager()->GetCurrentAmbiente(), Ambiente::QUINTAL);

    Dispensar();
    Arrastar(pet, {pet.x + 120, pet.y}, 0.2); // a stroke
    ASSERT_NO_FATAL_FAILURE(Avancou(6));

    Dispensar();
    Tocar(Mundo({-3.0f, 0.1f})); // the doghouse: sleep
    ASSERT_NO_FATAL_FAILURE(Avancou(7));
    EXPECT_TRUE(Hub::Zunko()->IsDormindo());

    Dispensar();
    Tocar(Mundo({0, 0})); // the sleeping doghouse: wake up
    ASSERT_NO_FATAL_FAILURE(Avancou(8));
    EXPECT_FALSE(Hub::Zunko()->IsDormindo());

    Dispensar();
    ASSERT_GE(ZunkoStatus::GetCoco(), 1);
    for (int toque = 0; toque < 3 && ZunkoStatus::GetCoco() > 0; ++toque)
        Tocar(Mundo({3.45f, -1.55f})); // the litter box
    game->AdvanceSeconds(1.2);

    EXPECT_EQ(game->Store().GetInt(DataBase::key_tutorial_zunko), 1) << "saved as completed";
    for (float necessidade : {ZunkoStatus::GetEnergia(), ZunkoStatus::GetAlimentacao(),
                              ZunkoStatus::GetSaude(), ZunkoStatus::GetFelicidade()})
        EXPECT_FLOAT_EQ(necessidade, 100);
    ASSERT_TRUE(Hub::PainelMensagem()->IsActive());
    EXPECT_EQ(Hub::PainelMensagem()->textInferior->text,
              "Tutorial concluído com sucesso!\nAu au! Agora você já sabe cuidar de mim. Vamos brincar?");
    Tocar({640, 700});
    EXPECT_TRUE(Hub::PainelMensagem()->IsActive()) << "a touch cannot dismiss it during its first 2 s";
    game->Step(3);
    EXPECT_FALSE(Carregada(zunko::nomeCenaTutorial));
}

// A quick tap (press and release in one frame) takes the step's text down like a held touch does, so the next
// step's text is not dropped behind it; a tap straight on the arrow, with the text still up, does both.
TEST_F(TutorialTest, APressAndReleaseInOneFrameHidesTheTextAndTheNextStepSpeaks)
{
    AbrirZunko();
    game->AdvanceSeconds(2);
    ConfereAberto(0);
    const engine::Vector2 setaDireita = Ui("Backgrounds", "CanvasAmbientes/AmbienteSeletor/SetaDireita");

    ASSERT_TRUE(Hub::PainelMensagem()->IsActive());
    TocarRapido({640, 700});
    EXPECT_FALSE(Hub::PainelMensagem()->IsActive()) << "a quick tap away from everything dismisses the text";
    game->AdvanceSeconds(0.2);
    TocarRapido(setaDireita); // backyard → kitchen
    ASSERT_NO_FATAL_FAILURE(Avancou(0));
    ASSERT_TRUE(Hub::PainelMensagem()->IsActive()) << "the kitchen's step speaks";
    EXPECT_EQ(TextoMostrado(), Passo().texto);

    // Kitchen → pet shop is step 2: reach it, then tap the arrow with step 2's text still up.
    const engine::Vector2 pet = Mundo({0.3f, -0.6f});
    TocarRapido({640, 700});
    Arrastar(Ui("Backgrounds", "CanvasAmbientes/Carrossel/Item"), pet);
    ASSERT_NO_FATAL_FAILURE(Avancou(1));
    ASSERT_TRUE(Hub::PainelMensagem()->IsActive());
    TocarRapido(setaDireita); // kitchen → pet shop, text still up
    ASSERT_NO_FATAL_FAILURE(Avancou(2));
    ASSERT_TRUE(Hub::PainelMensagem()->IsActive()) << "the pet shop's step speaks";
    EXPECT_EQ(TextoMostrado(), Passo().texto);

    // A key pressed and let go in one frame dismisses it too.
    game->KeyDown("Space");
    game->KeyUp("Space");
    game->Step();
    EXPECT_FALSE(Hub::PainelMensagem()->IsActive());
}

// The doghouse's open area leaves the left environment arrow under the overlay: a press on it neither slides
// to another environment nor moves the tutorial on, while the doghouse, down to its base, still answers.
TEST_F(TutorialTest, DoghouseStepKeepsTheEnvironmentArrowsBlocked)
{
    AbrirZunko();
    game->AdvanceSeconds(1);
    for (int i = 0; i < 7; ++i)
    {
        ConfereAberto(i);
        if (i == 0 || i == 2 || i == 5)
            Seletor().SeletorRight();
        else
            Tutorial().Next();
        Depois();
    }
    ConfereAberto(7);
    ASSERT_EQ(Hub::AmbienteManager()->GetCurrentAmbiente(), Ambiente::QUINTAL);

    Dispensar();
    for (const char* seta : {"SetaEsquerda", "SetaDireita"})
    {
        Tocar(Ui("Backgrounds", std::string("CanvasAmbientes/AmbienteSeletor/") + seta));
        game->AdvanceSeconds(1.5);
        EXPECT_EQ(Hub::AmbienteManager()->GetCurrentAmbiente(), Ambiente::QUINTAL) << seta;
        ConfereAberto(7);
        EXPECT_FALSE(Hub::Zunko()->IsDormindo());
    }

    Tocar(Mundo({-3.6f, -1.2f})); // the doghouse's base, below the arrow
    ASSERT_NO_FATAL_FAILURE(Avancou(7));
    EXPECT_TRUE(Hub::Zunko()->IsDormindo());
}

// The sponge's spotlight moves with the sponge as it is dragged, closes when the sponge is hidden (no lit
// empty place left behind), opens again where the sponge comes back and stays on it through a resize.
TEST_F(TutorialTest, TheSpotlightFollowsItsTargetAndGoesAwayWithIt)
{
    AbrirZunko();
    game->AdvanceSeconds(1);
    for (int i = 0; i < 3; ++i)
    {
        if (i == 0 || i == 2)
            Seletor().SeletorRight();
        else
            Tutorial().Next();
        Depois();
    }
    ConfereAberto(3);
    engine::GameObject* holofote = Passo().bloqueiosToEnable.back().Get();
    ASSERT_TRUE(holofote && holofote->GetComponent<zunko::Holofote>());
    const zunko::Holofote& luz = *holofote->GetComponent<zunko::Holofote>();
    EXPECT_FLOAT_EQ(luz.Abertura(), 1);
    engine::GameObject& esponja = Hub::AmbienteItens()->sabao->GetGameObject();
    const engine::Rect antes = luz.Area();
    auto* canvas = holofote->GetComponentInParent<engine::Canvas>();
    auto NoCanvas = [&](engine::Vector2 mundo) { return canvas->ScreenToCanvas(Mundo(mundo)); };
    EXPECT_TRUE(antes.Contains(NoCanvas(esponja.GetTransform().Position()))) << "lit where the sponge rests";

    const engine::Vector2 inicio = esponja.GetTransform().Position();
    const engine::Vector2 pet{0.3f, -0.6f};
    game->PointerDown(Mundo(inicio).x, Mundo(inicio).y);
    game->Step();
    for (int i = 1; i <= 10; ++i)
    {
        const engine::Vector2 p = Mundo(engine::Vector2::Lerp(inicio, pet, static_cast<float>(i) / 10));
        game->PointerMove(p.x, p.y);
        game->Step();
    }
    const engine::Vector2 movido = NoCanvas(esponja.GetTransform().Position()) - NoCanvas(inicio);
    ASSERT_GT(std::fabs(movido.x), 100) << "the sponge is held over the pet";
    EXPECT_NEAR(luz.Area().x, antes.x + movido.x, 2) << "the light moved with the sponge";
    EXPECT_NEAR(luz.Area().y, antes.y + movido.y, 2);
    EXPECT_FALSE(luz.Area().Contains(NoCanvas(inicio))) << "no light left where the sponge was";
    game->PointerUp(Mundo(pet).x, Mundo(pet).y);
    game->Step();

    esponja.SetActive(false);
    game->AdvanceSeconds(0.4);
    EXPECT_FLOAT_EQ(luz.Abertura(), 0) << "the light closed with its target gone";
    EXPECT_FLOAT_EQ(luz.Area().width, 0);
    esponja.SetActive(true);
    esponja.GetTransform().SetPosition(inicio);
    game->AdvanceSeconds(0.4);
    EXPECT_FLOAT_EQ(luz.Abertura(), 1);
    EXPECT_TRUE(luz.Area().Contains(NoCanvas(inicio))) << "open again on the sponge";

    // A new window shape moves the sponge on the canvas, and the light with it: that is no follow offset.
    engine::Screen::SetFallbackSize(1024, 768);
    game->Step(2);
    EXPECT_TRUE(luz.Area().Contains(NoCanvas(inicio))) << "still on the sponge at 4:3";
    engine::Screen::SetFallbackSize(1280, 720);
}

TEST_F(TutorialTest, EveryStepHasATextAnArrowAndATargetAndThereAreNoExtraNextCallsAtTheEnd)
{
    AbrirZunko();
    game->AdvanceSeconds(1);
    for (const zunko::TutorialStep* passo : Tutorial().steps)
    {
        EXPECT_TRUE(passo->HasTexto());
        EXPECT_TRUE(passo->setaToEnable);
        EXPECT_FALSE(passo->bloqueiosToDisable.empty());
    }
    // Overlays are drawn half dark; arrows of closed steps are hidden.
    auto* imagem = Tutorial().bloqueios.front()->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(imagem->color.a, 0.5f);
    EXPECT_FALSE(Tutorial().steps.back()->setaToEnable->ActiveSelf());

    // Past the last step, Next is ignored: the index never runs off the end.
    Tutorial().index = static_cast<int>(Tutorial().steps.size()) - 1;
    Tutorial().Setup();
    Tutorial().Next();
    Tutorial().Next();
    game->AdvanceSeconds(0.5);
    Tutorial().Next();
    EXPECT_EQ(Tutorial().index, static_cast<int>(Tutorial().steps.size()) - 1);
}

} // namespace
