#pragma once

#include <string>

struct DBusConnection;

namespace lembretes
{

/// The desktop's notification service (org.freedesktop.Notifications) on the session bus.
class DesktopNotifier
{
public:
    DesktopNotifier() = default;
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    /// False, with the reason, when there is no session bus or no notification service on it.
    bool Connect(std::string& problem);
    /// `icon` is a file path or empty.
    bool Show(const std::string& appName, const std::string& title, const std::string& body,
              const std::string& icon, std::string& problem);
    /// Waits up to `milliseconds` for bus traffic; false once the bus has gone away.
    bool Wait(int milliseconds);

private:
    DBusConnection* connection = nullptr;
};

} // namespace lembretes
