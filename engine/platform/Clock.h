#pragma once

#include "engine/core/DateTime.h"

namespace engine
{

/// The current local date-time. The game reads the time of day only through Clock::Current(), so tests
/// can drive it and a player cannot wind it by moving the system clock.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual DateTime Now() = 0;

    /// The clock set with SetCurrent, else a process-wide SystemClock that keeps nothing on disk.
    static Clock& Current();
    /// Not owned; nullptr goes back to the default. The caller keeps it alive while it is current.
    static void SetCurrent(Clock* clock);
};

} // namespace engine
