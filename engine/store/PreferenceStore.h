#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

struct sqlite3;

namespace engine
{

class Statement;

/// The game's persistent key-value store: 32-bit integers, 32-bit floats and texts by key, in one SQLite
/// file (format in docs/save-format.md). Writes gather in one open transaction that Commit() ends; the
/// engine commits at the end of every frame and at once on pause and quit. Committed data survives the
/// process being killed. A damaged file is moved aside (never overwritten) and a fresh store starts; a file
/// that cannot be written (read-only, full disk, permissions) is left alone and the session plays a copy of
/// it in memory, saving nothing. A failed commit rolls the whole transaction back.
/// Other engine services keep their own tables in the same file through Statement.
class PreferenceStore
{
public:
    /// $XDG_DATA_HOME/`folderName`, else ~/.local/share/`folderName` (the game names the folder at boot).
    static std::string DefaultDataDir(const std::string& folderName);
    /// $XDG_CONFIG_HOME/`folderName`, else ~/.config/`folderName`: where a game's settings live.
    static std::string DefaultConfigDir(const std::string& folderName);

    /// Opens (creating the folder and the file when needed) `folder`/`fileName`; the game names the file at
    /// boot (GameSettings). When it cannot be written the store lives in memory (IsSaving() false). Throws
    /// engine::Error when the file is busy.
    explicit PreferenceStore(const std::string& folder, const std::string& fileName = "save.sqlite3");
    /// For a helper process beside the game: opens an existing store file without creating, repairing or
    /// setting anything aside. Throws engine::Error when the file cannot be read as a store.
    static std::unique_ptr<PreferenceStore> OpenExisting(const std::string& filePath);
    /// Commits what is pending.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// A getter returns `defaultValue` when the key is absent or holds another kind (with a warning).
    int GetInt(const std::string& key, int defaultValue = 0);
    float GetFloat(const std::string& key, float defaultValue = 0.0f);
    std::string GetString(const std::string& key, const std::string& defaultValue = "");
    /// A setter replaces the key whatever kind it held.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);

    /// Ends the open transaction, if any. Cheap when nothing changed. On failure everything since the last
    /// commit is rolled back, the after-rollback hooks run (the game reloads what it keeps in memory) and
    /// false is returned.
    bool Commit();
    /// While durable, every commit has its data on the disk itself when it returns (synchronous=FULL): it
    /// survives a power cut, not only a crash, and so do the ordinary commits before it. For the pause and
    /// quit commits (about 0.5 ms here, where a frame's ordinary commit takes 20 µs). What is pending is
    /// committed first, as SQLite cannot change the level inside a transaction.
    void SetDurable(bool durable);
    bool IsDurable() const { return durable; }
    /// SQLite's synchronous level in effect now (1 NORMAL, 2 FULL); -1 without a connection.
    int SynchronousLevel();
    /// Runs `writes` so that all of them land in the pending transaction or, when one throws, none of them
    /// (the exception goes on).
    void Together(const std::function<void()>& writes);
    /// Failed saves so far (commits rolled back, writes refused); a change tells the player.
    int FailedSaves() const { return failedSaves; }
    /// Whether changes are waiting for Commit().
    bool HasPendingChanges() const { return inTransaction; }

    /// The database file.
    const std::string& Path() const { return path; }
    /// When opening had to set a damaged file aside: a message for the player (Portuguese); else empty.
    const std::string& LastRecoveryMessage() const { return recoveryMessage; }
    /// Where the damaged file was moved; empty when nothing was set aside.
    const std::string& SetAsidePath() const { return setAsidePath; }
    /// False when the file could not be written at opening: the session plays in memory.
    bool IsSaving() const { return saving; }
    /// When IsSaving() is false: why, and what a parent can do (Portuguese, for the player); else empty.
    const std::string& NotSavingMessage() const { return savingMessage; }

    /// Runs fixed SQL (no parameters, no results) inside the pending transaction: table set-up and the
    /// like. Never with outside input in the text (use Statement), never transaction control.
    void Exec(const std::string& sql);
    /// Opens the pending transaction if none is open; Statement does this before any write.
    void BeginWrite();

    /// Called just before every commit (a service writing down what it keeps in memory). Returns an id.
    int AddBeforeCommit(std::function<void()> hook);
    void RemoveBeforeCommit(int id);
    /// Called after a failed commit was rolled back. Returns an id.
    int AddAfterRollback(std::function<void()> hook);
    void RemoveAfterRollback(int id);

    /// The one store the game's static facades use; may be null.
    static PreferenceStore* Current();
    static void SetCurrent(PreferenceStore* store);

private:
    friend class Statement;
    struct ExistingFile
    {
    };
    PreferenceStore(const std::string& filePath, ExistingFile);

    enum class Kind
    {
        INT = 0,
        FLOAT = 1,
        TEXT = 2
    };

    enum class Opened
    {
        OK,
        /// The bytes are wrong: set aside.
        DAMAGED,
        /// Full disk, permissions, I/O: the file says nothing wrong about itself and is left alone.
        UNAVAILABLE,
        READ_ONLY
    };
    enum class Problem
    {
        READ_ONLY,
        FULL,
        PERMISSION,
        FOLDER,
        DAMAGED_KEPT,
        OTHER
    };
    Opened OpenAndCheck(bool create, std::string& problem);
    /// Identity, version and layout of the open file; SQLITE_DONE when usable, else SQLITE_OK for a wrong
    /// file or SQLite's error.
    int Check(bool create, std::string& problem, bool& complete);
    Problem ProblemOf(const std::string& problem) const;
    void PlayWithoutSaving(Problem why, const std::string& detail);
    /// Returns SQLite's result code.
    int CreateSchema(std::string& problem);
    void SetAside(const std::string& problem);
    void PrepareStatements();
    void CloseConnection();
    void Write(const std::string& key, Kind kind, const std::function<void(Statement&)>& bindValue);
    /// Steps the read of `key`; true when it holds `kind` and the statement's row is ready.
    bool Find(const std::string& key, Kind kind, const char* kindName);

    std::string path;
    sqlite3* db = nullptr;
    bool inTransaction = false;
    bool durable = false;
    /// Commits made at NORMAL since the last durable one: in the write-ahead log, not yet synced.
    bool unsynced = false;
    bool commitFailureLogged = false;
    bool saving = true;
    int failedSaves = 0;
    int lastCode = 0;
    int lastErrno = 0;
    int groupDepth = 0;
    std::string savingMessage;
    std::string recoveryMessage;
    std::string setAsidePath;
    std::set<std::string> warnedKeys;
    /// Shared, so a hook that removes itself while it runs stays alive until it returns.
    std::map<int, std::shared_ptr<std::function<void()>>> beforeCommit;
    std::map<int, std::function<void()>> afterRollback;
    int nextHookId = 1;
    std::unique_ptr<Statement> selectValue, upsertValue, deleteValue;
};

} // namespace engine
