/*
 * Tests reminders from scheduling to hand-over, with a real preference store in a temporary folder
 * as the only link between the game and its companion. A reminder goes in through `Schedule`, is
 * listed by `Pending`, and leaves by `Cancel` or by a `Claim` from whichever side shows it. Two
 * stores opened on one file play the two processes, so a change has to be committed before the
 * other side sees it. The last test starts a real child process, a shell script in the companion's
 * place. A manual clock fixes the time and zone throughout.
 */
#include "engine/core/Log.h"
#include "engine/platform/ManualClock.h"
#include "engine/platform/Notifications.h"
#include "engine/store/PreferenceStore.h"
#include "tests/engine/store/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using engine::DateTime;
using engine::Notification;
using engine::NotificationService;
using engine::PreferenceStore;
using zunko_test::ReadFile;
using zunko_test::TempFolder;
using zunko_test::WriteFile;

namespace
{
const int Brasilia = -3 * 3600;

/// Reminders are read back in the clock's zone.
struct BrasiliaClock
{
    engine::ManualClock clock{DateTime::FromLocal(2024, 6, 10, 15, 0, 0, Brasilia)};
    BrasiliaClock() { engine::Clock::SetCurrent(&clock); }
    ~BrasiliaClock() { engine::Clock::SetCurrent(nullptr); }
};

// Leaves `badge` and `userData` at their defaults; a test that needs them sets them afterwards.
Notification Reminder(int id, DateTime at, std::string title, std::string body)
{
    Notification n;
    n.id = id;
    n.atLocal = at;
    n.title = std::move(title);
    n.body = std::move(body);
    n.profile = "zunkopet";
    return n;
}

// Compares the local time and the offset separately, because the same local time in another zone
// is another instant. `stored` is left out: a reminder built by hand was not read from a row.
void ExpectSame(const Notification& a, const Notification& b)
{
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.atLocal.ToLocalIso(), b.atLocal.ToLocalIso());
    EXPECT_EQ(a.atLocal.utcOffsetSeconds, b.atLocal.utcOffsetSeconds);
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.body, b.body);
    EXPECT_EQ(a.userData, b.userData);
    EXPECT_EQ(a.profile, b.profile);
    EXPECT_EQ(a.badge, b.badge);
}

bool WaitForFile(const std::string& file)
{
    // Polls for a detached process's output; the bound is generous, not a speed goal.
    for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return std::filesystem::exists(file);
}
} // namespace

TEST(Notifications, ScheduleReplacesTheSameIdAndCancelRemovesIt)
{
    BrasiliaClock zone;
    TempFolder folder;
    PreferenceStore store(folder.Path());
    NotificationService service(store);
    service.Initialise(false, 0, false);
    EXPECT_TRUE(service.IsInitialised());
    EXPECT_FALSE(service.HandlesReceivedInGame());
    EXPECT_EQ(service.StartId(), 0);
    EXPECT_FALSE(service.AutoIncrementId());

    const DateTime tomorrow = DateTime::FromLocal(2024, 6, 11, 8, 0, 0, Brasilia);
    EXPECT_EQ(service.Schedule(Reminder(2, tomorrow, "O Zunko está sentindo a sua falta.",
                                        "É hora de cuidar do seu cãozinho!!!!!")),
              2);
    service.Schedule(Reminder(1, tomorrow.AddDays(1), "O Zunko está com fome.", "Alimente o Zunko!!!"));
    // Pause then quit: the same id again, at another time and with another text.
    const Notification replacement = Reminder(1, DateTime::FromLocal(2024, 6, 10, 23, 32, 5, Brasilia),
                                              "Seu cãozinho está faminto.", "Alimente o Zunko!!!");
    // Id 1 was due on 12 June and now falls on the evening of 10 June, before id 2 on the 11th. It
    // must therefore move to the front of the list as well as change its text.
    service.Schedule(replacement);

    auto pending = service.Pending();
    ASSERT_EQ(pending.size(), 2u);
    ExpectSame(pending[0], replacement); // earliest first
    EXPECT_EQ(pending[1].id, 2);

    service.Cancel(1);
    service.Cancel(3); // not pending: nothing happens
    // `pending` is a copy taken before the cancel, so it has to be read again.
    pending = service.Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].id, 2);
}

