/*
 * Exercises a key-value store kept in an SQLite file, from plain round trips to recovery from a
 * damaged file. Most tests make a temporary folder, open a store on it and write. They then look
 * from outside, through a reopened store, a second connection or the raw bytes, to see what
 * reached the disk. Setters leave their changes in a pending transaction that ends with a commit
 * or with the store's destruction, so scopes and `reset()` calls here decide what has been saved.
 * Steps that edit the file by hand close the store first.
 */
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/Statement.h"
#include "engine/testing/HeadlessGame.h"
#include "tests/engine/store/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

using engine::PreferenceStore;
using zunko_test::ReadFile;
using zunko_test::TempFolder;
using zunko_test::WriteFile;

namespace
{
bool EndsWith(const std::string& text, const std::string& end)
{
    // The size test has to come first: for "a" and "-wal" the subtraction 1 - 4 would wrap around
    // to a huge position and `compare` would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

/// Database files (not their journals) whose names start with `prefix`.
std::vector<std::string> FilesIn(const std::string& folder, const std::string& prefix)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        const std::string name = entry.path().filename().string();
        // `rfind` with position 0 can match at the start of the name and nowhere else, so this is
        // a prefix test.
        if (name.rfind(prefix, 0) == 0 && !EndsWith(name, "-wal") && !EndsWith(name, "-shm"))
            names.push_back(name);
    }
    // A directory iterator promises no order; sorting makes the result the same on every run.
    std::sort(names.begin(), names.end());
    return names;
}

// Changes the database over a connection of its own, behind the store's back. The helper must
// return void because a failing ASSERT_ macro returns from it; the calling test then carries on.
void RunSql(const std::string& file, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}
} // namespace

TEST(PreferenceStore, RoundTripsEachKindAcrossReopening)
{
    TempFolder folder;
    const std::string textKey = "'); DROP TABLE prefs; --"; // a key is data, never SQL
    {
        // The inner block destroys this store before the second one opens, so the later reads come
        // from the file and not from this connection.
        PreferenceStore store(folder.Path());
        EXPECT_EQ(store.Path(), folder / "save.sqlite3");
        EXPECT_TRUE(store.LastRecoveryMessage().empty());
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        store.SetFloat("pi", 3.14159274f);
        // The smallest normal float would be lost if values went through text with a few decimals.
        // The checks below compare exactly, since a float widened to SQLite's double and back does
        // not change.
        store.SetFloat("tiny", -FLT_MIN);
        store.SetString("vazio", "");
        store.SetString(textKey, "O Zunko está com fome. Dê alimentos ao seu cãozinho!");
        // The explicit length of 3 keeps the zero byte; built from the literal alone, the string
        // would end after "a".
        store.SetString("nul", std::string("a\0b", 3));
        // The getters see the pending transaction's own changes.
        EXPECT_EQ(store.GetInt("max"), INT_MAX);
        store.Commit();
    }
    PreferenceStore store(folder.Path());
    EXPECT_EQ(store.GetInt("min"), INT_MIN);
    EXPECT_EQ(store.GetInt("max"), INT_MAX);
    EXPECT_EQ(store.GetFloat("pi"), 3.14159274f);
    EXPECT_EQ(store.GetFloat("tiny"), -FLT_MIN);
    // The default differs from the stored empty text, so a store that took empty for missing would
    // fail here.
    EXPECT_EQ(store.GetString("vazio", "padrão"), "");
    EXPECT_EQ(store.GetString(textKey), "O Zunko está com fome. Dê alimentos ao seu cãozinho!");
    EXPECT_EQ(store.GetString("nul"), std::string("a\0b", 3));

    EXPECT_FALSE(store.HasKey("ausente"));
    EXPECT_EQ(store.GetInt("ausente", 42), 42);
    EXPECT_EQ(store.GetFloat("ausente", 100.0f), 100.0f);
    EXPECT_EQ(store.GetString("ausente", "0"), "0");

    EXPECT_TRUE(store.HasKey("pi"));
    store.DeleteKey("pi");
    // Deleting a key that does not exist is accepted silently.
    store.DeleteKey("never-there");
    EXPECT_FALSE(store.HasKey("pi"));
    EXPECT_EQ(store.GetFloat("pi", -1.0f), -1.0f);
    EXPECT_TRUE(store.HasKey("vazio")) << "an empty text is still a key";
}

