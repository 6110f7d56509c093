#pragma once

#include <functional>
#include <string>

namespace engine
{

/// Opens web pages in the system browser.
class Browser
{
public:
    /// Only http:// and https:// addresses without spaces or control characters are opened; anything else is
    /// refused with a warning (a save file or a config must never be able to run a program). Returns whether
    /// the browser was asked.
    static bool OpenUrl(const std::string& url);
    static bool IsAllowed(const std::string& url);
    /// Replaces the launcher (tests record instead of starting a browser). Empty restores xdg-open.
    static void SetLauncher(std::function<bool(const std::string&)> launcher);
};

/// What the quality choice needs to know about the device.
struct DeviceInfo
{
    /// Megabytes of graphics memory as far as the system tells (0 when unknown).
    int graphicsMemoryMb = 0;
    int processorCount = 1;
    /// Megahertz of the fastest core (0 when unknown).
    int processorFrequencyMhz = 0;

    static DeviceInfo Read();
};

} // namespace engine
