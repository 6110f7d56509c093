/*
 * Keeps one borrowed clock pointer for the process, with a SystemClock built on first need as
 * fallback.
 */
#include "engine/platform/Clock.h"

#include "engine/platform/SystemClock.h"

namespace engine
{
namespace
{
Clock* current = nullptr;
} // namespace

Clock& Clock::Current()
{
    if (current)
        return *current;
    static SystemClock fallback;
    return fallback;
}

void Clock::SetCurrent(Clock* clock)
{
    current = clock;
}

} // namespace engine
