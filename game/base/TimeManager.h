#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>

namespace zunko
{

/// The checkpoint from which closed time is measured, and the packed-date encoding used for stored points
/// in time: the low 62 bits hold 100 ns ticks since 0001-01-01, the top two bits the kind (0 unspecified,
/// 1 UTC, 2 local). A local date keeps its UTC ticks with the top bit set, so its text is negative.
class TimeManager
{
public:
    TimeManager() = delete;

    static void SetCheckPoint();
    /// Seconds from the checkpoint to the clock's current time; 0 without a checkpoint, negative when the
    /// clock reads earlier than the checkpoint.
    static float GetSecondsSinceCheckPoint();

    /// A local date-time packed as kind 2.
    static std::int64_t ParaBinario(const engine::DateTime& dataLocal);
    /// A packed date read back; local kinds are seen in the clock's current UTC offset.
    static engine::DateTime DeBinario(std::int64_t valor);
    static engine::DateTime DeBinario(std::int64_t valor, int utcOffsetSeconds);
};

} // namespace zunko
