#include "engine/platform/ManualClock.h"
#include "engine/platform/SystemClock.h"
#include "engine/store/PreferenceStore.h"
#include "tests/engine/store/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using engine::DateTime;
using engine::PreferenceStore;
using engine::SystemClock;
using zunko_test::TempFolder;

namespace
{
constexpr std::int64_t Second = DateTime::TicksPerSecond;
constexpr std::int64_t Hour = 3600 * Second;
constexpr std::int64_t Day = 24 * Hour;

/// The machine as the clock sees it: a player may set the wall clock, a reboot restarts the boot clock.
struct FakeMachine
{
    std::int64_t boot = 40 * Second;
    std::int64_t wall = DateTime::FromLocal(2024, 6, 10, 15, 0, 0, 0).utcTicks;
    std::string bootId = "boot-1";
    int offset = -3 * 3600;

    void Pass(std::int64_t ticks)
    {
        boot += ticks;
        wall += ticks;
    }
    void Reboot(std::string id)
    {
        bootId = std::move(id);
        boot = 12 * Second;
    }
    engine::TimeSources Sources()
    {
        engine::TimeSources s;
        s.bootTicks = [this] { return boot; };
        s.wallUtcTicks = [this] { return wall; };
        s.bootId = [this] { return bootId; };
        s.utcOffsetAt = [this](std::int64_t) { return offset; };
        return s;
    }
};
} // namespace

TEST(SystemClock, MovingTheSystemClockDuringOneBootChangesNothing)
{
    TempFolder folder;
    FakeMachine machine;
    auto store = std::make_unique<PreferenceStore>(folder.Path());
    const std::int64_t start = machine.wall;
    {
        SystemClock clock(store.get(), machine.Sources());
        EXPECT_EQ(clock.Now().utcTicks, start);
        EXPECT_EQ(clock.Now().utcOffsetSeconds, -3 * 3600) << "the offset is the system zone's";

        machine.Pass(10 * Second);
        machine.wall += 3 * Day; // the player winds the clock forward to skip the wait
        EXPECT_EQ(clock.Now().utcTicks, start + 10 * Second);
        machine.wall -= 8 * Day; // and back, five days behind the truth: still within the week's bound
        machine.Pass(5 * Second);
        EXPECT_EQ(clock.Now().utcTicks, start + 15 * Second);
    }
    // Quitting and starting the game again in the same boot keeps the anchor.
    store.reset();
    machine.Pass(Hour);
    machine.wall += 7 * Day;
    store = std::make_unique<PreferenceStore>(folder.Path());
    SystemClock clock(store.get(), machine.Sources());
    EXPECT_EQ(clock.Now().utcTicks, start + 15 * Second + Hour);
}

TEST(SystemClock, AfterARebootItNeverReadsEarlierThanTheLastTimeItGave)
{
    TempFolder folder;
    FakeMachine machine;
    PreferenceStore game(folder.Path());
    SystemClock gameClock(&game, machine.Sources());
    machine.wall += 2 * Day; // moved forward during the boot: ignored
    machine.Pass(Hour);
    const std::int64_t lastGiven = gameClock.Now().utcTicks;
    game.SetInt("zunkopet_01_moedas", 10);
    game.Commit(); // the game is then lost without closing: only this commit counts

    // After the reboot the player sets the wall clock two days back.
    machine.Reboot("boot-2");
    machine.wall -= 2 * Day;
    auto rebooted = PreferenceStore::OpenExisting(game.Path());
    {
        SystemClock clock(rebooted.get(), machine.Sources());
        EXPECT_EQ(clock.Now().utcTicks, lastGiven)
            << "time goes on from the last time given, not from the wall";
        machine.Pass(20 * Second);
        EXPECT_EQ(clock.Now().utcTicks, lastGiven + 20 * Second);
    }
    rebooted->Commit();

    // A further reboot with the wall clock well ahead follows the wall clock again.
    machine.Reboot("boot-3");
    machine.wall = lastGiven + 5 * Hour;
    SystemClock clock(rebooted.get(), machine.Sources());
    EXPECT_EQ(clock.Now().utcTicks, lastGiven + 5 * Hour);
}