TEST(Notifications, PendingRemindersSurviveReopeningTheStore)
{
    BrasiliaClock zone;
    TempFolder folder;
    // Fills every field that `ExpectSame` compares, so a column lost on the way to disk shows up.
    Notification full = Reminder(3, DateTime::FromLocal(2024, 6, 12, 8, 0, 0, Brasilia),
                                 "O Zunko quer brincar com você.", "É hora de jogar com o seu cãozinho!!!!!");
    full.userData = "{\"origem\":\"status\"}";
    full.badge = 4;
    {
        PreferenceStore store(folder.Path());
        NotificationService service(store);
        service.Schedule(full);
        // Not committed by hand: closing commits, as quitting does.
    }
    PreferenceStore store(folder.Path());
    NotificationService service(store);
    const auto pending = service.Pending();
    ASSERT_EQ(pending.size(), 1u);
    ExpectSame(pending[0], full);
}

TEST(Notifications, AClaimFailsOnceTheReminderWasCancelledOrReplaced)
{
    BrasiliaClock zone;
    TempFolder folder;
    PreferenceStore game(folder.Path());
    NotificationService gameService(game);
    const Notification first = Reminder(1, DateTime::FromLocal(2024, 6, 10, 16, 0, 0, Brasilia), "a", "b");
    gameService.Schedule(first);
    // Without this commit the companion's own connection would not see the row.
    game.Commit();

    auto companion = PreferenceStore::OpenExisting(game.Path());
    NotificationService companionService(*companion);
    const Notification seen = companionService.Pending().at(0);

    // The game comes back and schedules id 1 anew before the companion shows what it saw.
    gameService.Schedule(Reminder(1, first.atLocal.AddDays(1), "a", "b"));
    game.Commit();
    EXPECT_FALSE(companionService.Claim(seen));
    EXPECT_EQ(gameService.Pending().size(), 1u);

    const Notification current = companionService.Pending().at(0);
    EXPECT_TRUE(companionService.Claim(current));
    EXPECT_FALSE(companion->HasPendingChanges()) << "a claim is committed at once";
    // The game's connection sees the row gone because the claim was committed on the other one.
    EXPECT_TRUE(gameService.Pending().empty());
}

TEST(Notifications, RowsWhoseValuesDoNotReadBackTheSameAreClaimedOnce)
{
    BrasiliaClock zone;
    TempFolder folder;
    PreferenceStore game(folder.Path());
    // Raw SQL gets past `Schedule` and stores values the C++ types cannot hold: text as a badge, a
    // badge of 2^40, a blob as the body with a null `user_data`, and an id of 2^40 + 1, which cut
    // to 32 bits would be 1 and clash with the first row.
    game.Exec("INSERT INTO reminders(id, at_local, title, body, profile, badge, user_data) VALUES "
              "(1, '2024-06-10T14:00:00', 'a', 'b', 'zunkopet', 'muitos', ''), "
              "(2, '2024-06-10T14:00:00', 'a', 'b', 'zunkopet', 1099511627776, ''), "
              "(3, '2024-06-10T14:00:00', 'a', X'6F69', 'zunkopet', -1, NULL), "
              "(1099511627777, '2024-06-10T14:00:00', 'a', 'b', 'zunkopet', -1, '')");
    game.Commit();
    auto companion = PreferenceStore::OpenExisting(game.Path());
    NotificationService service(*companion);
    const auto pending = service.Pending();
    ASSERT_EQ(pending.size(), 4u);
    for (const auto& reminder : pending)
    {
        // A claim that looked for the converted values would miss these rows: the first reads back
        // as badge -1, while its column holds `muitos`. It would stay pending for good.
        EXPECT_TRUE(service.Claim(reminder)) << reminder.stored;
        EXPECT_FALSE(service.Claim(reminder)) << "only once";
    }
    EXPECT_EQ(pending[0].badge, -1) << "a badge that is not a small number shows none";
    EXPECT_EQ(pending[2].body, "oi");
    EXPECT_TRUE(service.Pending().empty());
}

