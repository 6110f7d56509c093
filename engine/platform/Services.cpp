#include "engine/platform/Services.h"

#include "engine/Module.h"
#include "engine/core/Log.h"
#include "engine/platform/SystemClock.h"

namespace engine
{

Services::Services(const std::string& dataDir, std::unique_ptr<Clock> clock_, const GameSettings& settings)
    : store(std::make_unique<PreferenceStore>(dataDir, settings.saveFileName)), clock(std::move(clock_))
{
    if (!store->LastRecoveryMessage().empty())
        Log::Warning(store->LastRecoveryMessage());
    if (!store->NotSavingMessage().empty())
        Log::Warning(store->NotSavingMessage());
    if (!clock)
        clock = std::make_unique<SystemClock>(store.get());
    notifications = std::make_unique<NotificationService>(*store);
    notifications->SetCompanionName(settings.companionName);
    PreferenceStore::SetCurrent(store.get());
    Clock::SetCurrent(clock.get());
    NotificationService::SetCurrent(notifications.get());
}

Services::~Services()
{
    if (NotificationService::Current() == notifications.get())
        NotificationService::SetCurrent(nullptr);
    if (&Clock::Current() == clock.get())
        Clock::SetCurrent(nullptr);
    notifications.reset();
    clock.reset();           // may write its anchor into the store
    store->SetDurable(true); // the last commit of a run
    store->Commit();
    if (PreferenceStore::Current() == store.get())
        PreferenceStore::SetCurrent(nullptr);
}

/// Commits at the end of every frame (after the other modules) and at once on pause and quit.
class Services::PlatformModule : public Module
{
public:
    explicit PlatformModule(Services& services) : services(services) {}
    std::vector<Slot> Slots() const override { return {{Phase::END_OF_FRAME, 100}}; }
    void Run(Phase) override { services.store->Commit(); }
    // The frames' commits survive a crash; those of a pause and a quit, after which the device may be
    // switched off, also a power cut.
    void BeforePause(bool paused) override
    {
        if (paused)
            services.store->SetDurable(true);
    }
    void OnPause(bool paused) override
    {
        services.store->Commit();
        services.store->SetDurable(false);
        if (paused)
            services.LeaveGame();
        else
            services.handedOver = false;
    }
    void BeforeQuit() override { services.store->SetDurable(true); }
    void OnQuit() override
    {
        services.store->Commit();
        services.LeaveGame();
    }

private:
    Services& services;
};

std::shared_ptr<Module> Services::MakeModule()
{
    return std::make_shared<PlatformModule>(*this);
}

void Services::LeaveGame()
{
    // Quitting reaches here twice (on quit, and after the last objects saved as they were destroyed): one
    // companion is enough, it re-reads the reminders itself.
    // A store kept in memory has no file for the companion to read.
    if (!launchCompanion || handedOver || !store->IsSaving())
        return;
    handedOver = true;
    try
    {
        notifications->LaunchCompanion();
    }
    catch (const std::exception& e)
    {
        Log::Warning(std::string("Não foi possível iniciar o programa de lembretes: ") + e.what());
    }
}

} // namespace engine
