/*
 * Keeps typed preferences in an SQLite file and decides at opening whether that file can be used,
 * must be moved aside or can be played just as a copy in memory. The main constructor runs
 * OpenAndCheck, which relies on Check for the contents, then prepares the three statements that
 * the getters and setters share. Writes gather in one transaction, which BeginWrite opens on
 * demand and Commit ends. When a commit fails, the changes are rolled back and the afterRollback
 * hooks let the game reload. If saving is impossible, PlayWithoutSaving puts a memory database
 * behind the same methods.
 */
#include "engine/store/PreferenceStore.h"

#include "engine/core/DateTime.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/store/Statement.h"

#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace engine
{
namespace
{
namespace fs = std::filesystem;

// A borrowed pointer without a lock. The destructor clears it when it still names the store being
// destroyed.
PreferenceStore* current = nullptr;

/// "ZUNK": marks the file as ours.
constexpr int ApplicationId = 0x5A554E4B;
/// Bumped with every change of the tables below (and of docs/save-format.md).
constexpr int SchemaVersion = 1;

/// One column as pragma_table_info describes it: the layout check compares all of it, not only names.
struct Column
{
    // Compared with its exact case, although ColumnsOf looks up the table itself without regard to
    // case.
    std::string name;
    // In capitals, because ColumnsOf passes the declared type through Upper. It is empty for a
    // column declared without a type, such as value in prefs.
    std::string type;
    // Reflects a written NOT NULL only. SQLite does not derive it from PRIMARY KEY, so key in
    // prefs is false here.
    bool notNull;
    // Position within the primary key counted from 1, or 0 for a column outside it.
    int primaryKey;
    bool operator==(const Column&) const = default;
};

// Ties the statement that creates a table to the columns it must yield. Both have to change
// together, or a file made by this program would fail its own check at the next opening. The
// columns stand in declared order, since they are compared position by position.
struct Table
{
    const char* name;
    const char* create;
    std::vector<Column> columns;
};

// Every table of the file, including those the clock and the notifications keep, so that one check at
// opening decides whether the whole file is usable.
const std::vector<Table>& Tables()
{
    static const std::vector<Table> tables = {
        {"prefs",
         "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)",
         {{"key", "TEXT", false, 1}, {"kind", "INTEGER", true, 0}, {"value", "", false, 0}}},
        {"reminders",
         "CREATE TABLE IF NOT EXISTS reminders(id INTEGER PRIMARY KEY, at_local TEXT NOT NULL, title TEXT, "
         "body TEXT, profile TEXT, badge INTEGER, user_data TEXT)",
         {{"id", "INTEGER", false, 1},
          {"at_local", "TEXT", true, 0},
          {"title", "TEXT", false, 0},
          {"body", "TEXT", false, 0},
          {"profile", "TEXT", false, 0},
          {"badge", "INTEGER", false, 0},
          {"user_data", "TEXT", false, 0}}},
        {"clock_anchor",
         "CREATE TABLE IF NOT EXISTS clock_anchor(id INTEGER PRIMARY KEY CHECK (id = 1), boot_id TEXT NOT "
         "NULL, "
         "boot_ticks INTEGER NOT NULL, wall_utc_ticks INTEGER NOT NULL, last_given_utc_ticks INTEGER NOT "
         "NULL)",
         {{"id", "INTEGER", false, 1},
          {"boot_id", "TEXT", true, 0},
          {"boot_ticks", "INTEGER", true, 0},
          {"wall_utc_ticks", "INTEGER", true, 0},
          {"last_given_utc_ticks", "INTEGER", true, 0}}},
    };
    return tables;
}

/// A failure that says nothing about the file itself: retrying later may work, so it is never set aside.
bool IsTransient(int rc)
{
    // Extended result codes keep the primary code in their low byte. SQLITE_BUSY_SNAPSHOT is 517,
    // or 0x205, and the mask leaves 5, which is SQLITE_BUSY.
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM ||
           primary == SQLITE_INTERRUPT;
}

/// Runs `sql` and hands every row's first column (as text) to `row`.
int Query(sqlite3* db, const char* sql, std::vector<std::string>& rows)
{
    sqlite3_stmt* statement = nullptr;
    // Prepare compiles the first statement of the text and ignores what follows it, so `sql` must
    // hold a single statement.
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    // Rows are appended to what the vector already holds, which is why callers clear it before
    // using it again. After the loop rc tells a normal end from a failure halfway.
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
    {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        // A NULL becomes an empty string, so callers cannot tell the two apart.
        rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(statement);
    // A finished query is reported as SQLITE_OK, so callers have one success value to test.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

/// Only what may be set aside: the file's own bytes are wrong. Everything else (full disk, permissions,
/// read-only media, I/O errors) says nothing about the save, which stays where it is.
bool IsDamage(int rc)
{
    // A read error such as SQLITE_IOERR_READ, 266, is reduced to 10 and matches none of these, so
    // the file is not moved.
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

std::string Upper(std::string text)
{
    // The cast to unsigned char matters: toupper has undefined behaviour for a negative char,
    // which bytes above 127 can be.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

/// The columns of a real table (not a view or anything else of that name); empty when there is none.
std::vector<Column> ColumnsOf(sqlite3* db, const std::string& table, int& rc, bool& notATable)
{
    // On success rc ends as SQLITE_OK; a failed prepare or step leaves its own code there, and the
    // columns gathered so far mean nothing. Callers must look at rc before they read an empty
    // result as a missing table.
    std::vector<Column> columns;
    notATable = false;
    sqlite3_stmt* statement = nullptr;
    // SQLite treats table names without regard to case, so the lookup does too.
    rc = sqlite3_prepare_v2(db, "SELECT type FROM sqlite_master WHERE name = ?1 COLLATE NOCASE", -1,
                            &statement, nullptr);
    if (rc != SQLITE_OK)
        return columns;
    sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    // Looks at every entry of that name, so one that is not a table is enough to set the flag.
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
    {
        const unsigned char* type = sqlite3_column_text(statement, 0);
        if (!type || std::string(reinterpret_cast<const char*>(type)) != "table")
            notATable = true;
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE)
        return columns;
    // The quotes are needed because NOTNULL is a keyword of SQLite. Ordering by cid gives the
    // declared order that the comparison in Check depends on.
    rc = sqlite3_prepare_v2(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info(?1) ORDER BY cid",
                            -1, &statement, nullptr);
    if (rc != SQLITE_OK)
        return columns;
    sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
    {
        auto text = [&](int i)
        {
            const unsigned char* t = sqlite3_column_text(statement, i);
            return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
        };
        columns.push_back({text(0), Upper(text(1)), sqlite3_column_int(statement, 2) != 0,
                           sqlite3_column_int(statement, 3)});
    }
    sqlite3_finalize(statement);
    if (rc == SQLITE_DONE)
        rc = SQLITE_OK;
    return columns;
}

// Looks at a symbolic link itself, so a dangling link counts as present. A lookup that fails for a
// reason other than absence also gives true, which keeps callers from taking the name for free.
bool Exists(const std::string& file)
{
    std::error_code ec;
    return fs::symlink_status(file, ec).type() != fs::file_type::not_found;
}

/// Moves `from` to `to` only if nothing is at `to`.
bool MoveNoReplace(const std::string& from, const std::string& to)
{
#ifdef RENAME_NOREPLACE
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // These three codes mean that the kernel or filesystem does not know the flag, so the slower
    // way below is tried. Other errors are final, and errno stays set for SetAside to read.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
#endif
    // Filesystems without an atomic no-replace rename: check first (one process owns this folder).
    if (Exists(to))
    {
        // Sets the same code that the atomic rename gives for a taken name, so SetAside goes on to
        // its next candidate in both cases.
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// Drops dashes and colons to make the time fit a file name: 10:20:30 becomes 102030.
std::string CompactUtcNow()
{
    std::string iso = DateTime::FromUnixSeconds(static_cast<double>(std::time(nullptr)), 0).ToLocalIso();
    std::string compact;
    for (char c : iso)
        if (c != '-' && c != ':')
            compact += c;
    return compact + "Z";
}
} // namespace

namespace
{
/// The XDG base folder named by `variable` (a relative value is invalid and ignored), else `fallback` below
/// the home folder, with `folderName` appended.
std::string XdgFolder(const char* variable, const fs::path& fallback, const std::string& folderName)
{
    // With XDG_DATA_HOME=/data and the folder name game the result is /data/game. With it unset
    // and HOME=/home/u it is /home/u/.local/share/game.
    const char* xdg = std::getenv(variable);
    if (xdg && xdg[0] == '/')
        return (fs::path(xdg) / folderName).string();
    std::string home;
    if (const char* env = std::getenv("HOME"); env && env[0] != '\0')
        home = env;
    else
    {
        // Reached when HOME is unset or empty. The strings in the passwd entry live in this
        // buffer, so pw_dir is copied into home before the buffer goes away.
        std::vector<char> buffer(16384);
        passwd entry{};
        passwd* found = nullptr;
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
            home = found->pw_dir;
    }
    // Without a home folder the result is a relative path, resolved against the working directory.
    if (home.empty())
        return folderName;
    return (fs::path(home) / fallback / folderName).string();
}
} // namespace

std::string PreferenceStore::DefaultDataDir(const std::string& folderName)
{
    return XdgFolder("XDG_DATA_HOME", fs::path(".local") / "share", folderName);
}

std::string PreferenceStore::DefaultConfigDir(const std::string& folderName)
{
    return XdgFolder("XDG_CONFIG_HOME", ".config", folderName);
}

PreferenceStore::PreferenceStore(const std::string& folder, const std::string& fileName)
{
    // An empty folder means the working directory; create_directories needs a real path to work
    // on.
    const fs::path dir = folder.empty() ? fs::path(".") : fs::path(folder);
    path = (dir / fileName).string();
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec)
    {
        PlayWithoutSaving(Problem::FOLDER,
                          "a pasta " + dir.string() + " não pôde ser criada (" + ec.message() + ")");
        return;
    }

    std::string problem;
    // A busy or locked file makes this throw, and the exception leaves the constructor: the file
    // is neither moved nor replaced by a session in memory.
    Opened opened = OpenAndCheck(true, problem);
    if (opened == Opened::DAMAGED)
    {
        // Damage reported with nothing at the path leaves nothing to move, so a second attempt
        // would have no new ground.
        if (!Exists(path))
            throw Error("Não foi possível criar o jogo salvo " + path + ": " + problem);
        try
        {
            // Throws when the file cannot be moved. The session then goes on in memory, and
            // DAMAGED_KEPT tells PlayWithoutSaving not to read the damaged file.
            SetAside(problem);
        }
        catch (const Error& e)
        {
            Log::Warning(e.what());
            PlayWithoutSaving(Problem::DAMAGED_KEPT, problem);
            return;
        }
        // The path is free now, so this second pass creates a new file. It is not repeated: a
        // further failure ends in play without saving.
        opened = OpenAndCheck(true, problem);
    }
    if (opened != Opened::OK)
    {
        // ProblemOf works from lastCode and lastErrno, which the failed opening has just recorded.
        PlayWithoutSaving(opened == Opened::READ_ONLY ? Problem::READ_ONLY : ProblemOf(problem), problem);
        return;
    }
    PrepareStatements();
}

// Opens a file that must already be complete. With create false, no file or table is made and the
// check for write permission is skipped; any result but OK throws. The tag just selects this
// overload.
PreferenceStore::PreferenceStore(const std::string& filePath, ExistingFile) : path(filePath)
{
    std::string problem;
    if (OpenAndCheck(false, problem) != Opened::OK)
        throw Error("Não foi possível abrir o jogo salvo " + path + ": " + problem);
    PrepareStatements();
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenExisting(const std::string& filePath)
{
    return std::unique_ptr<PreferenceStore>(new PreferenceStore(filePath, ExistingFile{}));
}

PreferenceStore::~PreferenceStore()
{
    // An exception leaving a destructor would end the program, hence the catch. Commit also runs
    // the beforeCommit hooks one last time, so whatever they refer to must still exist or have
    // removed its hook.
    try
    {
        Commit();
    }
    catch (const std::exception& e)
    {
        Log::Error(std::string("Falha ao salvar as preferências ao fechar: ") + e.what());
    }
    CloseConnection();
    if (current == this)
        current = nullptr;
}

namespace
{
/// The folder, the file or its mount refuses writes (checked before SQLite quietly opens read-only).
bool NotWritable(const std::string& target)
{
    // Other errors, such as a missing file, do not count as a refusal; opening the database will
    // report those itself.
    if (access(target.c_str(), W_OK) == 0)
        return false;
    return errno == EACCES || errno == EROFS || errno == EPERM;
}
} // namespace

PreferenceStore::Opened PreferenceStore::OpenAndCheck(bool create, std::string& problem)
{
    if (create)
    {
        // SQLite has not run yet, so the two fields ProblemOf reads are filled by hand. EACCES
        // leads it to PERMISSION.
        if (Exists(path) && access(path.c_str(), R_OK) != 0 && errno == EACCES)
        {
            problem = "sem permissão";
            lastErrno = EACCES;
            lastCode = SQLITE_CANTOPEN;
            return Opened::UNAVAILABLE;
        }
        // A bare file name has an empty parent path, which stands for the working directory. The
        // folder must be writable as well as the file, because SQLite creates its log and journal
        // files beside it.
        const std::string folder = fs::path(path).parent_path().string();
        if (NotWritable(folder.empty() ? "." : folder) || (Exists(path) && NotWritable(path)))
        {
            problem = "o arquivo ou a pasta dele é só para leitura";
            return Opened::READ_ONLY;
        }
    }
    // Without the create flag a missing file is an error rather than a new empty database.
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    // Ends a failed opening. The system error is read before CloseConnection, which sets db to
    // null. The caller chooses the outcome through the code: SQLITE_OK for contents that were read
    // but refused, or SQLite's own code for a failed call.
    auto fail = [&](const std::string& why, int code)
    {
        problem = why;
        lastErrno = db ? sqlite3_system_errno(db) : 0;
        lastCode = code;
        CloseConnection();
        if (IsTransient(code))
            throw Error("O jogo salvo está em uso: " + path + " (" + why + ")");
        // Check failures (code SQLITE_OK) and SQLite's own corruption codes are about the bytes.
        return code == SQLITE_OK || IsDamage(code) ? Opened::DAMAGED : Opened::UNAVAILABLE;
    };
    if (rc != SQLITE_OK)
        return fail(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), rc);
    // SQLite can open a file read-only although writing was asked for, and still report success.
    if (create && sqlite3_db_readonly(db, "main") == 1)
    {
        CloseConnection();
        problem = "o arquivo é só para leitura";
        return Opened::READ_ONLY;
    }
    // The companion process may hold the write lock for a moment.
    sqlite3_busy_timeout(db, 2000);
    // Closing would otherwise fold the write-ahead log into the file and delete it: a damaged file must be
    // set aside exactly as it was found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    bool complete = false;
    // Runs before the journal mode is changed, because that change writes to the file and a
    // refused file must keep its bytes.
    rc = Check(create, problem, complete);
    if (rc != SQLITE_DONE)
        return fail(problem, rc);

    std::vector<std::string> rows;
    rc = Query(db, "PRAGMA journal_mode=WAL", rows);
    if (rc != SQLITE_OK)
        return fail(sqlite3_errmsg(db), rc);
    if (rows.size() != 1 || rows[0] != "wal")
        Log::Warning("O jogo salvo " + path + " não pôde passar ao registro antecipado (WAL)");
    rows.clear();
    // In WAL mode NORMAL does not sync the log at each commit, so a power cut may lose the latest
    // ones without harming the file. SetDurable raises the level.
    rc = Query(db, "PRAGMA synchronous=NORMAL", rows);
    if (rc != SQLITE_OK)
        return fail(sqlite3_errmsg(db), rc);

    // Only a new (or older) file needs the write lock here.
    if (create && !complete)
    {
        std::string why;
        rc = CreateSchema(why);
        if (rc != SQLITE_OK)
            return fail(why, rc);
    }
    // The file has been accepted, so closing may again fold the log into it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Opened::OK;
}

// Judges the contents of the open database. SQLITE_DONE means usable, SQLITE_OK means readable but
// refused, with the reason in `problem`, and other codes are failures of SQLite itself. `complete`
// turns false when CreateSchema still has to run.
int PreferenceStore::Check(bool create, std::string& problem, bool& complete)
{
    std::vector<std::string> rows;
    int rc = Query(db, "PRAGMA quick_check", rows);
    if (rc != SQLITE_OK)
    {
        problem = sqlite3_errmsg(db);
        return rc;
    }
    // A sound file answers with the single row ok; otherwise the rows describe faults, and the
    // first is quoted.
    if (rows.size() != 1 || rows[0] != "ok")
    {
        problem =
            "a verificação de integridade falhou: " + (rows.empty() ? std::string("sem resposta") : rows[0]);
        return SQLITE_OK;
    }

    rows.clear();
    rc = Query(db, "PRAGMA application_id", rows);
    std::vector<std::string> version, tableCount;
    if (rc == SQLITE_OK)
        rc = Query(db, "PRAGMA user_version", version);
    if (rc == SQLITE_OK)
        rc = Query(db, "SELECT count(*) FROM sqlite_master", tableCount);
    if (rc != SQLITE_OK || rows.size() != 1 || version.size() != 1 || tableCount.size() != 1)
    {
        problem = sqlite3_errmsg(db);
        // A missing answer without an error code becomes SQLITE_ERROR. Returning SQLITE_OK here
        // would make fail report the file as damaged.
        return rc == SQLITE_OK ? SQLITE_ERROR : rc;
    }
    const long applicationId = std::strtol(rows[0].c_str(), nullptr, 10);
    const long userVersion = std::strtol(version[0].c_str(), nullptr, 10);
    // A database just created has no application id and no entries in sqlite_master. A file with
    // id 0 that does hold tables is not empty and is refused below as foreign.
    const bool empty = applicationId == 0 && std::strtol(tableCount[0].c_str(), nullptr, 10) == 0;
    if (!empty && applicationId != ApplicationId)
    {
        problem = "não é um jogo salvo deste jogo";
        return SQLITE_OK;
    }
    // With SchemaVersion at 1, a file marked 2 stops here, before its tables are compared with a
    // layout they need not share.
    if (userVersion > SchemaVersion)
    {
        problem = "foi gravado por uma versão mais nova do jogo (formato " + version[0] + ")";
        return SQLITE_OK;
    }

    // A file of this format has every table: a missing one means the file lost part of itself.
    complete = userVersion == SchemaVersion;
    for (const auto& table : Tables())
    {
        bool notATable = false;
        auto columns = ColumnsOf(db, table.name, rc, notATable);
        if (rc != SQLITE_DONE && rc != SQLITE_OK)
        {
            problem = sqlite3_errmsg(db);
            return rc;
        }
        if (notATable)
        {
            problem = std::string("o seu ") + table.name + " não é uma tabela";
            return SQLITE_OK;
        }
        // A missing table is accepted in a new database, or in one of an older version when
        // creating is allowed. A file marked 0 with our id but no reminders goes on to
        // CreateSchema, while the same gap in a file marked 1 is refused below.
        if (columns.empty() && (empty || userVersion < SchemaVersion) && (create || empty))
        {
            complete = false;
            continue;
        }
        if (columns.empty())
        {
            problem = std::string("falta a sua tabela ") + table.name;
            return SQLITE_OK;
        }
        // Compares count, order, name, type, NOT NULL and key position, so even an added column is
        // refused.
        if (columns != table.columns)
        {
            problem = std::string("a sua tabela ") + table.name + " tem um formato inesperado";
            return SQLITE_OK;
        }
    }
    // In an empty database the loop skips the missing tables, so the case of a file that was
    // expected to hold a save is caught here.
    if (empty && !create)
    {
        problem = "não guarda nenhum jogo salvo";
        return SQLITE_OK;
    }
    return SQLITE_DONE;
}

// Sorts the last recorded failure by SQLite's primary code and by errno; the argument is not used.
// Errno matters because SQLite often reports a general I/O error: a failed write with ENOSPC has
// primary code 10 and still comes out as FULL.
PreferenceStore::Problem PreferenceStore::ProblemOf(const std::string&) const
{
    const int primary = lastCode & 0xff;
    if (primary == SQLITE_FULL || lastErrno == ENOSPC || lastErrno == EDQUOT || lastErrno == EFBIG)
        return Problem::FULL;
    if (primary == SQLITE_READONLY || lastErrno == EROFS)
        return Problem::READ_ONLY;
    if (primary == SQLITE_PERM || primary == SQLITE_AUTH || lastErrno == EACCES || lastErrno == EPERM)
        return Problem::PERMISSION;
    return Problem::OTHER;
}

namespace
{
// Builds a file URI from the absolute path, escaping bytes outside a small plain set. A question
// mark left as it is would start the URI's parameters, and a percent sign would be decoded.
std::string UriOf(const std::string& file)
{
    std::string uri = "file:";
    const char* hex = "0123456789ABCDEF";
    // Taking bytes as unsigned keeps both hex indexes between 0 and 15. A space, 0x20, gives %20.
    for (unsigned char c : fs::absolute(file).string())
    {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~')
            uri += static_cast<char>(c);
        else
        {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

/// Copies the whole file into `memory`; false when it cannot be read.
bool CopyInto(sqlite3* memory, const std::string& file, bool immutable)
{
    sqlite3* source = nullptr;
    // With immutable=1 SQLite takes no locks, creates no files beside the database and ignores a
    // write-ahead log, so it suits a file without one.
    const std::string name = immutable ? UriOf(file) + "?immutable=1" : file;
    int rc = sqlite3_open_v2(name.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK)
    {
        sqlite3_backup* backup = sqlite3_backup_init(memory, "main", source, "main");
        // A failure to start a backup is recorded on the destination connection, not on the
        // source.
        if (!backup)
            rc = sqlite3_errcode(memory);
        else
        {
            // The -1 copies the remaining pages in one step, and SQLITE_DONE is the sign that the
            // copy is whole.
            rc = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
        }
    }
    // A failed open can still leave a handle, so the source is closed on both paths.
    sqlite3_close_v2(source);
    return rc == SQLITE_DONE;
}
} // namespace

// Replaces the connection with a memory database, filled from the file where that is possible, so
// getters and setters go on working. The file at `path` is opened for reading only.
void PreferenceStore::PlayWithoutSaving(Problem why, const std::string& detail)
{
    CloseConnection();
    // Keeps Commit from running a checkpoint and SetDurable from changing the sync level, neither
    // of which has a use in memory.
    saving = false;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        throw Error("Não foi possível abrir o jogo salvo " + path + ": " + detail);
    // Play the saved game when it can at least be read, so the child sees its own pet; never write there.
    // Without a log beside it the file is read as it stands, leaving nothing behind; with one, SQLite
    // must read the log too.
    const bool log = Exists(path + "-wal");
    // The first attempt fits whether a log exists, and the second uses the other mode. With a log
    // that means a normal read first and an immutable one after it; without a log the order is
    // reversed.
    bool copied =
        why != Problem::DAMAGED_KEPT && Exists(path) && (CopyInto(db, path, !log) || CopyInto(db, path, log));
    std::string problem;
    bool complete = false;
    // The copy passes the same check as a file. Passing create as true lets an older version
    // through, and CreateSchema then adds its missing tables.
    if (copied && Check(true, problem, complete) != SQLITE_DONE)
    {
        Log::Warning("A cópia de " + path + " lida para esta sessão não serve (" + problem + ")");
        // The refused contents are dropped by closing the database; a new one starts empty.
        sqlite3_close_v2(db);
        db = nullptr;
        copied = false;
        if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK)
            throw Error("Não foi possível abrir o jogo salvo " + path + ": " + detail);
    }
    if (!copied || !complete)
    {
        std::string why2;
        if (CreateSchema(why2) != SQLITE_OK)
            throw Error("Não foi possível abrir o jogo salvo " + path + ": " + why2);
    }
    // CloseConnection dropped the old statements with their connection, so they are prepared again
    // on this one.
    PrepareStatements();

    // Short enough for the speech panel's four lines.
    std::string reason;
    // Each reason is the middle of a sentence. The text joined below puts "Para um adulto:" before
    // it and "e abra o jogo de novo" after it, so it ends in an instruction without a full stop.
    switch (why)
    {
    case Problem::READ_ONLY:
        reason = "o jogo salvo está só para leitura. Libere a gravação dele e da pasta dele";
        break;
    case Problem::FULL:
        reason = "o disco está cheio. Libere espaço";
        break;
    case Problem::PERMISSION:
        reason = "falta permissão para usar o jogo salvo. Corrija as permissões dele e da pasta";
        break;
    case Problem::FOLDER:
        reason = "a pasta do jogo salvo não pôde ser criada. Verifique o caminho";
        break;
    case Problem::DAMAGED_KEPT:
        reason = "o jogo salvo está danificado e não pôde ser guardado à parte. Verifique a pasta";
        break;
    case Problem::OTHER:
        reason = "o jogo salvo não pôde ser aberto. Verifique o disco";
        break;
    }
    savingMessage = std::string(copied ? "Hoje o jogo não vai ser salvo."
                                       : "Hoje é um jogo novo, que não vai ser salvo.") +
                    " Para um adulto: " + reason + " e abra o jogo de novo. Nada foi apagado.";
    Log::Warning("O jogo salvo " + path + " não pode ser gravado (" + detail + "); ficou intocado e " +
                 (copied ? "esta sessão joga uma cópia dele" : "esta sessão joga um jogo novo") +
                 " que não será salvo.");
}

// Creates the missing tables and marks the file, in one transaction. Another process therefore
// sees either the old state or the full layout with its version, and a failure leaves no half-made
// file. IF NOT EXISTS keeps the tables of an older file.
int PreferenceStore::CreateSchema(std::string& problem)
{
    std::string sql = "BEGIN IMMEDIATE;";
    for (const auto& table : Tables())
        sql += std::string(table.create) + ";";
    sql += "PRAGMA application_id=" + std::to_string(ApplicationId) + ";";
    sql += "PRAGMA user_version=" + std::to_string(SchemaVersion) + ";COMMIT;";
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK)
    {
        problem = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        // If BEGIN itself failed, no transaction is open and a rollback would be an error;
        // autocommit tells the two cases apart.
        if (!sqlite3_get_autocommit(db))
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return rc;
}

// Moves the file and its journal files to a free name beside it and records that for the player.
// It throws when no move succeeds.
void PreferenceStore::SetAside(const std::string& problem)
{
    CloseConnection();
    const std::string base = path + ".damaged-" + CompactUtcNow();
    std::string aside;
    for (int n = 1; n < 1000 && aside.empty(); ++n)
    {
        // The names tried are the base, then the base with -2, -3 and so on up to -999.
        const std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
        // The journal files travel with the file: left behind, SQLite would replay them into the new one.
        if (Exists(candidate) || Exists(candidate + "-wal") || Exists(candidate + "-shm") ||
            Exists(candidate + "-journal"))
            continue;
        // EEXIST means that the name was taken after the test above, so the next is tried. Other
        // errors would recur with each name, so the loop stops.
        if (MoveNoReplace(path, candidate))
            aside = candidate;
        else if (errno != EEXIST)
            break;
    }
    if (aside.empty())
        throw Error("O jogo salvo " + path + " está danificado e não pôde ser guardado à parte");
    // The suffixes follow the new name exactly, because SQLite finds a log by the name of its
    // database. The file moved aside thus keeps its own log.
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        if (Exists(path + suffix) && !MoveNoReplace(path + suffix, aside + suffix))
            throw Error("O jogo salvo " + path + suffix + " está danificado e não pôde ser guardado à parte");

    setAsidePath = aside;
    recoveryMessage = "O jogo salvo estava danificado e foi guardado à parte; um jogo novo foi começado.";
    Log::Warning("O jogo salvo " + path + " não pôde ser lido (" + problem + "). Foi guardado como " + aside +
                 " e um jogo novo foi começado.");
}

// Must run again whenever db is replaced, because a prepared statement belongs to one connection.
void PreferenceStore::PrepareStatements()
{
    selectValue = std::make_unique<Statement>(*this, "SELECT kind, value FROM prefs WHERE key = ?1");
    // Replaces the whole row, so a key can change its kind together with its value.
    upsertValue = std::make_unique<Statement>(
        *this, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
    deleteValue = std::make_unique<Statement>(*this, "DELETE FROM prefs WHERE key = ?1");
}

// Drops the statements before their connection, since a connection with live statements would stay
// open after sqlite3_close_v2. It can be called when nothing is open. An open transaction is lost,
// so the destructor commits first.
void PreferenceStore::CloseConnection()
{
    selectValue.reset();
    upsertValue.reset();
    deleteValue.reset();
    if (db)
        sqlite3_close_v2(db);
    db = nullptr;
    inTransaction = false;
}

namespace
{
// These numbers are the ones stored in the kind column, so they must stay in step with Kind and
// with files already written.
const char* KindName(int kind)
{
    switch (kind)
    {
    case 0:
        return "um inteiro";
    case 1:
        return "um número real";
    case 2:
        return "um texto";
    default:
        return "um valor de tipo desconhecido";
    }
}

// Resets a shared statement on every way out of a method, exceptions included. A SELECT left on
// its row would keep its read transaction open and refuse the next bind.
struct ResetOnExit
{
    Statement& statement;
    ~ResetOnExit() { statement.Reset(); }
};
} // namespace

// Looks up the key and, when it returns true, leaves selectValue on the row so that the caller can
// read column 1. The caller must hold a ResetOnExit, because no path here resets the statement.
bool PreferenceStore::Find(const std::string& key, Kind kind, const char* kindName)
{
    selectValue->BindText(1, key);
    if (!selectValue->Step())
        return false;
    const int storedKind = selectValue->ColumnInt(0);
    const int type = selectValue->ColumnType(1);
    bool readable = false;
    // Kinds are not converted: an integer asked for as a float gives the default and a warning.
    if (storedKind == static_cast<int>(kind))
    {
        switch (kind)
        {
        case Kind::INT:
            // SQLite integers have 64 bits. A stored 3000000000 is above INT_MAX, so it is refused
            // here instead of being cut to 32 bits.
            readable = type == SQLITE_INTEGER && selectValue->ColumnInt64(1) >= INT_MIN &&
                       selectValue->ColumnInt64(1) <= INT_MAX;
            break;
        case Kind::FLOAT:
            // SQLite keeps a NaN as NULL.
            readable = type == SQLITE_FLOAT || type == SQLITE_INTEGER || type == SQLITE_NULL;
            break;
        case Kind::TEXT:
            readable = type == SQLITE_TEXT;
            break;
        }
    }
    if (readable)
        return true;
    // Once per key: a getter in the frame loop would otherwise repeat it sixty times a second.
    if (warnedKeys.insert(key).second)
    {
        const std::string held =
            storedKind == static_cast<int>(kind) ? "um valor ilegível" : KindName(storedKind);
        Log::Warning("A preferência \"" + key + "\" guarda " + held + ", não " + kindName +
                     "; vale o padrão");
    }
    return false;
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue)
{
    ResetOnExit reset{*selectValue};
    if (!Find(key, Kind::INT, "um inteiro"))
        return defaultValue;
    return selectValue->ColumnInt(1);
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue)
{
    ResetOnExit reset{*selectValue};
    if (!Find(key, Kind::FLOAT, "um número real"))
        return defaultValue;
    // Turns the NULL that Find accepts for a float back into the NaN it was written as.
    if (selectValue->ColumnIsNull(1))
        return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(selectValue->ColumnDouble(1));
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue)
{
    ResetOnExit reset{*selectValue};
    if (!Find(key, Kind::TEXT, "um texto"))
        return defaultValue;
    // The result string is built before `reset` is destroyed, so the row is still there to be
    // read.
    return selectValue->ColumnText(1);
}

// The shared path of the setters. It binds the key and kind, and `bindValue` has to fill parameter
// 3. The change is not yet saved when this returns; Commit does that.
void PreferenceStore::Write(const std::string& key, Kind kind,
                            const std::function<void(Statement&)>& bindValue)
{
    ResetOnExit reset{*upsertValue};
    upsertValue->BindText(1, key).BindInt(2, static_cast<int>(kind));
    bindValue(*upsertValue);
    upsertValue->Step();
    warnedKeys.erase(key);
}

void PreferenceStore::SetInt(const std::string& key, int value)
{
    Write(key, Kind::INT, [value](Statement& s) { s.BindInt(3, value); });
}

void PreferenceStore::SetFloat(const std::string& key, float value)
{
    // Every float fits a double exactly, so GetFloat gets the same number back.
    Write(key, Kind::FLOAT, [value](Statement& s) { s.BindDouble(3, static_cast<double>(value)); });
}

void PreferenceStore::SetString(const std::string& key, const std::string& value)
{
    // Holding the value by reference is enough, because Write calls the lambda before it returns.
    Write(key, Kind::TEXT, [&value](Statement& s) { s.BindText(3, value); });
}

// Ignores the kind, so it can be true for a key whose getter still gives the default.
bool PreferenceStore::HasKey(const std::string& key)
{
    ResetOnExit reset{*selectValue};
    selectValue->BindText(1, key);
    return selectValue->Step();
}

void PreferenceStore::DeleteKey(const std::string& key)
{
    ResetOnExit reset{*deleteValue};
    deleteValue->BindText(1, key);
    deleteValue->Step();
    warnedKeys.erase(key);
}

// Opens the transaction on the first write; later writes join it until Commit.
void PreferenceStore::BeginWrite()
{
    if (inTransaction)
        return;
    char* message = nullptr;
    // IMMEDIATE takes the write lock now. If another process holds it, the wait set by the busy
    // timeout and a possible failure happen here, before any change is made, not halfway through a
    // group of writes.
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, &message) != SQLITE_OK)
    {
        std::string why = message ? message : "unknown error";
        sqlite3_free(message);
        ++failedSaves;
        throw Error("Não foi possível gravar o jogo salvo: " + why);
    }
    inTransaction = true;
}

// Runs SQL inside the shared transaction. On an error the statements before the failing one stay
// pending, so callers needing all or nothing should use Together.
void PreferenceStore::Exec(const std::string& sql)
{
    BeginWrite();
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
    {
        std::string why = message ? message : "unknown error";
        sqlite3_free(message);
        throw Error("Erro no jogo salvo: " + why);
    }
}

// Makes a group of writes succeed or vanish as a whole without touching earlier pending ones.
// Groups can nest: the depth gives each its own savepoint, grupo0 and then grupo1 inside it.
void PreferenceStore::Together(const std::function<void()>& writes)
{
    BeginWrite();
    const std::string name = "grupo" + std::to_string(groupDepth);
    Exec("SAVEPOINT " + name);
    ++groupDepth;
    try
    {
        writes();
    }
    catch (...)
    {
        --groupDepth;
        // A failed Commit inside the group has already ended the transaction and its savepoints.
        // Otherwise ROLLBACK TO undoes the writes but keeps the savepoint, so RELEASE must follow.
        if (inTransaction)
            sqlite3_exec(db, ("ROLLBACK TO " + name + "; RELEASE " + name).c_str(), nullptr, nullptr,
                         nullptr);
        throw;
    }
    --groupDepth;
    // Merges the group into the transaction; it reaches the disk with the next Commit.
    Exec("RELEASE " + name);
}

// Gives true when the changes were committed or none were pending, and false when they were rolled
// back.
bool PreferenceStore::Commit()
{
    // Runs before inTransaction is tested, because a hook may write and so open the transaction
    // that is about to be committed.
    if (!beforeCommit.empty())
    {
        // By id rather than over a copy of the table (every frame commits): a hook may remove itself or
        // another, and one added meanwhile waits for the next commit.
        const int last = nextHookId - 1;
        for (auto it = beforeCommit.begin(); it != beforeCommit.end() && it->first <= last;)
        {
            const int id = it->first;
            // This copy keeps the function alive while it runs, even if the hook removes itself
            // from the map.
            const std::shared_ptr<std::function<void()>> hook = it->second;
            try
            {
                (*hook)();
            }
            catch (const std::exception& e)
            {
                Log::Error(std::string("Um serviço falhou ao escrever antes de salvar: ") + e.what());
            }
            // Searches by id because the hook may have erased the entry that `it` points to. With
            // hooks 3, 5 and 7, if 3 removes 5, the search after 3 finds 7.
            it = beforeCommit.upper_bound(id);
        }
    }
    if (!inTransaction)
    {
        // Applies when SetDurable was turned on after commits made at the lower level: they are in
        // the log but may not have been synced.
        if (durable && unsynced && saving)
        {
            // Nothing to commit at FULL, whose sync of the log would cover the earlier commits too: a
            // checkpoint syncs the log before it copies it into the file.
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            unsynced = false;
        }
        return true;
    }
    char* message = nullptr;
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, &message) == SQLITE_OK)
    {
        inTransaction = false;
        commitFailureLogged = false;
        // A commit at FULL has synced the log, which covers the earlier commits in it as well.
        unsynced = !durable;
        return true;
    }
    std::string why = message ? message : "unknown error";
    sqlite3_free(message);
    // Half a transaction is never kept for a later try: the store goes back to what the disk holds and
    // the game reloads from it, so memory and disk agree on every purchase.
    if (!sqlite3_get_autocommit(db))
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    // Cleared before the hooks run, so that a write from one of them opens a new transaction.
    inTransaction = false;
    ++failedSaves;
    // Logs the first failure of a series; a successful commit rearms it. failedSaves still counts
    // each one.
    if (!commitFailureLogged)
        Log::Error("Falha ao salvar as preferências em " + path + ": " + why +
                   "; as mudanças desde o último salvamento foram desfeitas");
    commitFailureLogged = true;
    // Iterates over a copy, so a hook may add or remove hooks. One removed during the loop still
    // runs this time.
    auto hooks = afterRollback;
    for (auto& [id, hook] : hooks)
    {
        try
        {
            hook();
        }
        catch (const std::exception& e)
        {
            Log::Error(std::string("Falha ao recarregar depois de um salvamento que falhou: ") + e.what());
        }
    }
    return false;
}

// Chooses whether commits must survive a power cut. Commits made before the switch are not synced
// here; the next Commit with nothing pending does that through its checkpoint.
void PreferenceStore::SetDurable(bool value)
{
    if (value == durable)
        return;
    // SQLite does not change the sync level inside a transaction. This commit still runs under the
    // old `durable`, so it marks itself unsynced when the level was NORMAL.
    if (inTransaction)
        Commit();
    durable = value;
    if (db && saving)
        sqlite3_exec(db, value ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL", nullptr, nullptr,
                     nullptr);
}

// Asks the connection for the level really in force instead of trusting `durable`: 1 is NORMAL and
// 2 is FULL. It gives -1 when there is no answer.
int PreferenceStore::SynchronousLevel()
{
    if (!db)
        return -1;
    std::vector<std::string> rows;
    if (Query(db, "PRAGMA synchronous", rows) != SQLITE_OK || rows.size() != 1)
        return -1;
    return std::atoi(rows[0].c_str());
}

// Registers a function that Commit calls after it has undone a failed save. The id comes from the
// counter shared with AddBeforeCommit, and must be given back to RemoveAfterRollback.
int PreferenceStore::AddAfterRollback(std::function<void()> hook)
{
    const int id = nextHookId++;
    afterRollback[id] = std::move(hook);
    return id;
}

void PreferenceStore::RemoveAfterRollback(int id)
{
    afterRollback.erase(id);
}

int PreferenceStore::AddBeforeCommit(std::function<void()> hook)
{
    // Ids only grow and the map is sorted by them, so hooks run in the order they were added.
    // Commit relies on this to leave out those added while it runs.
    const int id = nextHookId++;
    beforeCommit[id] = std::make_shared<std::function<void()>>(std::move(hook));
    return id;
}

void PreferenceStore::RemoveBeforeCommit(int id)
{
    beforeCommit.erase(id);
}

PreferenceStore* PreferenceStore::Current()
{
    return current;
}

void PreferenceStore::SetCurrent(PreferenceStore* store)
{
    // Takes no ownership: the caller keeps the store alive for as long as Current may be used.
    current = store;
}

} // namespace engine