TEST(PreferenceStore, AKeyOfAnotherKindReadsAsTheDefaultWithOneWarning)
{
    TempFolder folder;
    PreferenceStore store(folder.Path());
    store.SetFloat("zunkopet_01_statussaude", 55.5f);
    store.SetString("zunkopet_01_timestamp", "638400000000000000");

    // Capture starts after the setup, so the count below covers just the mismatched reads.
    engine::LogCapture log;
    EXPECT_EQ(store.GetInt("zunkopet_01_statussaude", 100), 100);
    EXPECT_EQ(store.GetString("zunkopet_01_statussaude", "x"), "x");
    EXPECT_EQ(store.GetFloat("zunkopet_01_timestamp", 7.0f), 7.0f);
    // Three mismatched reads give two lines: the first key, asked for as an integer and as text,
    // warns once, and the timestamp key warns once. The warning is counted per key, not per kind
    // asked for.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("zunkopet_01_statussaude"));
    EXPECT_TRUE(log.Contains("guarda um número real, não um inteiro"));
    // Asked again every frame: no flood.
    for (int i = 0; i < 5; ++i)
        store.GetInt("zunkopet_01_statussaude", 100);
    EXPECT_EQ(log.Lines().size(), 2u);

    // The right getter still reads it, and a setter of another kind takes the key over.
    EXPECT_EQ(store.GetFloat("zunkopet_01_statussaude"), 55.5f);
    store.SetInt("zunkopet_01_statussaude", 3);
    EXPECT_EQ(store.GetInt("zunkopet_01_statussaude"), 3);
    // A key holds one kind at a time: after the integer took over, the float getter falls back to
    // its default instead of finding the old 55.5.
    EXPECT_EQ(store.GetFloat("zunkopet_01_statussaude", -1.0f), -1.0f);
}

TEST(PreferenceStore, OthersSeeAChangeOnlyOnceItIsCommitted)
{
    TempFolder folder;
    // Held in an optional so that `reset()` can destroy the store in the middle of the test.
    std::optional<PreferenceStore> game;
    game.emplace(folder.Path());
    game->Commit();
    // A second connection to the same database, which sees committed data alone. `OpenExisting`
    // takes the path of the file, whereas the constructor takes the folder.
    auto other = PreferenceStore::OpenExisting(game->Path());

    game->SetInt("zunkopet_01_moedas", 120);
    EXPECT_TRUE(game->HasPendingChanges());
    EXPECT_FALSE(other->HasKey("zunkopet_01_moedas"));
    {
        // Opening while another holds the write lock neither waits for it nor mistakes it for damage.
        PreferenceStore third(folder.Path());
        EXPECT_TRUE(third.LastRecoveryMessage().empty());
        EXPECT_FALSE(third.HasKey("zunkopet_01_moedas"));
    }
    game->Commit();
    EXPECT_FALSE(game->HasPendingChanges());
    EXPECT_EQ(other->GetInt("zunkopet_01_moedas"), 120);

    game->SetInt("zunkopet_01_moedas", 130);
    game.reset(); // closing commits what is pending
    // The other connection was open all along and picks up the new value without reopening.
    EXPECT_EQ(other->GetInt("zunkopet_01_moedas"), 130);
}

/// Saves when the game goes away, as the pet does.
class SalvaAoSair : public engine::Behaviour<SalvaAoSair>
{
public:
    // The handler is told of both pausing and resuming, so it writes only when `paused` is true.
    // It leaves the write pending, without a commit of its own. Pause writes 1 and quit writes 2,
    // so the final value tells which handler ran last.
    void OnApplicationPause(bool paused) override
    {
        if (paused)
            PreferenceStore::Current()->SetInt("zunkopet_01_saida", 1);
    }
    void OnApplicationQuit() override { PreferenceStore::Current()->SetInt("zunkopet_01_saida", 2); }
};

