/*
 * Splits a click in two: the press fires the optional animation trigger, and the end of the hop
 * starts the wait that leads to the load.
 */
#include "game/screens/SceneTransaction.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneManager.h"

namespace zunko
{

void SceneTransaction::EventoClique()
{
    SomClique::EventoClique();
    IniciaAnimacao();
}

void SceneTransaction::IniciaAnimacao()
{
    if (auto* a = animator.Get(); a && !triggerName.empty())
        a->SetTrigger(triggerName);
}

void SceneTransaction::ActionFinishClique()
{
    StartRoutine(Transicao(timeToWait));
}

engine::Routine SceneTransaction::Transicao(float espera)
{
    co_await engine::WaitSeconds{espera};
    engine::SceneManager::LoadScene(goToScene, engine::LoadSceneMode::SINGLE);
    // The shared click lock is released only after the wait and the load call.
    AbstractCliqueBounce::isBloqueado = false;
}

} // namespace zunko
