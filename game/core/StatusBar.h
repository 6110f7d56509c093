#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

#include <vector>

namespace zunko
{

/// A gauge's fill: a filled image whose colour follows its level in steps.
class StatusBar : public engine::Behaviour<StatusBar>
{
public:
    struct StructColor
    {
        /// 0 to 100.
        float percent = 100;
        engine::Color color;
    };

    /// Must be of the filled type.
    engine::Handle<engine::Image> image;
    /// The first entry is the default colour and its `percent` the starting threshold.
    std::vector<StructColor> colors;
    /// The part of the image's fill that a level of 0 and of 100 show: the flask's liquid only fills a band
    /// of its picture. The level itself stays 0 to 100.
    float fillVazio = 0;
    float fillCheio = 1;

    void Awake() override;

    /// Ignored outside 0 to 100.
    void SetPercentage(float percentage);
    /// Re-applies the current fill and colour.
    void SetPercentage();
    float GetPercentage() const { return fillAmountLocal * 100; }
    engine::Color GetColor() const;

private:
    void Aplicar();

    float fillAmountLocal = 0;
};

} // namespace zunko