TEST(PreferenceStore, PauseAndQuitCommitAtFullSyncWhileTheFramesStayAtNormal)
{
    engine::testing::HeadlessGame game;
    game.Spawn<SalvaAoSair>();
    PreferenceStore& store = game.Store();
    std::vector<int> levels; // the level in effect for each commit that had something to write
    // The hook also runs for commits with nothing to write, so those are filtered out. In SQLite,
    // level 1 is NORMAL and level 2 is FULL, which syncs the log to disk at each commit.
    store.AddBeforeCommit(
        [&]
        {
            if (store.HasPendingChanges())
                levels.push_back(store.SynchronousLevel());
        });
    auto write = [&](int value) { store.SetInt("zunkopet_01_moedas", value); };
    write(1);
    game.Step();
    write(2); // pending when the pause begins: committed before the level changes
    game.Pause();
    game.Resume();
    // Resuming must bring the level back to normal; the fourth entry of the list, a 1, comes from
    // this write.
    write(3);
    game.Step();
    write(4);
    game.Quit();
    // Frame, what was pending at the pause, the pause's own save, frame, pending at quit, the quit's save.
    EXPECT_EQ(levels, (std::vector<int>{1, 1, 2, 1, 1, 2}));
    EXPECT_EQ(PreferenceStore::OpenExisting(store.Path())->GetInt("zunkopet_01_saida"), 2);
}

TEST(PreferenceStore, AProcessKilledOutrightKeepsWhatItCommitted)
{
    TempFolder folder;
    // The pipe lets the parent wait until the child has committed, so the kill cannot come too
    // early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        close(ready[0]);
        try
        {
            PreferenceStore store(folder.Path());
            store.SetInt("zunkopet_01_moedas", 120);
            store.SetString("zunkopet_01_timestamp", "5249219726854775807");
            store.Commit();
            store.SetInt("zunkopet_01_moedas", 999); // never committed
            store.SetInt("zunkopet_01_ambiente", 2);
            // The byte goes out after the two uncommitted writes, so the kill finds a transaction
            // open.
            if (write(ready[1], "x", 1) != 1)
                _exit(1);
            // The child must not leave this scope: the store's destructor would commit the 999 and
            // spoil the test.
            while (true)
                pause();
        }
        catch (...)
        {
            // An exception must not escape into the child's copy of the test runner, which would
            // go on to run further tests. `_exit` also skips the exit handlers copied from the
            // parent.
            _exit(1);
        }
    }
    // The parent drops its own copy of the write end; otherwise, if the child died early, `read`
    // would wait forever instead of returning 0.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the child failed before committing";
    close(ready[0]);
    // SIGKILL cannot be caught, so no destructor or handler in the child gets to tidy up.
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    PreferenceStore store(folder.Path());
    // A log left behind by a killed process is normal for SQLite and must not be taken for damage.
    EXPECT_TRUE(store.LastRecoveryMessage().empty());
    EXPECT_EQ(store.GetInt("zunkopet_01_moedas"), 120);
    EXPECT_EQ(store.GetString("zunkopet_01_timestamp"), "5249219726854775807");
    EXPECT_FALSE(store.HasKey("zunkopet_01_ambiente"));
}

