// The save under ordinary bad conditions: files it may not write, a full disk, a held lock, layouts that
// only look right. A file is set aside only when its own bytes are wrong; anything else leaves it alone.
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "tests/engine/store/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using engine::PreferenceStore;
using zunko_test::ReadFile;
using zunko_test::TempFolder;
using zunko_test::WriteFile;

namespace
{
namespace fs = std::filesystem;
// Serves as both user and group id, for the child that gives up root and for the files handed to
// it.
constexpr uid_t Nobody = 65534;

/// A healthy save with 4242 coins, closed.
void SaveWithCoins(const std::string& folder, int coins = 4242)
{
    // There is no explicit commit: the store's destructor commits the coins and closes the file on
    // return.
    PreferenceStore store(folder);
    store.SetInt("zunkopet_01_moedas", coins);
}

// Works over its own connection, after `SaveWithCoins` has closed its store, so the schema can be
// altered without the store noticing.
void RunSql(const std::string& file, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

/// Runs `check` in a child process as an unprivileged user (root ignores file modes); the child reports
/// a failure as text. Empty when it passed.
std::string InChild(const std::function<std::string()>& check, bool asPlayer)
{
    int channel[2];
    if (pipe(channel) != 0)
        return "pipe failed";
    // User ids, resource limits and signal settings belong to the whole process, so checks that
    // change them run in a child and leave the test runner as it was.
    const pid_t child = fork();
    if (child == 0)
    {
        close(channel[0]);
        std::string result;
        // The order matters: once `setuid` has given up root, the process may no longer change its
        // groups. When the tests do not run as root there is nothing to drop and the check runs as
        // it is.
        if (asPlayer && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0))
            result = "could not drop privileges";
        else
        {
            try
            {
                result = check();
            }
            catch (const std::exception& e)
            {
                // An exception cannot cross to the parent, so it travels as text like any other
                // failure.
                result = std::string("threw: ") + e.what();
            }
        }
        if (!result.empty() && write(channel[1], result.data(), result.size()) < 0)
            _exit(2);
        // `_exit` skips the destructors of objects copied from the parent. A normal return would
        // let the child's TempFolder delete the folder the parent is about to examine.
        _exit(0);
    }
    // The read loop ends when no write end is open any more, so the parent has to close its own.
    close(channel[1]);
    std::string result;
    char buffer[512];
    ssize_t n;
    // Reading comes before `waitpid`: a child whose report overfilled the pipe would block in
    // `write` while the parent waited for it to end.
    while ((n = read(channel[0], buffer, sizeof buffer)) > 0)
        result.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A crash may leave no text at all; the suffix keeps the result from being empty and counting
    // as a pass.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        result += " (child ended abnormally)";
    return result;
}

std::string AsPlayer(const std::function<std::string()>& check)
{
    return InChild(check, true);
}

void GiveTo(const std::string& path, uid_t owner, mode_t mode)
{
    // Changing the owner takes root. Without it the file already belongs to the user running the
    // tests, and the mode alone is set.
    if (geteuid() == 0)
    {
        ASSERT_EQ(chown(path.c_str(), owner, owner), 0);
    }
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
}

// Unlike a search by prefix, this lists journals too, so a comparison before and after shows any
// file added, renamed or removed.
std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

/// What a store that cannot write must look like: the file untouched, a message that does not call it
/// damaged, and `coins` read from the copy in memory (-1: a new game).
std::string ExpectNotSaving(PreferenceStore& store, int coins)
{
    // The first broken expectation is returned as text instead of using gtest's macros, because
    // this mostly runs in a child whose recorded failures would never reach the parent.
    if (store.IsSaving())
        return "the store claims to save";
    if (!store.SetAsidePath().empty() || !store.LastRecoveryMessage().empty())
        return "the file was set aside";
    const std::string& message = store.NotSavingMessage();
    if (message.find("não vai ser salvo") == std::string::npos ||
        message.find("danificado") != std::string::npos)
        return "unexpected message: " + message;
    // The default of -1 tells a missing key from a stored amount. Passing a negative `coins` turns
    // the check round: the key must then be absent.
    if (coins >= 0 && store.GetInt("zunkopet_01_moedas", -1) != coins)
        return "the saved coins were not read: " + std::to_string(store.GetInt("zunkopet_01_moedas", -1));
    if (coins < 0 && store.HasKey("zunkopet_01_moedas"))
        return "a new game was expected";
    // It plays on: writes and commits work, in memory.
    store.SetInt("zunkopet_01_moedas", 1);
    if (!store.Commit())
        return "a commit in memory failed";
    return "";
}
} // namespace

