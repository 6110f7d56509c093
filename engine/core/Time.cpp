/*
 * Keeps two clocks and a frame counter that move only in Advance(), so the times read the same
 * throughout a step.
 */
#include "engine/core/Time.h"

namespace engine
{
namespace
{
struct TimeState
{
    float scale = 1;
    double now = 0;
    double unscaledNow = 0;
    std::uint64_t frames = 0;
};

TimeState& State()
{
    static TimeState state;
    return state;
}
} // namespace

float Time::DeltaTime()
{
    return FixedStep * State().scale;
}
float Time::TimeScale()
{
    return State().scale;
}
void Time::SetTimeScale(float scale)
{
    State().scale = scale < 0 ? 0 : scale;
}
double Time::Now()
{
    return State().now;
}
double Time::UnscaledNow()
{
    return State().unscaledNow;
}
std::uint64_t Time::FrameCount()
{
    return State().frames;
}

void Time::Advance()
{
    auto& s = State();
    // Uses the scale in force at this call: at 0.5, 60 steps add about 0.5 s here and 1 s to
    // unscaledNow.
    s.now += DeltaTime();
    s.unscaledNow += FixedStep;
    ++s.frames;
}

void Time::Reset()
{
    State() = TimeState{};
}

} // namespace engine