TEST(PreferenceStore, ADamagedFileIsKeptAsideAndAFreshStoreStarts)
{
    // One way to spoil the file. `damage` receives the path the store will use, in an empty
    // folder, and creates the spoiled file there.
    struct Case
    {
        const char* what;
        std::function<void(const std::string&)> damage;
        // Set where the exact bytes are known beforehand, so that the file set aside can be
        // compared with them.
        std::optional<std::string> keptBytes;
    };
    const std::string garbage = "not a database at all \x01\x02\x03" + std::string(5000, '\x7f');
    const std::vector<Case> cases = {
        {"garbage bytes", [&](const std::string& file) { WriteFile(file, garbage); }, garbage},
        {"another program's database",
         [](const std::string& file) { RunSql(file, "CREATE TABLE contacts(name TEXT, phone TEXT)"); },
         std::nullopt},
        {"our file with a table of the wrong layout",
         [](const std::string& file)
         {
             {
                 // A temporary store creates a proper file. The braces close it before the file is
                 // edited, so no open connection holds or rewrites it.
                 PreferenceStore store(std::filesystem::path(file).parent_path().string());
             }
             // What results is a sound SQLite file; what is wrong is the columns of `prefs`.
             RunSql(file, "DROP TABLE prefs; CREATE TABLE prefs(key TEXT, value TEXT)");
         },
         std::nullopt},
        {"a header whose page size is impossible",
         [](const std::string& file)
         {
             {
                 PreferenceStore store(std::filesystem::path(file).parent_path().string());
                 store.SetString("a", std::string(20000, 'a'));
             }
             std::string bytes = ReadFile(file);
             // SQLite keeps the page size big-endian in bytes 16 and 17, so 4096, which is 0x10
             // 0x00, becomes 0x03 0x00, or 768.
             bytes[16] = 3; // page size 0x0300: not a power of two
             WriteFile(file, bytes);
         },
         std::nullopt},
        {"a page of the table overwritten",
         [](const std::string& file)
         {
             {
                 PreferenceStore store(std::filesystem::path(file).parent_path().string());
                 // Enough rows to spread the table over several pages, so that the fourth page
                 // exists and can be overwritten.
                 for (int i = 0; i < 2000; ++i)
                     store.SetInt("zunkopet_01_itemEstoque" + std::to_string(i), i);
             }
             std::string bytes = ReadFile(file);
             // Guards the writes below, which reach byte 3 * 4096 + 63 = 12351.
             ASSERT_GT(bytes.size(), 5u * 4096);
             // The start of the fourth page, where a table page keeps its header. The first page,
             // with the file header and the schema, stays intact, so the fault shows only when the
             // table's pages are read.
             for (std::size_t i = 3 * 4096; i < 3 * 4096 + 64; ++i)
                 bytes[i] = '\x5a';
             WriteFile(file, bytes);
         },
         std::nullopt},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string file = folder / "save.sqlite3";
        c.damage(file);

        // Must exist before the store, because recovery and its log line happen in the
        // constructor.
        engine::LogCapture log;
        PreferenceStore store(folder.Path());
        EXPECT_EQ(store.LastRecoveryMessage(),
                  "O jogo salvo estava danificado e foi guardado à parte; um jogo novo foi começado.");
        EXPECT_TRUE(log.Contains("não pôde ser lido")) << (log.Lines().empty() ? "" : log.Lines()[0]);
        const auto aside = FilesIn(folder.Path(), "save.sqlite3.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(folder / aside[0], store.SetAsidePath());
        EXPECT_TRUE(log.Contains(aside[0]));
        if (c.keptBytes)
        {
            EXPECT_EQ(ReadFile(store.SetAsidePath()), *c.keptBytes);
        }

        // Recovery has to leave a store that works, not just one that opened.
        store.SetInt("zunkopet_01_moedas", 5);
        store.Commit();
        EXPECT_EQ(store.GetInt("zunkopet_01_moedas"), 5);
    }
}

TEST(PreferenceStore, ASecondDamagedFileNeverReplacesTheFirst)
{
    TempFolder folder;
    const std::string file = folder / "save.sqlite3";
    WriteFile(file, std::string(3000, 'A'));
    WriteFile(file + "-wal", std::string(100, 'W')); // a log left beside it must go with it
    std::string first;
    {
        PreferenceStore store(folder.Path());
        first = store.SetAsidePath();
    }
    // The log keeps its "-wal" suffix behind the new name, which is how SQLite finds the log
    // belonging to a database.
    EXPECT_EQ(ReadFile(first + "-wal"), std::string(100, 'W'));
    // Most likely within the same second, so the same time stamp.
    WriteFile(file, std::string(3000, 'B'));
    // Files left by the fresh store opened above would otherwise be paired with the new garbage.
    std::remove((file + "-wal").c_str());
    std::remove((file + "-shm").c_str());
    PreferenceStore store(folder.Path());
    ASSERT_FALSE(store.SetAsidePath().empty());
    // A name made from the time stamp alone could repeat here, and the rename would then replace
    // the first copy.
    EXPECT_NE(store.SetAsidePath(), first);
    EXPECT_EQ(ReadFile(first), std::string(3000, 'A'));
    EXPECT_EQ(ReadFile(store.SetAsidePath()), std::string(3000, 'B'));
}

TEST(PreferenceStore, OpenExistingNeverRepairsOrCreates)
{
    TempFolder folder;
    EXPECT_THROW(PreferenceStore::OpenExisting(folder / "save.sqlite3"), engine::Error);
    // A plain `sqlite3_open` can create a missing file, so the absence is checked as well as the
    // exception.
    EXPECT_FALSE(std::filesystem::exists(folder / "save.sqlite3"));
    WriteFile(folder / "save.sqlite3", "garbage garbage garbage");
    EXPECT_THROW(PreferenceStore::OpenExisting(folder / "save.sqlite3"), engine::Error);
    EXPECT_EQ(FilesIn(folder.Path(), "save.sqlite3.damaged").size(), 0u);
}

TEST(PreferenceStore, DefaultDataDirFollowsTheXdgRule)
{
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copies are taken because `setenv` may invalidate what `getenv` returned. The old pointers
    // serve below just to tell a variable that was unset from one that was empty.
    const std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";
    struct Case
    {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An absolute XDG_DATA_HOME wins. A relative one is ignored, as the XDG rule demands, and then
    // counts the same as an unset one: the folder comes from HOME.
    for (auto [x, h, expected] : {Case{"/data/x", "/home/ana", "/data/x/zunkopet"},
                                  Case{"relative/x", "/home/ana", "/home/ana/.local/share/zunkopet"},
                                  Case{nullptr, "/home/ana", "/home/ana/.local/share/zunkopet"}})
    {
        x ? setenv("XDG_DATA_HOME", x, 1) : unsetenv("XDG_DATA_HOME");
        setenv("HOME", h, 1);
        EXPECT_EQ(PreferenceStore::DefaultDataDir("zunkopet"), expected) << (x ? x : "(unset)");
    }
    // The environment belongs to the whole process, so later tests would inherit these values if
    // they were not put back.
    savedXdg ? setenv("XDG_DATA_HOME", xdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    savedHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
}

TEST(PreferenceStore, ServicesShareTheConnectionAndItsTransaction)
{
    TempFolder folder;
    PreferenceStore store(folder.Path());
    store.Commit();
    int hookCalls = 0;
    const int hook = store.AddBeforeCommit([&] { ++hookCalls; });

    engine::Statement insert(store, "INSERT INTO reminders(id, at_local) VALUES(?1, ?2)");
    insert.BindInt(1, 7).BindText(2, "2024-05-01T08:00:00");
    // `Step` returns true when there is a row to read; an INSERT yields none, so false means
    // success here.
    EXPECT_FALSE(insert.Step());
    EXPECT_EQ(insert.Changes(), 1);
    EXPECT_TRUE(store.HasPendingChanges()) << "a write joins the pending transaction";
    store.Commit();
    EXPECT_EQ(hookCalls, 1);
    store.RemoveBeforeCommit(hook);
    store.Commit();
    EXPECT_EQ(hookCalls, 1);

    engine::Statement select(store, "SELECT at_local FROM reminders WHERE id = ?1");
    select.BindInt(1, 7);
    ASSERT_TRUE(select.Step());
    // Columns count from 0, while the bound parameters above count from 1.
    EXPECT_EQ(select.ColumnText(0), "2024-05-01T08:00:00");
    // Bad SQL is reported when the statement is built, before any `Step`.
    EXPECT_THROW(engine::Statement(store, "SELECT nothing FROM nowhere"), engine::Error);
}