TEST(SaveConditions, AFileThePlayerMayNotWriteIsPlayedFromACopyAndLeftAlone)
{
    struct Case
    {
        const char* what;
        mode_t fileMode;
        mode_t folderMode;
        int coins; // read from the copy; -1 when it cannot even be read
    };
    const Case cases[] = {
        {"read-only file", 0444, 0755, 4242},
        {"read-only folder", 0644, 0555, 4242},
        {"file of another user, unreadable", 0600, 0755, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        SaveWithCoins(folder.Path());
        const std::string file = folder / "save.sqlite3";
        // Both snapshots are taken after the save was closed, so they describe a file at rest, and
        // before any owner or mode changes.
        const std::string before = ReadFile(file);
        const auto entries = Entries(folder.Path());
        const bool othersFile = c.coins < 0;
        // In the first two cases the player owns the file and folder, so the mode bits alone
        // refuse the write. In the third, root owns them.
        GiveTo(file, othersFile ? 0 : Nobody, c.fileMode);
        GiveTo(folder.Path(), othersFile ? 0 : Nobody, c.folderMode);
        // With write access to the folder the player could rename the save or add files beside it,
        // so the entries compared below show that the store did neither.
        if (othersFile)
            GiveTo(folder.Path(), 0, 0777); // the player may write the folder, not the file
        const int coins = c.coins;
        EXPECT_EQ(AsPlayer(
                      [&]
                      {
                          engine::LogCapture log;
                          PreferenceStore store(folder.Path());
                          std::string problem = ExpectNotSaving(store, coins);
                          if (problem.empty() && !log.Contains("ficou intocado"))
                              problem = "the log does not say the file was left alone";
                          return problem;
                      }),
                  "");
        // Access is restored before the comparisons, and also so that the folder can be emptied
        // when the test ends.
        GiveTo(folder.Path(), 0, 0755);
        EXPECT_EQ(ReadFile(file), before);
        EXPECT_EQ(Entries(folder.Path()), entries) << "nothing renamed, nothing added";
        GiveTo(file, 0, 0644);
        // Once the obstacle is gone the same file saves again and still holds its coins, including
        // in the case where they could not be read.
        PreferenceStore again(folder.Path());
        EXPECT_TRUE(again.IsSaving());
        EXPECT_EQ(again.GetInt("zunkopet_01_moedas"), 4242);
    }
}

TEST(SaveConditions, ADataFolderThatIsAFileStartsAnUnsavedGame)
{
    TempFolder folder;
    WriteFile(folder / "pasta", "not a folder");
    // The path given as the data folder is a regular file, so nothing can be created under it and
    // there is no earlier save to read.
    PreferenceStore store(folder / "pasta");
    EXPECT_EQ(ExpectNotSaving(store, -1), "");
    EXPECT_EQ(ReadFile(folder / "pasta"), "not a folder");
}

TEST(SaveConditions, AFullDiskAtOpeningKeepsTheSave)
{
    // No file may grow (the limit a full disk sets): the log beside the file cannot be made.
    TempFolder folder;
    SaveWithCoins(folder.Path());
    const std::string file = folder / "save.sqlite3";
    const std::string before = ReadFile(file);
    // The child still gets its report out, because the file size limit does not apply to pipes.
    EXPECT_EQ(InChild(
                  [&]
                  {
                      // Growing a file past the limit raises SIGXFSZ, which kills the process by
                      // default. When it is ignored, the write fails with an error that the store
                      // can handle.
                      signal(SIGXFSZ, SIG_IGN);
                      // Both the soft and the hard limit are 0; this child never needs to lift
                      // them again.
                      rlimit none{0, 0};
                      setrlimit(RLIMIT_FSIZE, &none);
                      PreferenceStore store(folder.Path());
                      return ExpectNotSaving(store, 4242);
                  },
                  false),
              "");
    EXPECT_EQ(ReadFile(file), before);
    // Opened in the parent, where the limit was never set, so this shows what the child left on
    // disk.
    PreferenceStore again(folder.Path());
    EXPECT_TRUE(again.SetAsidePath().empty());
    EXPECT_EQ(again.GetInt("zunkopet_01_moedas"), 4242);
}

TEST(SaveConditions, LayoutsThatOnlyLookRightAreDamaged)
{
    struct Case
    {
        const char* what;
        const char* sql;
    };
    // Each script leaves a sound SQLite file, so its layout alone gives it away. The view is the
    // subtlest: it offers the expected column names, taken from a well-formed table, but is not
    // itself a table.
    const Case cases[] = {
        {"prefs with other types and no primary key",
         "DROP TABLE prefs; CREATE TABLE prefs(key BLOB, kind TEXT, value)"},
        {"prefs missing", "DROP TABLE prefs"},
        {"a view named prefs",
         "DROP TABLE prefs; CREATE TABLE p2(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value); CREATE VIEW "
         "prefs AS SELECT * FROM p2"},
        {"reminders without its key",
         "DROP TABLE reminders; CREATE TABLE reminders(id INTEGER, at_local TEXT "
         "NOT NULL, title TEXT, body TEXT, profile TEXT, badge INTEGER, user_data "
         "TEXT)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        SaveWithCoins(folder.Path(), 777);
        RunSql(folder / "save.sqlite3", c.sql);
        engine::LogCapture log;
        PreferenceStore store(folder.Path());
        EXPECT_FALSE(store.SetAsidePath().empty());
        // Here the store does save, unlike one that met a file it may not write: the bad file has
        // moved away and a new one stands in its place.
        EXPECT_TRUE(store.IsSaving());
        EXPECT_FALSE(store.HasKey("zunkopet_01_moedas"));
        EXPECT_TRUE(log.Contains("não pôde ser lido"));
        // The new store is whole: a write and a read round-trip.
        store.SetInt("k", 3);
        EXPECT_TRUE(store.Commit());
        EXPECT_EQ(store.GetInt("k"), 3);
    }
}

TEST(SaveConditions, WritesTogetherLandAllOrNothing)
{
    TempFolder folder;
    PreferenceStore store(folder.Path());
    store.SetInt("moedas", 100);
    // Sets a committed starting point of 100 for the rollback to return to.
    store.Commit();
    // An exception inside `Together` undoes the writes made in it and is then passed on. Coins set
    // to 90 go back to 100, and the stock key written after them disappears.
    EXPECT_THROW(store.Together(
                     [&]
                     {
                         store.SetInt("moedas", 90);
                         store.SetInt("estoque", 1);
                         throw engine::Error("falhou no meio");
                     }),
                 engine::Error);
    EXPECT_EQ(store.GetInt("moedas"), 100);
    EXPECT_FALSE(store.HasKey("estoque"));
    // Without an exception the write is kept, and it goes out with the commit that follows.
    store.Together([&] { store.SetInt("moedas", 90); });
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.GetInt("moedas"), 90);
}

TEST(SaveConditions, AFailedCommitRollsEverythingBackAndTellsTheGame)
{
    TempFolder folder;
    SaveWithCoins(folder.Path(), 176);
    EXPECT_EQ(InChild(
                  [&]() -> std::string
                  {
                      PreferenceStore store(folder.Path());
                      int reloads = 0;
                      // Called after a rollback, when values the game holds in memory no longer
                      // match the store and have to be read again.
                      store.AddAfterRollback([&] { ++reloads; });
                      // A purchase: 6 of the 176 coins are spent for one item. Both writes are
                      // pending when the disk fills up.
                      store.Together(
                          [&]
                          {
                              store.SetInt("zunkopet_01_moedas", 170);
                              store.SetInt("zunkopet_01_itemEstoqueSAUDE_P", 1);
                          });
                      // The disk fills before the end of the frame.
                      signal(SIGXFSZ, SIG_IGN);
                      // Only the soft limit drops to 0. The hard limit stays unlimited, otherwise
                      // an unprivileged child could not raise the soft one again below.
                      rlimit none{0, RLIM_INFINITY};
                      setrlimit(RLIMIT_FSIZE, &none);
                      // A failed commit is reported by the return value, not by an exception.
                      if (store.Commit())
                          return "the commit succeeded on a full disk";
                      rlimit back{RLIM_INFINITY, RLIM_INFINITY};
                      setrlimit(RLIMIT_FSIZE, &back);
                      if (reloads != 1 || store.FailedSaves() != 1)
                          return "the game was not told";
                      // Both halves must be gone: the coins are back at 176 and the item does not
                      // exist.
                      if (store.GetInt("zunkopet_01_moedas") != 176 ||
                          store.HasKey("zunkopet_01_itemEstoqueSAUDE_P"))
                          return "the store kept half a purchase";
                      // One failure must not disable the store: the same connection takes a new
                      // transaction once writing is possible.
                      store.SetInt("zunkopet_01_moedas", 150);
                      if (!store.Commit())
                          return "the store did not recover once space was back";
                      return "";
                  },
                  false),
              "");
    // Read back from the file by another process: 150 comes from the last commit, and nothing of
    // the failed purchase got through.
    PreferenceStore store(folder.Path());
    EXPECT_EQ(store.GetInt("zunkopet_01_moedas"), 150);
    EXPECT_FALSE(store.HasKey("zunkopet_01_itemEstoqueSAUDE_P"));
}

TEST(SaveConditions, AWriteRefusedByAHeldLockChangesNothingAndIsCounted)
{
    TempFolder folder;
    SaveWithCoins(folder.Path(), 16);
    PreferenceStore store(folder.Path());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "save.sqlite3").c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once instead of at the first write, so the store
    // finds it held although this connection changes nothing.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_THROW(store.Together([&] { store.SetInt("zunkopet_01_moedas", 0); }), engine::Error);
    // The refused write counts as a failed save even though no commit was attempted.
    EXPECT_EQ(store.FailedSaves(), 1);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(store.GetInt("zunkopet_01_moedas"), 16);
    // The refusal must not leave a half-begun transaction, which would be taken for unsaved
    // changes.
    EXPECT_FALSE(store.HasPendingChanges());
}
