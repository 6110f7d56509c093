#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace zunko
{

/// Paints sprites, UI images, renderers' colours ("material") or a camera's background with a colour
/// drawn from `listCores` when created.
class ColorRandom : public engine::Behaviour<ColorRandom>
{
public:
    std::vector<engine::Color> listCores;
    bool randomSprite = false;
    bool randomImage = true;
    bool randomMaterial = false;
    bool randomCamera = false;
    /// Every active target on the object and below gets its own colour (else only the object's own).
    bool parentControl = false;
    bool changeAlpha = false;
    /// Alpha on the 0–255 scale; 255 unless `changeAlpha` and within 1–255.
    int alphaValue = 255;

    /// A colour of the list at a uniformly drawn index with the alpha setting, or opaque white for an
    /// empty list; 8 bits per channel.
    engine::Color RandomColor() const;
    void Aplicar();
    /// The settings check: the alpha is 255 unless asked for and valid.
    void OnValidate();

    void Awake() override;
};

} // namespace zunko
