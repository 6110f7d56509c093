#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine
{

class PreferenceStore;

/// One local reminder. `atLocal` is read as a local wall-clock time (whole seconds).
struct Notification
{
    int id = 0;
    DateTime atLocal;
    std::string title;
    std::string body;
    std::string userData;
    std::string profile;
    /// The number shown on the game's icon where the desktop has one; -1 leaves it alone.
    int badge = -1;
    /// Set by Pending(): the row exactly as stored (its key and every value with its type), so Claim
    /// removes that row even when a value does not read back as the same number or text.
    std::int64_t rowId = 0;
    std::string stored;
};

/// Local reminders shown while the game is not running. They wait in the store's file (table reminders)
/// and a companion program (the game names it at boot) shows each one at its time through the desktop's
/// notification service. Writes join the store's pending transaction like any preference.
class NotificationService
{
public:
    /// The store must outlive the service.
    explicit NotificationService(PreferenceStore& store);

    /// Records how the game wants the service: whether it handles received notifications itself (this
    /// desktop service never hands them to the game), the first automatic id and whether ids count up
    /// automatically.
    void Initialise(bool handlesReceivedInGame, int startId, bool autoIncrementId);
    bool IsInitialised() const { return initialised; }
    bool HandlesReceivedInGame() const { return handlesReceivedInGame; }
    int StartId() const { return startId; }
    bool AutoIncrementId() const { return autoIncrementId; }

    /// Stores the reminder, replacing a pending one with the same id. With automatic ids the reminder
    /// gets the next id instead of its own. Returns the id used.
    int Schedule(const Notification& notification);
    void Cancel(int id);
    /// Pending reminders, earliest first.
    std::vector<Notification> Pending();
    /// Removes the reminder only if it is still pending exactly as given (not cancelled, not replaced),
    /// and commits at once. The companion claims a reminder this way before showing it.
    bool Claim(const Notification& notification);

    /// Starts the companion program detached, unless no reminder is pending or one already runs for
    /// this store's file. Commits first so the companion sees every reminder. Returns whether it started.
    bool LaunchCompanion();
    /// The companion is the program of this name (the game gives it at boot) beside the running one, or in
    /// the libexec folder of an installed game; with no name and no path there is none.
    void SetCompanionName(const std::string& name) { companionName = name; }
    void SetCompanionPath(const std::string& path) { companionPath = path; }
    /// The asset folder handed to the companion (for the game's icon); by default engine::Assets::Folder().
    void SetAssetDir(const std::string& dir) { assetDir = dir; }
    /// The lock file a running companion holds for `databasePath`.
    static std::string CompanionLockPath(const std::string& databasePath);

    static NotificationService* Current();
    static void SetCurrent(NotificationService* service);

private:
    std::string CompanionPath() const;

    PreferenceStore& store;
    std::string companionName;
    bool initialised = false;
    bool handlesReceivedInGame = false;
    int startId = 0;
    bool autoIncrementId = false;
    int nextId = 0;
    std::string companionPath;
    std::string assetDir;
};

} // namespace engine
