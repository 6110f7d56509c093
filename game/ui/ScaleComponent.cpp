/*
 * Corrects the object's local scale for the camera's shape. Awake stores the original scale; when
 * the ratio changes, Update restores it before calling Scale, because Scale multiplies and its
 * factors would otherwise pile up.
 */
#include "game/ui/ScaleComponent.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace zunko
{

float ScaleComponent::GetRatio()
{
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera)
        return 1;
    const float r = static_cast<float>(camera->PixelWidth()) / static_cast<float>(camera->PixelHeight());
    // Two decimals match the enum's hundredths: 1920 × 1080 becomes 1.78, so _16x9 gives a factor
    // of 1.
    return std::round(r * 100) / 100;
}

bool ScaleComponent::IgnoreThisRario() const
{
    const float d = static_cast<float>(aspectRatioDefault) / 100;
    return ignoreRatioMaior && ratio >= d;
}

void ScaleComponent::Scale()
{
    if (IgnoreThisRario() || ratio <= 0)
        return;
    // A 1.6 design on a 2.0 screen gives 0.8.
    const float fator = static_cast<float>(aspectRatioDefault) / 100 / ratio;
    engine::Vector2 s = GetTransform().LocalScale();
    if (eixoX)
        s.x *= fator;
    if (eixoY)
        s.y *= fator;
    GetTransform().SetLocalScale(s);
}

void ScaleComponent::Awake()
{
    escalaOriginal = GetTransform().LocalScale();
    ratio = GetRatio();
    Scale();
}

void ScaleComponent::Update()
{
    const float agora = GetRatio();
    if (agora == ratio)
        return;
    GetTransform().SetLocalScale(escalaOriginal);
    ratio = agora;
    Scale();
}

} // namespace zunko
