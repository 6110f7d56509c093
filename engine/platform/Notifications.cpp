#include "engine/platform/Notifications.h"

#include "engine/core/Assets.h"
#include "engine/core/Install.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/Statement.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine
{
namespace
{
NotificationService* current = nullptr;

// COALESCE: rows written by hand may hold NULLs; they read and claim as empty texts.
// Every column with its type, as SQLite's quote() writes it: two rows are equal only if this is.
#define StoredRow                                                                                            \
    "quote(id) || ',' || quote(at_local) || ',' || quote(title) || ',' || quote(body) || ',' || "            \
    "quote(profile) || ',' || quote(badge) || ',' || quote(user_data)"
constexpr const char* SelectPending = "SELECT id, at_local, coalesce(title, ''), coalesce(body, ''), "
                                      "coalesce(profile, ''), coalesce(badge, -1), coalesce(user_data, ''), "
                                      "id, " StoredRow " FROM reminders ORDER BY at_local, id";

#ifndef __EMSCRIPTEN__
/// Runs between fork and exec: async-signal-safe calls only.
void CloseFrom(int first, int keep, int limit)
{
#ifdef CLOSE_RANGE_CLOEXEC
    if (close_range(static_cast<unsigned>(first), ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
#endif
    for (int fd = first; fd < limit; ++fd)
        if (fd != keep)
            close(fd);
}
#endif
} // namespace

NotificationService::NotificationService(PreferenceStore& store) : store(store) {}

void NotificationService::Initialise(bool handlesReceivedInGame, int startId, bool autoIncrementId)
{
    this->handlesReceivedInGame = handlesReceivedInGame;
    this->startId = startId;
    this->autoIncrementId = autoIncrementId;
    initialised = true;
    nextId = startId;
    if (autoIncrementId)
    {
        Statement maxId(store, "SELECT max(id) FROM reminders");
        if (maxId.Step() && !maxId.ColumnIsNull(0) && maxId.ColumnInt64(0) < INT_MAX)
            nextId = std::max(nextId, static_cast<int>(maxId.ColumnInt64(0)) + 1);
    }
}

int NotificationService::Schedule(const Notification& notification)
{
    const int id = autoIncrementId ? nextId++ : notification.id;
    Statement insert(store, "INSERT OR REPLACE INTO reminders(id, at_local, title, body, profile, badge, "
                            "user_data) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    insert.BindInt(1, id)
        .BindText(2, notification.atLocal.ToLocalIso())
        .BindText(3, notification.title)
        .BindText(4, notification.body)
        .BindText(5, notification.profile)
        .BindInt(6, notification.badge)
        .BindText(7, notification.userData);
    insert.Step();
    return id;
}

void NotificationService::Cancel(int id)
{
    Statement remove(store, "DELETE FROM reminders WHERE id = ?1");
    remove.BindInt(1, id);
    remove.Step();
}

std::vector<Notification> NotificationService::Pending()
{
    const int offset = Clock::Current().Now().utcOffsetSeconds;
    std::vector<Notification> pending;
    Statement select(store, SelectPending);
    while (select.Step())
    {
        const std::string at = select.ColumnText(1);
        auto time = DateTime::ParseLocalIso(at, offset);
        if (!time)
        {
            Log::Warning("Lembrete " + std::to_string(select.ColumnInt64(0)) + " com hora ilegível \"" + at +
                         "\", ignorado");
            continue;
        }
        Notification n;
        n.id = select.ColumnInt(0);
        n.atLocal = *time;
        n.title = select.ColumnText(2);
        n.body = select.ColumnText(3);
        n.profile = select.ColumnText(4);
        n.badge = select.ColumnInt(5);
        n.userData = select.ColumnText(6);
        n.rowId = select.ColumnInt64(7);
        n.stored = select.ColumnText(8);
        const std::int64_t badge = select.ColumnInt64(5);
        if (select.ColumnType(5) != 1 /* SQLITE_INTEGER */ || badge < -1 || badge > 1'000'000)
            n.badge = -1; // a badge that is not a small number shows none
        pending.push_back(std::move(n));
    }
    return pending;
}

bool NotificationService::Claim(const Notification& notification)
{
    if (!notification.stored.empty())
    {
        // The row read by Pending(), unchanged since: whatever kinds its values hold.
        Statement remove(store, "DELETE FROM reminders WHERE id = ?1 AND " StoredRow " = ?2");
        remove.BindInt64(1, notification.rowId).BindText(2, notification.stored);
        remove.Step();
        const bool claimed = remove.Changes() == 1;
        store.Commit();
        return claimed;
    }
    Statement remove(store,
                     "DELETE FROM reminders WHERE id = ?1 AND at_local = ?2 AND coalesce(title, '') = ?3 "
                     "AND coalesce(body, '') = ?4 AND coalesce(profile, '') = ?5 AND "
                     "coalesce(badge, -1) = ?6 AND coalesce(user_data, '') = ?7");
    remove.BindInt(1, notification.id)
        .BindText(2, notification.atLocal.ToLocalIso())
        .BindText(3, notification.title)
        .BindText(4, notification.body)
        .BindText(5, notification.profile)
        .BindInt(6, notification.badge)
        .BindText(7, notification.userData);
    remove.Step();
    const bool claimed = remove.Changes() == 1;
    store.Commit();
    return claimed;
}

std::string NotificationService::CompanionLockPath(const std::string& databasePath)
{
    return databasePath + ".lembretes.lock";
}

std::string NotificationService::CompanionPath() const
{
    if (!companionPath.empty() || companionName.empty())
        return companionPath;
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return companionName;
    const auto beside = self.parent_path() / companionName;
    // Installed, the companion is no command of its own: it lives in the package's libexec folder.
    if (const std::string libexec = Install::LibexecDir();
        !libexec.empty() && !std::filesystem::exists(beside, ec))
        return (std::filesystem::path(libexec) / companionName).string();
    return beside.string();
}

bool NotificationService::LaunchCompanion()
{
    store.Commit();
    if (Pending().empty())
        return false;
#ifdef __EMSCRIPTEN__
    // A page has no program that runs while it is closed: the reminders stay in the save only.
    Log::Info("No navegador não há programa de lembretes; os lembretes não serão mostrados");
    return false;
#else

    // A running companion holds this lock for as long as it watches the file, and re-reads the table
    // after letting go of it, so a reminder scheduled at any moment is seen by one of them.
    const std::string lockPath = CompanionLockPath(store.Path());
    const int lock = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock >= 0)
    {
        const bool free = flock(lock, LOCK_EX | LOCK_NB) == 0;
        close(lock);
        if (!free)
            return false;
    }

    const std::string program = CompanionPath();
    if (program.empty())
        return false;
    if (access(program.c_str(), X_OK) != 0)
    {
        Log::Warning("O programa de lembretes " + program + " não pode ser executado (" +
                     std::strerror(errno) + "); os lembretes não serão mostrados");
        return false;
    }
    const std::vector<std::string> args = {program, "--db", store.Path(), "--assets",
                                           assetDir.empty() ? Assets::Folder() : assetDir};
    std::vector<char*> argv;
    for (const auto& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    // The exec's result comes back through a pipe that closes by itself when the exec succeeds.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
    {
        Log::Warning(std::string("O programa de lembretes não pôde ser iniciado: ") + std::strerror(errno));
        return false;
    }
    const long openMax = sysconf(_SC_OPEN_MAX);
    const int fdLimit = openMax > 0 ? static_cast<int>(std::min(openMax, long{65536})) : 1024;
    // Two forks, so the companion is nobody's child here (no zombie while the game stays open) and has a
    // session of its own. Between fork and exec only async-signal-safe calls.
    const pid_t child = fork();
    if (child == 0)
    {
        setsid();
        const pid_t grandchild = fork();
        if (grandchild != 0)
            _exit(grandchild < 0 ? 1 : 0);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        struct sigaction byDefault;
        std::memset(&byDefault, 0, sizeof byDefault);
        byDefault.sa_handler = SIG_DFL;
        for (int signal : {SIGPIPE, SIGCHLD, SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            sigaction(signal, &byDefault, nullptr);
        // Not the game's standard streams either: a pipe reading the game's output must end with the game.
        const int devNull = open("/dev/null", O_RDWR);
        if (devNull >= 0)
        {
            for (int fd : {0, 1, 2})
                if (devNull != fd)
                    dup2(devNull, fd);
            if (devNull > 2)
                close(devNull);
        }
        CloseFrom(3, report[1], fdLimit);
        execv(argv[0], argv.data());
        const int error = errno;
        [[maybe_unused]] auto written = write(report[1], &error, sizeof error);
        _exit(127);
    }
    close(report[1]);
    if (child < 0)
    {
        close(report[0]);
        Log::Warning(std::string("O programa de lembretes não pôde ser iniciado: ") + std::strerror(errno));
        return false;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    int error = 0;
    ssize_t got;
    while ((got = read(report[0], &error, sizeof error)) < 0 && errno == EINTR)
    {
    }
    close(report[0]);
    if (got == static_cast<ssize_t>(sizeof error))
    {
        Log::Warning("O programa de lembretes " + program +
                     " não pôde ser iniciado: " + std::strerror(error));
        return false;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    {
        Log::Warning("O programa de lembretes " + program + " não pôde ser iniciado");
        return false;
    }
    Log::Info("Iniciado " + program + " para mostrar os lembretes");
    return true;
#endif
}

NotificationService* NotificationService::Current()
{
    return current;
}

void NotificationService::SetCurrent(NotificationService* service)
{
    current = service;
}

} // namespace engine
