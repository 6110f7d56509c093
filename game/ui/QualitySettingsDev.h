#pragma once

#include "engine/platform/Browser.h"
#include "engine/scene/Component.h"

namespace zunko
{

/// Chooses the graphics quality level from the device's hardware when it starts.
class QualitySettingsDev : public engine::Behaviour<QualitySettingsDev>
{
public:
    /// The level for this device among the engine's quality levels.
    static int deviceQuality();
    /// Graphics memory (÷ 512 MB), processor count (× 0.25) and frequency (÷ 2.4 GHz) count one third
    /// each, each at most 1; the sum picks among `niveis` levels, truncated.
    static int deviceQuality(const engine::DeviceInfo& device, int niveis);
    /// The platform's facts, with a software renderer counted as no graphics memory.
    static engine::DeviceInfo Dispositivo();

    void Start() override;
};

} // namespace zunko
