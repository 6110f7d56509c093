#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

#include <memory>

#include <string>

namespace engine
{

/// A picture in the UI, stretched over its rectangle (or fitted, with preserveAspect). Without a sprite
/// it is a plain rectangle of its colour. The FILLED type shows only part of it, for gauges.
class Image : public GraphicBehaviour<Image>, public SpriteTarget, public MaterialTarget
{
public:
    enum class Type
    {
        SIMPLE,
        FILLED
    };
    enum class FillMethod
    {
        HORIZONTAL,
        VERTICAL,
        RADIAL360
    };
    Image() = default;
    explicit Image(std::string spriteName) : sprite(std::move(spriteName)) {}

    /// Asset name; empty: a plain colour rectangle.
    std::string sprite;
    Type type = Type::SIMPLE;
    FillMethod fillMethod = FillMethod::VERTICAL;
    /// Where the fill starts. HORIZONTAL: 0 left, 1 right. VERTICAL: 0 bottom, 1 top. RADIAL360: 0 bottom,
    /// 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    /// 0 to 1.
    float fillAmount = 1;
    /// RADIAL360 sweeps clockwise (else counter-clockwise).
    bool fillClockwise = true;
    /// Fit the picture inside the rectangle keeping its shape (centred).
    bool preserveAspect = false;

    /// Draws the picture instead of the type and fill above when set (see Material); its colour replaces
    /// `color` as the tint.
    std::shared_ptr<Material> material;

    /// Sizes the RectTransform to the picture's own pixel size.
    void SetNativeSize();

    const std::string& GetSprite() const override { return sprite; }
    void SetSprite(const std::string& assetName) override { sprite = assetName; }

    std::shared_ptr<Material> GetMaterial() const override { return material; }
    void SetMaterial(std::shared_ptr<Material> value) override { material = std::move(value); }

    void DrawUI(const UIDrawContext& context) override;
};

} // namespace engine
