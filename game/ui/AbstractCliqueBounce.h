#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/base/RunValue.h"

namespace zunko
{

/// Base of the hopping buttons (most of them through SomClique). A press on the button — a UI element or
/// a world object with a collider — makes it hop and settle, then calls ActionFinishClique. One press at a
/// time for the whole family: `isBloqueado` is set by an accepted press and only the pressed button's
/// ActionFinishClique clears it (or the engine's teardown of that button, below).
///
/// Concrete buttons fill in Init (when the component starts; do not override Start), EventoClique (at the
/// press, before the hop) and ActionFinishClique (after it; must clear `isBloqueado`), and derive through
/// `engine::Behaviour<Botao, SomClique>` (which gives Clone).
/// A pressed button that is deactivated or destroyed before the lock was released releases it, so a
/// button killed mid-press never leaves the whole family dead (a subclass overriding OnDisable calls this
/// one).
class AbstractCliqueBounce : public engine::Component
{
public:
    struct Vetor3
    {
        float x = 0;
        float y = 0;
        float z = 0;
        float SqrMagnitude() const { return x * x + y * y + z * z; }
    };

    /// Press lock of the family.
    static constexpr RunValue<bool, struct AbstractCliqueBounceIsBloqueado> isBloqueado{};

    /// Initial upward speed of the hop (world units per second, or pixels per frame on a UI button).
    float force = 2.5f;
    /// The button's local y at the press: the floor of the hop.
    float groundPos = 0;
    /// Squared speed at or below which the hop ends.
    float sleepThreshold = 0.0025f;
    /// Applied to the whole velocity at each floor contact.
    float bounceCooef = 0.6f;
    /// Vertical acceleration, per second.
    float gravity = -9.8f;
    Vetor3 velocity;
    /// The button's local position at the press; the hop always ends there.
    engine::Vector2 posOrigem;
    /// The press came through a UI drawn as a screen overlay: the hop moves by the velocity per frame.
    bool isCanvas = false;

    bool AnimaAcao() const { return animaAcao; }
    void SetAnimaAcao(bool value) { animaAcao = value; }

    bool HandlesPointer() const override { return true; }
    void Start() override;
    void OnDisable() override;
    /// A press on the UI element or on the object's collider.
    void OnPointerDown(const engine::PointerEventData& eventData) override;

    virtual void ActionFinishClique() = 0;
    virtual void EventoClique() = 0;
    virtual void Init() = 0;

protected:
    /// Takes the lock and starts the hop.
    void StartEffect();
    engine::Routine Bouncy();

    /// False skips the hop: EventoClique and ActionFinishClique run in the same step.
    bool animaAcao = true;

private:
    static constexpr RunValue<engine::Handle<AbstractCliqueBounce>, struct AbstractCliqueBounceDono> dono{};
};

} // namespace zunko
