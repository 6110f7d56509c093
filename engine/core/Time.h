#pragma once

#include <cstdint>

namespace engine
{

/// Game time. The logical step is fixed (1/60 s); the frame time the game sees is that step times the
/// time scale, so a time scale of 0 stops game time (and routines waiting in it) while input goes on.
class Time
{
public:
    static constexpr float FixedStep = 1.0f / 60.0f;

    /// Seconds of game time in this frame: FixedStep × TimeScale().
    static float DeltaTime();
    /// Seconds of real time in this frame: FixedStep.
    static float UnscaledDeltaTime() { return FixedStep; }
    static float TimeScale();
    static void SetTimeScale(float scale);
    /// Game seconds since the engine started.
    static double Now();
    static double UnscaledNow();
    static std::uint64_t FrameCount();

    /// Called by the engine once per logical step; tests never call it.
    static void Advance();
    static void Reset();
};

} // namespace engine
