#include "engine/platform/Services.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/SystemClock.h"

namespace engine
{

Services::Services(const std::string& dataDir, std::unique_ptr<Clock> clock_)
    : store(std::make_unique<PreferenceStore>(dataDir)), clock(std::move(clock_))
{
    if (!store->LastRecoveryMessage().empty())
        Log::Warning(store->LastRecoveryMessage());
    if (!clock)
        clock = std::make_unique<SystemClock>(store.get());
    notifications = std::make_unique<NotificationService>(*store);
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
    clock.reset(); // may write its anchor into the store
    store->Commit();
    if (PreferenceStore::Current() == store.get())
        PreferenceStore::SetCurrent(nullptr);
}

void Services::Install(Engine& engine)
{
    engine.AddHook(Phase::END_OF_FRAME, [this] { store->Commit(); });
    engine.AddPauseListener(
        [this](bool paused)
        {
            store->Commit();
            if (paused)
                LeaveGame();
            else
                handedOver = false;
        });
    engine.AddQuitListener(
        [this]
        {
            store->Commit();
            LeaveGame();
        });
}

void Services::LeaveGame()
{
    // Quitting reaches here twice (on quit, and after the last objects saved as they were destroyed): one
    // companion is enough, it re-reads the reminders itself.
    if (!launchCompanion || handedOver)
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
