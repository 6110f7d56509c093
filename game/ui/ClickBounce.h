#pragma once

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/base/RunValue.h"

namespace zunko
{

/// Base of the animated UI buttons. A press plays the button's own sound (its AudioSource, directly: the
/// global audio pause does not silence it) and, when `animated`, the state "NoBehaviour" of its Animator,
/// waits for the animation's first clip (or the sound) in game time, then calls ActionFinishClique.
/// `isBloqueado` is this family's press lock, apart from AbstractCliqueBounce's: an accepted press sets it
/// and the pressed button's ActionFinishClique must clear it. As there, a pressed button deactivated or
/// destroyed before the lock was released releases it (a subclass overriding OnDisable calls this one).
///
/// Concrete buttons fill in Init (when the component starts; do not override Start), EventoClique and
/// ActionFinishClique, and derive through `engine::Behaviour<Botao, ClickBounce>` (which gives Clone). The
/// object needs an AudioSource with a clip and, when `animated`, an Animator whose first state has a clip; a
/// missing one is logged and waits 0 s instead.
class ClickBounce : public engine::Component
{
public:
    static constexpr RunValue<bool, struct ClickBounceIsBloqueado> isBloqueado{};

    bool HandlesPointer() const override { return true; }
    void Start() override;
    void OnDisable() override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;

    virtual void ActionFinishClique() = 0;
    virtual void EventoClique() = 0;
    virtual void Init() = 0;

protected:
    engine::Routine Bouncy();

    /// Whether the press plays the button's animation (else the wait is the sound's length).
    bool animated = true;

private:
    static constexpr RunValue<engine::Handle<ClickBounce>, struct ClickBounceDono> dono{};
};

} // namespace zunko