TEST(SystemClock, AnUnknownBootCountsAsANewOneButStillNeverGoesBack)
{
    TempFolder folder;
    FakeMachine machine;
    machine.bootId = "";
    PreferenceStore store(folder.Path());
    std::int64_t first;
    {
        SystemClock clock(&store, machine.Sources());
        machine.Pass(Hour);
        first = clock.Now().utcTicks;
    }
    machine.wall -= Day;
    SystemClock clock(&store, machine.Sources());
    EXPECT_GE(clock.Now().utcTicks, first);
}

TEST(SystemClock, NeverStandsMoreThanAWeekAheadOfTheSystemClock)
{
    TempFolder folder;
    FakeMachine machine;
    PreferenceStore store(folder.Path());
    const std::int64_t week = 7 * Day;
    {
        // A boot whose wall clock read a year ahead: the game believed it while it ran.
        machine.wall += 365 * Day;
        SystemClock clock(&store, machine.Sources());
        EXPECT_EQ(clock.Now().utcTicks, machine.wall);
    }
    store.Commit();
    // Next boot, the clock is right again: the game comes back to a week ahead at most, not a year.
    machine.Reboot("boot-2");
    machine.wall -= 365 * Day;
    {
        SystemClock clock(&store, machine.Sources());
        EXPECT_EQ(clock.Now().utcTicks, machine.wall + week);
        machine.Pass(Hour);
        EXPECT_EQ(clock.Now().utcTicks, machine.wall + week) << "and it moves on with the system clock";
    }
    store.Commit();
    // A boot clock that jumps decades within one boot cannot carry the game there either.
    machine.Reboot("boot-3");
    machine.wall += 30 * Day; // off for a month: the game is back on the system clock
    {
        SystemClock clock(&store, machine.Sources());
        EXPECT_EQ(clock.Now().utcTicks, machine.wall);
        machine.boot += 60LL * 365 * Day;
        EXPECT_EQ(clock.Now().utcTicks, machine.wall + week);
        machine.wall += Day;
        EXPECT_EQ(clock.Now().utcTicks, machine.wall + week);
    }
    store.Commit();
    machine.Reboot("boot-4");
    SystemClock clock(&store, machine.Sources());
    EXPECT_LE(clock.Now().utcTicks, machine.wall + week);
    EXPECT_GE(clock.Now().utcTicks, machine.wall);
}

TEST(SystemClock, RealSourcesAndTimeZone)
{
    SystemClock clock; // memory only
    const DateTime a = clock.Now();
    const DateTime b = clock.Now();
    EXPECT_LE(a, b);
    EXPECT_GT(a.Year(), 2020);

    const char* saved = std::getenv("TZ");
    const std::string savedTz = saved ? saved : "";
    setenv("TZ", "<-03>3", 1); // a fixed zone three hours behind UTC, no zone database needed
    EXPECT_EQ(SystemClock::LocalUtcOffsetNow(), -3 * 3600);
    setenv("TZ", "UTC0", 1);
    EXPECT_EQ(SystemClock::LocalUtcOffsetNow(), 0);
    saved ? setenv("TZ", savedTz.c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST(ManualClock, MovesOnlyWhenTold)
{
    engine::ManualClock clock(DateTime::FromLocal(2024, 1, 1, 18, 59, 58, -10'800));
    engine::Clock::SetCurrent(&clock);
    EXPECT_EQ(engine::Clock::Current().Now().ToLocalIso(), "2024-01-01T18:59:58");
    clock.AdvanceSeconds(6);
    EXPECT_EQ(engine::Clock::Current().Now().ToLocalIso(), "2024-01-01T19:00:04");
    clock.Set(DateTime::FromLocal(2030, 5, 5, 5, 5, 5, 0));
    EXPECT_EQ(engine::Clock::Current().Now().Year(), 2030);
    engine::Clock::SetCurrent(nullptr);
    EXPECT_NE(&engine::Clock::Current(), &clock);
}
