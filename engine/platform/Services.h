#pragma once

#include "engine/GameSettings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Notifications.h"
#include "engine/store/PreferenceStore.h"

#include <memory>
#include <string>

namespace engine
{

class Module;

/// The platform services of one run — the store, the clock and the reminders — made Current for the game's
/// static facades, and wired into the frame by their module (engine::Boot adds it): the store commits at the
/// end of every frame and at once on pause and quit; leaving the game hands pending reminders to the desktop
/// companion. Services outlive an engine: a test's restart boots a new engine on the same services.
class Services
{
public:
    /// `clock` may be null: the tamper-resistant system clock anchored in this store is used. The save's file
    /// name and the companion come from `settings`.
    Services(const std::string& dataDir, std::unique_ptr<Clock> clock, const GameSettings& settings = {});
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    /// The module engine::Boot puts in the table (it keeps a reference: the services outlive the engine).
    std::shared_ptr<Module> MakeModule();
    /// Off in tests: no companion process is started.
    void SetLaunchCompanion(bool value) { launchCompanion = value; }

    PreferenceStore& Store() { return *store; }
    NotificationService& Notifications() { return *notifications; }

private:
    class PlatformModule;
    void LeaveGame();

    std::unique_ptr<PreferenceStore> store;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<NotificationService> notifications;
    bool launchCompanion = true;
    /// The companion was handed the reminders since the game last came back.
    bool handedOver = false;
};

} // namespace engine
