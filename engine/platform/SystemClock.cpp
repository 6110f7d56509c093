/*
 * Derives game time from an anchor, a wall time paired with a boot-clock reading, by adding the
 * boot ticks elapsed since, so changing the system time does not shift it directly. Construction
 * adopts the anchor stored in the clock_anchor row or makes a new one; Now() then clamps each
 * result and remembers it as the last time given. Persist() writes that value back, from the
 * store's before-commit hook and once more at destruction. With a null store the anchor lives in
 * memory only.
 */
#include "engine/platform/SystemClock.h"

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/Statement.h"

#include <algorithm>
#include <ctime>
#include <fstream>

namespace engine
{
namespace
{
std::int64_t Ticks(clockid_t id)
{
    timespec now{};
    clock_gettime(id, &now);
    // A tick is 100 ns, so 1.5 s gives 15,000,000 ticks; the remainder below 100 ns is dropped.
    return std::int64_t{now.tv_sec} * DateTime::TicksPerSecond + now.tv_nsec / 100;
}

std::string ReadBootId()
{
    std::ifstream file("/proc/sys/kernel/random/boot_id");
    std::string id;
    std::getline(file, id);
    // A failed read gives an empty id, which Anchor() never accepts as the same boot.
    return file ? id : std::string();
}

/// Written down at least this often while nothing else is saved.
constexpr std::int64_t PersistEveryTicks = 60 * DateTime::TicksPerSecond;
/// The game's time never stands further ahead of the system clock than this: enough to ignore a player
/// winding the clock back (and a time zone or summer-time slip), while a fake boot clock or a year-long
/// jump cannot strand the game in the future.
constexpr std::int64_t MaxAheadTicks = 7 * 24 * 3600 * DateTime::TicksPerSecond;
} // namespace

TimeSources TimeSources::System()
{
    TimeSources sources;
#ifdef CLOCK_BOOTTIME
    sources.bootTicks = [] { return Ticks(CLOCK_BOOTTIME); };
#else
    sources.bootTicks = [] { return Ticks(CLOCK_MONOTONIC); };
#endif
    sources.wallUtcTicks = [] { return DateTime::UnixEpochTicks + Ticks(CLOCK_REALTIME); };
    sources.bootId = ReadBootId;
    sources.utcOffsetAt = SystemClock::LocalUtcOffsetAt;
    return sources;
}

int SystemClock::LocalUtcOffsetAt(std::int64_t utcTicks)
{
    std::int64_t seconds = (utcTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
    const std::time_t t = static_cast<std::time_t>(seconds);
    // Picks up a change of the system's time zone while the game runs.
    tzset();
    std::tm local{};
    if (!localtime_r(&t, &local))
        return 0;
    return static_cast<int>(local.tm_gmtoff);
}

int SystemClock::LocalUtcOffsetNow()
{
    return LocalUtcOffsetAt(DateTime::UnixEpochTicks + Ticks(CLOCK_REALTIME));
}

SystemClock::SystemClock(PreferenceStore* store, TimeSources sources)
    : store(store), sources(std::move(sources))
{
    Anchor();
    if (store)
        hookId = store->AddBeforeCommit([this] { Persist(false); });
}

SystemClock::~SystemClock()
{
    if (!store)
        return;
    // The hook captures this, so it must be gone before the object is.
    store->RemoveBeforeCommit(hookId);
    try
    {
        // Forced, so that even less than a minute of progress is kept; an exception must not leave
        // the destructor.
        Persist(true);
    }
    catch (const std::exception& e)
    {
        Log::Error(std::string("O relógio não conseguiu anotar sua última hora: ") + e.what());
    }
}

void SystemClock::Anchor()
{
    struct Row
    {
        bool found = false;
        std::string bootId;
        std::int64_t bootTicks = 0, wallTicks = 0, lastGiven = 0;
    };
    auto read = [this]
    {
        Row row;
        Statement select(*store, "SELECT boot_id, boot_ticks, wall_utc_ticks, last_given_utc_ticks FROM "
                                 "clock_anchor WHERE id = 1");
        if (select.Step())
            row = {true, select.ColumnText(0), select.ColumnInt64(1), select.ColumnInt64(2),
                   select.ColumnInt64(3)};
        return row;
    };
    const std::string bootId = sources.bootId();
    // A boot clock reading below the stored one cannot continue that anchor: the elapsed time
    // would be negative.
    auto sameBoot = [&](const Row& row)
    { return row.found && !bootId.empty() && row.bootId == bootId && sources.bootTicks() >= row.bootTicks; };

    Row row;
    if (store)
    {
        row = read();
        if (!sameBoot(row))
        {
            // Another process beside the game (the reminders) may anchor at the same moment: decide under
            // the write lock.
            store->BeginWrite();
            // Read again, since the other process may have anchored before the lock was obtained;
            // its anchor is then adopted instead of overwritten.
            row = read();
        }
    }
    lastGiven = std::max(lastGiven, row.lastGiven);
    persistedLastGiven = row.lastGiven;
    if (sameBoot(row))
    {
        anchorBootTicks = row.bootTicks;
        anchorWallTicks = row.wallTicks;
        return;
    }

    anchorBootTicks = sources.bootTicks();
    const std::int64_t wall = sources.wallUtcTicks();
    // Starts at the wall time, or at the last time given if that is later, but at most seven days
    // ahead. Two hours ahead resumes from the last time given; thirty days ahead resumes from wall
    // time plus seven days.
    anchorWallTicks = std::max(wall, std::min(lastGiven, wall + MaxAheadTicks));
    if (wall < lastGiven)
        Log::Info(
            lastGiven - wall > MaxAheadTicks
                ? "A última hora do jogo está mais de uma semana à frente do relógio do sistema; o tempo "
                  "do jogo volta para uma semana à frente"
                : "O relógio do sistema marca antes da última hora do jogo; o tempo do jogo continua de lá");
    lastGiven = anchorWallTicks;
    if (!store)
        return;
    Statement write(*store, "INSERT OR REPLACE INTO clock_anchor(id, boot_id, boot_ticks, wall_utc_ticks, "
                            "last_given_utc_ticks) VALUES(1, ?1, ?2, ?3, ?4)");
    write.BindText(1, bootId)
        .BindInt64(2, anchorBootTicks)
        .BindInt64(3, anchorWallTicks)
        .BindInt64(4, lastGiven);
    write.Step();
    persistedLastGiven = lastGiven;
}

DateTime SystemClock::Now()
{
    const std::int64_t bound = sources.wallUtcTicks() + MaxAheadTicks;
    std::int64_t t = anchorWallTicks + (sources.bootTicks() - anchorBootTicks);
    // Time does not run backwards unless the bound forces it. If the anchor yields 10:00 after
    // 10:05 was given, 10:05 is repeated until the anchor catches up; if both exceed the bound,
    // the bound itself is returned.
    t = std::max(std::min(t, bound), std::min(lastGiven, bound));
    if (t < lastGiven && !pulledBackLogged)
    {
        Log::Warning("O tempo do jogo estava mais de uma semana à frente do relógio do sistema; ele voltou");
        pulledBackLogged = true;
    }
    lastGiven = t;
    // The offset is looked up for the returned time, which may lie on the other side of a
    // summer-time change from the system's.
    return {t, sources.utcOffsetAt(t)};
}

void SystemClock::Persist(bool force)
{
    if (!store || lastGiven == persistedLastGiven)
        return;
    // Small advances wait for a commit that has other changes to carry, so an idle game writes
    // about once a minute; a time that moved back is written without waiting. When advancing,
    // max() keeps a later time another process may have stored.
    if (!force && !store->HasPendingChanges() && lastGiven > persistedLastGiven &&
        lastGiven - persistedLastGiven < PersistEveryTicks)
        return;
    // Brought back within the bound, the time written may be earlier than the one on file.
    Statement update(*store, lastGiven > persistedLastGiven
                                 ? "UPDATE clock_anchor SET last_given_utc_ticks = max(last_given_utc_ticks, "
                                   "?1) WHERE id = 1"
                                 : "UPDATE clock_anchor SET last_given_utc_ticks = ?1 WHERE id = 1");
    update.BindInt64(1, lastGiven);
    update.Step();
    persistedLastGiven = lastGiven;
}

} // namespace engine