TEST(Notifications, AutomaticIdsCountUpFromTheStartId)
{
    BrasiliaClock zone;
    TempFolder folder;
    PreferenceStore store(folder.Path());
    NotificationService service(store);
    // Scheduled before automatic ids are switched on, so it keeps its own id, 12.
    service.Schedule(Reminder(12, zone.clock.Now(), "x", "y"));
    service.Initialise(true, 10, true);
    EXPECT_TRUE(service.HandlesReceivedInGame());
    // The id passed in, 1, is ignored. Counting would begin at 10, but 12 is pending, so the next
    // id is 13 even though 10 and 11 are free.
    EXPECT_EQ(service.Schedule(Reminder(1, zone.clock.Now(), "x", "y")), 13) << "pending ids are not reused";
    EXPECT_EQ(service.Schedule(Reminder(1, zone.clock.Now(), "x", "y")), 14);
    EXPECT_EQ(service.Pending().size(), 3u);
}

TEST(Notifications, TheCompanionStartsDetachedOnlyWhenNeededAndNotTwice)
{
    BrasiliaClock zone;
    TempFolder folder;
    PreferenceStore store(folder.Path());
    NotificationService service(store);
    service.SetAssetDir(folder / "assets");

    // Stands in for zunkopet-lembretes: writes down its arguments and its session.
    const std::string out = folder / "companion.out";
    const std::string program = folder / "fake-lembretes";
    // The script writes one argument per line, then its session id (field 6 of `stat`), then where
    // its output and error streams lead. The streams are read first, since the redirection to the
    // file would change the answer. Writing to a `.tmp` name and renaming means that `WaitForFile`
    // cannot find a half-written file.
    WriteFile(
        program,
        "#!/bin/sh\nstreams=$(readlink /proc/$$/fd/1 /proc/$$/fd/2)\n{ for a in \"$@\"; do echo \"$a\"; "
        "done; cut -d' ' -f6 /proc/$$/stat; echo \"$streams\"; } > '" +
            out + ".tmp' && mv '" + out + ".tmp' '" + out + "'\n");
    chmod(program.c_str(), 0755);
    service.SetCompanionPath(program);

    EXPECT_FALSE(service.LaunchCompanion()) << "nothing is pending";
    service.Schedule(Reminder(1, zone.clock.Now().AddSeconds(60), "a", "b"));

    // A companion that already watches this file holds its lock.
    const int lock =
        open(NotificationService::CompanionLockPath(store.Path()).c_str(), O_RDWR | O_CREAT, 0600);
    // `flock` belongs to the open file, not to the process, so this lock blocks another `open` of
    // the same path even from within this test.
    ASSERT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(service.LaunchCompanion());
    // Closing the only descriptor releases the lock, which clears the way for the launch below.
    close(lock);
    // Holds although the launch above was refused: the commit comes before the lock is tried.
    EXPECT_FALSE(store.HasPendingChanges()) << "the reminders are committed before the companion looks";

    ASSERT_TRUE(service.LaunchCompanion());
    ASSERT_TRUE(WaitForFile(out));
    const std::string expected = "--db\n" + store.Path() + "\n--assets\n" + folder / "assets" + "\n";
    const std::string written = ReadFile(out);
    // Must match before the next line, which parses the session number from whatever follows this
    // prefix.
    ASSERT_EQ(written.substr(0, expected.size()), expected);
    EXPECT_NE(std::stol(written.substr(expected.size())), static_cast<long>(getsid(0)))
        << "the companion has a session of its own";
    // The game's own output is not held open: `zunkopet | cat` ends with the game.
    EXPECT_NE(written.find("\n/dev/null\n/dev/null\n"), std::string::npos) << written;

    engine::LogCapture log;
    // A reminder is still pending and the script never takes the lock, so the missing program is
    // the only reason left to refuse.
    service.SetCompanionPath(folder / "missing");
    EXPECT_FALSE(service.LaunchCompanion());
    EXPECT_TRUE(log.Contains("não pode ser executado"));
}
