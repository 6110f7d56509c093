#include "game/screens/ClickVoltar.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/base/Hub.h"
#include "game/screens/TelaManager.h"
#include "game/shop/LojaManager.h"
#include "game/ui/Util.h"

namespace zunko
{

void ClickVoltar::Init()
{
    if (!definidoAntesDoInicio)
        voltar = Voltar::DEFAULT;
    definidoAntesDoInicio = false;
}

void ClickVoltar::ActionFinishClique()
{
    float delay = 0;
    if (voltar == Voltar::LOJA)
    {
        voltar = Voltar::DEFAULT;
        if (auto loja = Hub::Loja())
        {
            loja->SaidaAnimada();
            if (engine::GameObject* painel = loja->lojaAnimada.Get())
                if (auto* animator = painel->GetComponent<engine::Animator>())
                    delay = Util::GetTimeLengthAnimator(*animator);
        }
    }
    StartRoutine(VoltarDepois(delay));
}

engine::Routine ClickVoltar::VoltarDepois(float delay)
{
    // Even without an animation the step back waits for the next frame.
    if (delay > 0)
        co_await engine::WaitSeconds{delay};
    else
        co_await engine::NextFrame{};
    ClickBounce::isBloqueado = false;
    TelaManager::Voltar();
}

} // namespace zunko
