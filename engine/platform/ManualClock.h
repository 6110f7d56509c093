#pragma once

#include "engine/platform/Clock.h"

namespace engine
{

/// A clock that moves only when told (tests, headless runs).
class ManualClock : public Clock
{
public:
    /// Starts at 2024-01-01T12:00:00 UTC unless given a time.
    ManualClock();
    explicit ManualClock(DateTime start) : now(start) {}

    DateTime Now() override { return now; }
    void Set(DateTime time) { now = time; }
    void AdvanceSeconds(double seconds) { now = now.AddSeconds(seconds); }

private:
    DateTime now;
};

} // namespace engine
