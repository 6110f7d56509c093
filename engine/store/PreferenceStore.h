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
/// process being killed. A damaged file is moved aside (never overwritten) and a fresh store starts.
/// Other engine services keep their own tables in the same file through Statement.
class PreferenceStore
{
public:
    /// $XDG_DATA_HOME/`folderName`, else ~/.local/share/`folderName` (the game names the folder at boot).
    static std::string DefaultDataDir(const std::string& folderName);
    /// $XDG_CONFIG_HOME/`folderName`, else ~/.config/`folderName`: where a game's settings live.
    static std::string DefaultConfigDir(const std::string& folderName);

    /// Opens (creating the folder and the file when needed) `folder`/`fileName`; the game names the file at
    /// boot (GameSettings). Throws engine::Error when no store can be opened there at all.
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

    /// Ends the open transaction, if any. Cheap when nothing changed.
    void Commit();
    /// Whether changes are waiting for Commit().
    bool HasPendingChanges() const { return inTransaction; }

    /// The database file.
    const std::string& Path() const { return path; }
    /// When opening had to set a damaged file aside: a message for the player (Portuguese); else empty.
    const std::string& LastRecoveryMessage() const { return recoveryMessage; }
    /// Where the damaged file was moved; empty when nothing was set aside.
    const std::string& SetAsidePath() const { return setAsidePath; }

    /// Runs fixed SQL (no parameters, no results) inside the pending transaction: table set-up and the
    /// like. Never with outside input in the text (use Statement), never transaction control.
    void Exec(const std::string& sql);
    /// Opens the pending transaction if none is open; Statement does this before any write.
    void BeginWrite();

    /// Called just before every commit (a service writing down what it keeps in memory). Returns an id.
    int AddBeforeCommit(std::function<void()> hook);
    void RemoveBeforeCommit(int id);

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

    bool OpenAndCheck(bool create, std::string& problem);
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
    bool commitFailureLogged = false;
    std::string recoveryMessage;
    std::string setAsidePath;
    std::set<std::string> warnedKeys;
    std::map<int, std::function<void()>> beforeCommit;
    int nextHookId = 1;
    std::unique_ptr<Statement> selectValue, upsertValue, deleteValue;
};

} // namespace engine
