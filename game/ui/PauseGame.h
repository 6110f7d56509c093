#pragma once

#include "engine/scene/Component.h"

namespace zunko
{

/// The game pause: time scale 0 and all audio paused (through the PauseAudios on the same object, which
/// it needs), or time scale 1 and channel 0 resumed. A time scale of 0 holds every tween and game-time wait.
/// Setting IsPaused applies at the next frame; PauseOrStart applies at once.
class PauseGame : public engine::Behaviour<PauseGame>
{
public:
    /// May be set by the scene.
    bool isPaused = false;

    bool IsPaused() const { return isPaused; }
    void SetIsPaused(bool value) { isPaused = value; }
    /// Flips the pause and applies it at once.
    void PauseOrStart();

    void Update() override;

private:
    void Aplica();

    /// The state last applied.
    bool lastCondition = false;
};

} // namespace zunko
