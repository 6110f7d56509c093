#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zunko
{

/// Scales its object by the screen's aspect ratio against the ratio it was designed for. Our transforms
/// are 2D: `eixoZ` is kept for the scenes' settings and has nothing to scale.
class ScaleComponent : public engine::Behaviour<ScaleComponent>
{
public:
    /// Width ÷ height × 100, rounded.
    enum class AspectRatio
    {
        _16x10 = 160,
        _16x9 = 178,
        _5x4 = 125,
        _4x3 = 133,
        _3x2 = 150,
        _1x1 = 100
    };

    AspectRatio aspectRatioDefault = AspectRatio::_16x10;
    bool eixoX = true;
    bool eixoY = true;
    bool eixoZ = false;
    /// Leave the object unchanged on screens at least as wide as the design ratio.
    bool ignoreRatioMaior = false;
    /// The screen's ratio, rounded to two decimals, measured when created (and after a change of shape).
    float ratio = 0;

    /// The main camera's pixel width ÷ height, rounded to two decimals (1 without a camera).
    static float GetRatio();
    /// Multiplies the selected axes of the local scale by design ÷ `ratio`, unless ignored.
    void Scale();
    bool IgnoreThisRario() const;

    void Awake() override;
    /// A new shape of the screen scales again from the scale the object had when created.
    void Update() override;

private:
    engine::Vector2 escalaOriginal{1, 1};
};

} // namespace zunko
