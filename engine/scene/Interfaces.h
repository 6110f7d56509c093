#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace engine
{

class Material;

/// Implemented by renderers, so input and animation can work with any of them without knowing which.
class SortingInfo
{
public:
    virtual ~SortingInfo() = default;
    /// Larger values draw later (on top).
    virtual int SortingLayerValue() const = 0;
    virtual int SortingOrderValue() const = 0;
};

/// Something with a colour and an alpha (sprites, UI images, texts).
class ColorTarget
{
public:
    virtual ~ColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

/// Something that shows a picture by asset name ("art/zunko/cabeca_feliz.svg").
class SpriteTarget
{
public:
    virtual ~SpriteTarget() = default;
    virtual const std::string& GetSprite() const = 0;
    virtual void SetSprite(const std::string& assetName) = 0;
};

/// Something drawn through a replaceable material (sprites, UI images); none (nullptr) draws plainly.
class MaterialTarget
{
public:
    virtual ~MaterialTarget() = default;
    virtual std::shared_ptr<Material> GetMaterial() const = 0;
    virtual void SetMaterial(std::shared_ptr<Material> material) = 0;
};

} // namespace engine
