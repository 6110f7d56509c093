/*
 * Runs a button press as a routine under a lock shared by the button family. OnPointerDown takes
 * the lock and records the owner, Bouncy fires the subclass's press event, plays the feedback and
 * waits, and ActionFinishClique ends the sequence.
 */
#include "game/ui/ClickBounce.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/ui/Util.h"

namespace zunko
{

void ClickBounce::Start()
{
    Init();
}

void ClickBounce::OnDisable()
{
    // Only the recorded owner releases the lock, so disabling another button leaves a press in
    // progress locked. The flag is tested too, because dono can still name this button after a
    // normal release.
    if (isBloqueado && dono.Valor().Get() == this)
    {
        isBloqueado = false;
        dono.Valor().Reset();
    }
}

void ClickBounce::OnPointerDown(const engine::PointerEventData&)
{
    if (isBloqueado)
        return;
    isBloqueado = true;
    dono = engine::Handle<ClickBounce>(this);
    StartRoutine(Bouncy());
}

engine::Routine ClickBounce::Bouncy()
{
    EventoClique();
    float espera = 0;
    if (auto* audio = GetGameObject().GetComponent<engine::AudioSource>())
    {
        audio->Play();
        if (audio->clip)
            espera = audio->clip->Length();
    }
    else
    {
        engine::Log::Warning("Botão sem AudioSource: " + GetGameObject().name);
    }
    if (animated)
    {
        auto* animator = GetGameObject().GetComponent<engine::Animator>();
        if (animator && !animator->StateNames().empty())
        {
            animator->Play("NoBehaviour");
            // Replaces the sound's length instead of adding to it: a 0.5 s animation with a 2 s
            // sound waits 0.5 s.
            espera = Util::GetTimeLengthAnimator(*animator, 0);
        }
        else
        {
            engine::Log::Warning("Botão sem animação: " + GetGameObject().name);
        }
    }
    co_await engine::WaitSeconds{espera};
    ActionFinishClique();
}

} // namespace zunko
