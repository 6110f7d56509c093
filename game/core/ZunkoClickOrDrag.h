#pragma once

#include "engine/scene/Component.h"

#include "engine/audio/AudioClip.h"
#include "engine/routine/Routine.h"
#include "game/core/ClickOrDrag.h"

#include "game/base/Hub.h"
#include "game/base/RunValue.h"
#include <memory>

namespace zunko
{

class Zunko;

/// Touching the pet: a tap makes it jump, head-butt or bark; a stroke pets it for a happiness and coin bonus.
class ZunkoClickOrDrag : public engine::Behaviour<ZunkoClickOrDrag, ClickOrDrag>
{
public:
    /// Shortest duration of a stroke's petting pose, in seconds.
    float duracaoDoCarinho = 2;
    /// The fur being stroked, played over the happy whine when a stroke starts.
    std::shared_ptr<const engine::AudioClip> somCarinho;

    void Awake() override;
    void Start() override;
    void Update() override;
    /// Hiding the pet (asleep) stops the routines that release the locks: they are released now.
    void OnDisable() override;

    void ClickAction() override;
    void DragAction() override;
    void DragMouseUpAction() override;
    void FinalizaDrag();

    /// A stroke is in progress (its pose included).
    static bool IsDrag() { return isDrag; }
    /// A tap reaction or a stroke is in progress.
    static bool IsLocked() { return isClick || isDrag; }
    /// Seconds since the current stroke began.
    float Seconds() const { return seconds; }

private:
    engine::Routine FinalizaClick(float delay);
    engine::Routine MouseUpActionDelay(float delay);

    static constexpr RunValue<bool, struct ZunkoClickOrDragIsClick> isClick{};
    static constexpr RunValue<bool, struct ZunkoClickOrDragIsDrag> isDrag{};
    Zunko* zunko = nullptr;
    float seconds = 0;
};

/// Its registry slot (game/base/Hub.h).
namespace Hub
{
inline engine::Handle<zunko::ZunkoClickOrDrag> ZunkoClickOrDrag()
{
    return Slot<zunko::ZunkoClickOrDrag>();
}
inline void SetZunkoClickOrDrag(engine::Handle<zunko::ZunkoClickOrDrag> value)
{
    SetSlot(value);
}
} // namespace Hub

} // namespace zunko
