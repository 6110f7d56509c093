// zunkopet-lembretes: started by the game when it goes to the background or quits with reminders pending.
// Waits for each reminder in the save file, shows it on the desktop and exits once none is left.
//
//   zunkopet-lembretes --db FILE [--assets DIR] [--once] [--verbose]

#include "DesktopNotifier.h"

#include "engine/core/Assets.h"
#include "engine/core/Install.h"
#include "engine/core/Log.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/SystemClock.h"
#include "engine/store/PreferenceStore.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

/// The table is read again at least this often, so a cancelled or replaced reminder is never shown.
constexpr std::int64_t LongestWaitTicks = 30 * engine::DateTime::TicksPerSecond;

struct Options
{
    std::string database;
    std::string assets;
    bool once = false;
    bool verbose = false;
};

bool Parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg == "--db" && i + 1 < argc)
            options.database = argv[++i];
        else if (arg == "--assets" && i + 1 < argc)
            options.assets = argv[++i];
        else if (arg == "--once")
            options.once = true;
        else if (arg == "--verbose")
            options.verbose = true;
        else
            return false;
    }
    return !options.database.empty();
}

/// Held while this program watches the file; the game starts no second companion meanwhile.
class CompanionLock
{
public:
    explicit CompanionLock(const std::string& path)
        : fd(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)), error(fd < 0 ? errno : 0)
    {
    }
    ~CompanionLock()
    {
        if (fd >= 0)
            close(fd);
    }
    CompanionLock(const CompanionLock&) = delete;
    CompanionLock& operator=(const CompanionLock&) = delete;

    bool Opened() const { return fd >= 0; }
    int Error() const { return error; }
    bool Take() { return fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0; }
    void Release() { flock(fd, LOCK_UN); }

private:
    int fd;
    int error;
};

/// The icon of the installed theme, else the game's own icon among its files.
std::string IconFor(const std::string& profile)
{
    if (profile != "zunkopet")
        return "";
    if (std::string installed = engine::Install::IconFile("scalable"); !installed.empty())
        return installed;
    if (!engine::Assets::Exists("art/ui_pet/icone.svg"))
        return "";
    std::error_code ec;
    const fs::path icon = fs::absolute(engine::Assets::Path("art/ui_pet/icone.svg"), ec);
    return ec ? "" : icon.string();
}

struct CurrentClock
{
    explicit CurrentClock(engine::Clock& clock) { engine::Clock::SetCurrent(&clock); }
    ~CurrentClock() { engine::Clock::SetCurrent(nullptr); }
};

/// The file this program opened: a save deleted, replaced or set aside as damaged meanwhile is not the
/// one whose reminders it may show.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    bool found = false;

    static FileIdentity Of(const std::string& path)
    {
        FileIdentity id;
        struct stat info
        {
        };
        if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            id = {info.st_dev, info.st_ino, true};
        return id;
    }
    bool operator==(const FileIdentity& other) const
    {
        return found && other.found && device == other.device && inode == other.inode;
    }
};

int Run(const Options& options)
{
    const FileIdentity opened = FileIdentity::Of(options.database);
    if (!opened.found)
    {
        engine::Log::Warning("Não há jogo salvo em " + options.database + "; nenhum lembrete a mostrar");
        return 0;
    }
    CompanionLock lock(engine::NotificationService::CompanionLockPath(options.database));
    if (!lock.Opened())
    {
        engine::Log::Warning("A trava ao lado de " + options.database + " não pôde ser criada (" +
                             std::strerror(lock.Error()) + "); nenhum lembrete é mostrado");
        return 1;
    }
    if (!lock.Take())
    {
        engine::Log::Info("Outro programa de lembretes já acompanha " + options.database);
        return 0;
    }
    lembretes::DesktopNotifier notifier;
    std::string problem;
    if (!notifier.Connect(problem))
    {
        engine::Log::Info("Os lembretes não podem ser mostrados aqui (" + problem + "); ficam pendentes");
        return 0;
    }

    auto store = engine::PreferenceStore::OpenExisting(options.database);
    engine::SystemClock clock(store.get());
    // Every write is committed at once: the game uses the same file.
    store->Commit();
    CurrentClock current(clock);
    engine::NotificationService reminders(*store);
    if (!options.assets.empty())
        engine::Assets::SetFolder(options.assets);

    while (true)
    {
        if (!(FileIdentity::Of(options.database) == opened))
        {
            engine::Log::Info("O jogo salvo " + options.database +
                              " foi apagado ou trocado; os lembretes dele não são mais mostrados");
            break;
        }
        auto pending = reminders.Pending();
        if (pending.empty())
        {
            if (options.once)
                break;
            // The game finds the lock free from here on and would start a new companion; a reminder it
            // scheduled before that is seen by this second look.
            lock.Release();
            if (reminders.Pending().empty() || !lock.Take())
                break;
            continue;
        }

        const engine::DateTime now = clock.Now();
        std::int64_t waitTicks = LongestWaitTicks;
        bool changedMeanwhile = false;
        bool anyLater = false;
        for (const auto& reminder : pending)
        {
            const std::int64_t untilDue = reminder.atLocal.LocalTicks() - now.LocalTicks();
            if (untilDue > 0)
            {
                waitTicks = std::min(waitTicks, untilDue);
                anyLater = true;
                continue;
            }
            if (!(FileIdentity::Of(options.database) == opened))
                break;
            if (!reminders.Claim(reminder))
            {
                changedMeanwhile = true;
                continue;
            }
            if (notifier.Show("Zunko", reminder.title, reminder.body, IconFor(reminder.profile), problem))
                engine::Log::Info("Lembrete " + std::to_string(reminder.id) + " mostrado");
            else
                engine::Log::Warning("Lembrete " + std::to_string(reminder.id) +
                                     " não pôde ser mostrado: " + problem);
        }
        store->Commit();
        if (options.once)
            break;

        int waitMs = static_cast<int>((waitTicks + 9'999) / 10'000);
        if (!anyLater)
            waitMs = 0;
        if (changedMeanwhile)
            waitMs = std::max(waitMs, 1000);
        if (!notifier.Wait(waitMs))
        {
            engine::Log::Info("O barramento da sessão sumiu; os lembretes restantes ficam pendentes");
            break;
        }
    }
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!Parse(argc, argv, options))
    {
        std::fprintf(stderr, "Uso: %s --db ARQUIVO [--assets PASTA] [--once] [--verbose]\n", argv[0]);
        return 2;
    }
    // As the game: warnings and errors, everything with --verbose.
    engine::Log::SetConsoleLevel(options.verbose ? engine::LogLevel::INFO : engine::LogLevel::WARNING);
    try
    {
        return Run(options);
    }
    catch (const std::exception& e)
    {
        engine::Log::Error(std::string("O programa de lembretes parou: ") + e.what());
        return 1;
    }
}
