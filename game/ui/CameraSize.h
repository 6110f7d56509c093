#pragma once

#include "engine/scene/Component.h"

namespace zunko
{

/// Sizes the camera on its object so that the visible width is always 2 × `potencia` world units; the
/// visible height follows the screen's shape. Applied when created and again whenever the output changes
/// shape (a resized window, full screen).
class CameraSize : public engine::Behaviour<CameraSize>
{
public:
    /// Half the visible width, in world units.
    float potencia = 4.8f;
    /// Never less than this half-height (0: no floor). On screens wider than the design, a floor keeps the
    /// whole design height in view and the width grows instead.
    float alturaMinima = 0;

    /// The half-height for an output of this width ÷ height.
    float MeiaAltura(float aspecto) const;
    void Aplicar();

    void Awake() override { Aplicar(); }
    void Update() override;

private:
    float aspectoAplicado = -1;
};

} // namespace zunko
