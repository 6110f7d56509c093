/*
 * Scores the device's hardware and turns the average into a quality level. Start logs one reading
 * and sets the level from that same reading.
 */
#include "game/ui/QualitySettingsDev.h"

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Quality.h"

#include <algorithm>
#include <string>

namespace zunko
{

int QualitySettingsDev::deviceQuality(const engine::DeviceInfo& device, int niveis)
{
    const float m = std::min(static_cast<float>(device.graphicsMemoryMb) / 512.0f, 1.0f);
    const float c = std::min(static_cast<float>(device.processorCount) * 0.25f, 1.0f);
    const float f = std::min(static_cast<float>(device.processorFrequencyMhz) / 1000.0f / 2.4f, 1.0f);
    // 256 MB, 2 processors and 1200 MHz score 0.5 each; with 6 levels 0.5 × 5 = 2.5 is cut to 2.
    // The top level needs all three parts at 1.
    return static_cast<int>((m + c + f) / 3.0f * static_cast<float>(niveis - 1));
}

engine::DeviceInfo QualitySettingsDev::Dispositivo()
{
    engine::DeviceInfo device = engine::DeviceInfo::Read();
    // Zero memory caps the average at 2/3, so with 6 levels such a device gets level 3 at best.
    if (const engine::Graphics* g = engine::Graphics::Current(); g && g->IsSoftwareRasterizer())
        device.graphicsMemoryMb = 0;
    return device;
}

int QualitySettingsDev::deviceQuality()
{
    return deviceQuality(Dispositivo(), engine::Quality::LevelCount());
}

void QualitySettingsDev::Start()
{
    // A locked level is kept, and nothing is measured or logged.
    if (engine::Quality::IsLocked())
        return;
    const engine::DeviceInfo d = Dispositivo();
    const engine::Graphics* g = engine::Graphics::Current();
    engine::Log::Info("Aparelho: desenho " + (g ? g->DeviceName() : std::string("nenhum")) + ", " +
                      std::to_string(d.graphicsMemoryMb) + " MB gráficos, " +
                      std::to_string(d.processorCount) + " processadores, " +
                      std::to_string(d.processorFrequencyMhz) + " MHz");
    engine::Quality::SetLevel(deviceQuality(d, engine::Quality::LevelCount()));
}

} // namespace zunko
