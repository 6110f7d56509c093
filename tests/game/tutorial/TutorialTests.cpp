#include "../screens/FluxoFixture.h"

#include "engine/ui/Image.h"
#include "game/core/ZunkoStatus.h"
#include "game/guidance/PainelMensagem.h"
#include "game/guidance/TutorialManager.h"
#include "game/guidance/TutorialStep.h"
#include "game/screens/AmbienteManager.h"
#include "game/screens/AmbienteSeletor.h"
#include "game/screens/Hub.h"

using zunko::Ambiente;
using zunko::DataBase;
using zunko::Hub;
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
    EXPECT_EQ(TelaManager::previousTela, std::vector<std::string>{zunko::caminhoCenaInicio});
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
