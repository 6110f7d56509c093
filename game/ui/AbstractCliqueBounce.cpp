#include "game/ui/AbstractCliqueBounce.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace zunko
{

void AbstractCliqueBounce::Start()
{
    Init();
}

void AbstractCliqueBounce::OnDisable()
{
    if (isBloqueado && dono.Valor().Get() == this)
    {
        isBloqueado = false;
        dono.Valor().Reset();
    }
}

void AbstractCliqueBounce::OnPointerDown(const engine::PointerEventData&)
{
    // A UI element lives under a canvas; anything else was hit through its collider.
    isCanvas = GetGameObject().GetComponentInParent<engine::Canvas>() != nullptr;
    if (isCanvas)
        if (engine::GameObject* mainCanvas = engine::GameObject::FindWithTag("MainCanvas"))
            isCanvas = mainCanvas->GetComponentInParent<engine::Canvas>() != nullptr; // every canvas overlays
    if (isBloqueado)
        return;
    StartEffect();
}

void AbstractCliqueBounce::StartEffect()
{
    isBloqueado = true;
    dono = engine::Handle<AbstractCliqueBounce>(this);
    engine::Transform& transform = GetTransform();
    groundPos = transform.LocalPosition().y;
    posOrigem = transform.LocalPosition();
    // The forward axis of a 2D object is the view axis: its x is 0, so the hop never goes sideways. The
    // factor is still drawn, so the shared generator's sequence does not depend on it.
    const float forwardX = 0;
    velocity = Vetor3{forwardX * engine::Random::Range(0.5f, 1.5f), force, 0.1f};
    StartRoutine(Bouncy());
}

engine::Routine AbstractCliqueBounce::Bouncy()
{
    EventoClique();
    if (animaAcao)
    {
        while (velocity.SqrMagnitude() > sleepThreshold)
        {
            engine::Transform& transform = GetTransform();
            const float dt = engine::Time::DeltaTime();
            if (transform.LocalPosition().y > groundPos)
                velocity.y += gravity * dt;
            const engine::Vector2 passo{velocity.x, velocity.y};
            // UI: reference pixels per frame. Scaled by the time scale so that a paused game holds the
            // button still instead of letting it rise without gravity until the game resumes.
            if (isCanvas)
                transform.SetLocalPosition(transform.LocalPosition() + passo * engine::Time::TimeScale());
            else
                transform.SetPosition(transform.Position() + passo * dt);
            if (transform.LocalPosition().y <= groundPos)
            {
                transform.SetLocalPosition({transform.LocalPosition().x, groundPos});
                velocity.y = -velocity.y;
                velocity =
                    Vetor3{velocity.x * bounceCooef, velocity.y * bounceCooef, velocity.z * bounceCooef};
            }
            co_await engine::NextFrame{};
        }
    }
    GetTransform().SetLocalPosition(posOrigem);
    ActionFinishClique();
}

} // namespace zunko
