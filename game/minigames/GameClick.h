#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace zunko::minigames
{

class Container;

/// The tap area of a side-scroller: a press on it, or the space key, makes the frame's character jump,
/// once the instruction panel is closed.
class GameClick : public engine::Behaviour<GameClick>
{
public:
    engine::Handle<Container> container;

    /// Taps reach the game only when true (the instruction panel sets it when it closes).
    static bool TutorialFinish();
    static void SetTutorialFinish(bool value);

    void ChamaContainer();

    void Awake() override;
    void Update() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEventData&) override { ChamaContainer(); }
};

} // namespace zunko::minigames
