#pragma once

#include "engine/platform/Clock.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine
{

class PreferenceStore;

/// The raw time sources SystemClock reads; tests inject their own to move the system clock or reboot.
struct TimeSources
{
    /// 100 ns ticks of a clock that starts at boot, keeps counting through suspend and cannot be set.
    std::function<std::int64_t()> bootTicks;
    /// The system's wall clock (the one a player can move), as DateTime UTC ticks.
    std::function<std::int64_t()> wallUtcTicks;
    /// Different at every boot; empty when unknown (then every start counts as a new boot).
    std::function<std::string()> bootId;
    /// The system time zone's offset from UTC, in seconds, at an instant given in DateTime UTC ticks.
    std::function<int(std::int64_t)> utcOffsetAt;

    /// CLOCK_BOOTTIME, CLOCK_REALTIME, /proc/sys/kernel/random/boot_id and the local time zone.
    static TimeSources System();
};

/// The current local date-time, unaffected by someone moving the system clock. During one boot the time
/// is the wall clock read when the boot was first seen plus the boot clock's progress since then; that
/// anchor is kept in the store's file (table clock_anchor), so restarting the game changes nothing
/// either. After a reboot it anchors again on the wall clock, but never reads earlier than the last time
/// it gave. The one exception is the bound: the time never stands more than a week ahead of the system
/// clock (a fake boot clock or a wrong year seen once must not strand the game in the future). Only the
/// UTC offset follows the system's time zone.
class SystemClock : public Clock
{
public:
    /// With a null store the anchor lives in memory only. The store must outlive the clock.
    explicit SystemClock(PreferenceStore* store = nullptr, TimeSources sources = TimeSources::System());
    ~SystemClock() override;
    SystemClock(const SystemClock&) = delete;
    SystemClock& operator=(const SystemClock&) = delete;

    DateTime Now() override;

    /// The local time zone's offset from UTC now, in seconds.
    static int LocalUtcOffsetNow();
    static int LocalUtcOffsetAt(std::int64_t utcTicks);

private:
    void Anchor();
    /// Writes the last given time down; unforced, only alongside other changes or once a minute.
    void Persist(bool force);

    PreferenceStore* store;
    TimeSources sources;
    std::int64_t anchorBootTicks = 0;
    std::int64_t anchorWallTicks = 0;
    std::int64_t lastGiven = 0;
    std::int64_t persistedLastGiven = 0;
    int hookId = 0;
    bool pulledBackLogged = false;
};

} // namespace engine
