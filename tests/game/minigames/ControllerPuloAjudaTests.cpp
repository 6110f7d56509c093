#include "EsporteFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/ControllerPuloAjuda.h"
#include "game/minigames/GameController.h"
#include "game/ui/AbstractCliqueBounce.h"
#include "game/ui/AudioManager.h"

using zunko::ControllerPuloAjuda;
using zunko_test::EsporteTest;

namespace
{

/// The runner has no controller of its own: this one jumps through the frame and counts help requests.
class ControladorPulo : public engine::Behaviour<ControladorPulo, zunko::GameController>
{
public:
    int ajudas = 0;
    bool CliqueAvanco() override
    {
        zunko::minigames::Container::Instance()->ControlDown();
        return true;
    }
    bool CliqueAjuda() override
    {
        ++ajudas;
        return true;
    }
};

class BotaoContadoTest : public EsporteTest
{
protected:
    ControllerPuloAjuda& Botao(const std::string& nome, int valor)
    {
        engine::GameObject& o = mundo.canvas->CreateChild(nome);
        o.AddComponent<engine::RectTransform>().Place({1, 0}, {-100, 100}, {120, 120});
        o.AddComponent<engine::Image>();
        engine::GameObject& texto = o.CreateChild("Valor");
        texto.AddComponent<engine::RectTransform>().Stretch();
        texto.AddComponent<engine::Text>("?");
        auto& botao = o.AddComponent<ControllerPuloAjuda>();
        // Set before the next frame runs, so the label's "?" has become this number by the time
        // the test reads it.
        botao.valor = valor;
        return botao;
    }
    /// A press and the whole hop, until the button's end of bounce.
    void Aperta(ControllerPuloAjuda& botao)
    {
        // Calls the handler directly, so neither the button's place on the screen nor overlapping
        // objects matter.
        botao.OnPointerDown({});
        game->AdvanceSeconds(1.5);
    }
    void SetUp() override
    {
        EsporteTest::SetUp();
        Abrir("MundoCorrida");
        engine::GameObject& sons = game->TestScene().CreateObject(zunko::AudioManager::nomeObjeto);
        for (int canal = 0; canal < 4; ++canal)
            sons.AddComponent<engine::AudioSource>();
        sons.AddComponent<zunko::AudioManager>();
        controlador = &game->Spawn<ControladorPulo>();
    }
    ControladorPulo* controlador = nullptr;
};

} // namespace

TEST_F(BotaoContadoTest, EachPressAsksTheControllerOnceWhileUsesAreLeftThenTheButtonGoes)
{
    ControllerPuloAjuda& pula = Botao("lib_Botao_pula", 2);
    Comecar();
    // Waits for the world to start moving, for at most 600 frames, so that the jump is asked for
    // in a running game.
    for (int i = 0; i < 600 && !mundo.container->ContainerMoving(); ++i)
        game->Step();
    game->Step();
    EXPECT_EQ(pula.txtValor->GetText(), "2");

    Aperta(pula);
    EXPECT_EQ(pula.valor, 1);
    EXPECT_EQ(pula.txtValor->GetText(), "1");
    EXPECT_FALSE(controlador->LiberaClique()) << "the button took the controller's permission";
    EXPECT_FALSE(zunko::AbstractCliqueBounce::isBloqueado) << "the end of the bounce releases the press lock";
    // Lets the runner land first, so that only the missing permission can explain why the next
    // press does nothing.
    for (int i = 0; i < 300 && mundo.personagem->IsJumping(); ++i)
        game->Step();

    Aperta(pula);
    EXPECT_EQ(pula.valor, 1) << "nothing until the controller allows it again";
    controlador->SetLiberaClique(true);
    Aperta(pula);
    EXPECT_EQ(pula.valor, 0);
    EXPECT_FALSE(pula.HandlesPointer()) << "the last use switches its presses off";
    game->AdvanceSeconds(1);
    EXPECT_FALSE(pula.GetGameObject().ActiveSelf()) << "hidden half a second after its last bounce";
}

TEST_F(BotaoContadoTest, TheButtonsNameChoosesTheActionAndAnyOtherNameDoesNothing)
{
    ControllerPuloAjuda& ajuda = Botao("lib_Botao_ajuda", 3);
    ControllerPuloAjuda& outro = Botao("Botao", 3);
    game->Step();
    Aperta(ajuda);
    EXPECT_EQ(controlador->ajudas, 1);
    EXPECT_EQ(ajuda.valor, 2);
    // The help press used up the permission. Without giving it back, the next press would be
    // refused whatever the button's name, and the test would prove nothing.
    controlador->SetLiberaClique(true);
    Aperta(outro);
    EXPECT_EQ(outro.valor, 3);
    // Still granted, so a press on an unknown name costs neither a use nor the permission.
    EXPECT_TRUE(controlador->LiberaClique());
    EXPECT_EQ(controlador->ajudas, 1);
}
