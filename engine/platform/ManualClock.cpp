/*
 * A fixed default start makes runs without a given time repeatable.
 */
#include "engine/platform/ManualClock.h"

namespace engine
{

ManualClock::ManualClock() : now(DateTime::FromLocal(2024, 1, 1, 12, 0, 0, 0)) {}

} // namespace engine
