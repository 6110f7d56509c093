/*
 * Maps the material's angle linearly onto 0..1; an unset angle shows the whole picture.
 */
#include "engine/render/Material.h"

namespace engine::shaders
{

float RadialFillAmount(const Material& material)
{
    constexpr float pi = 3.14159265358979f;
    const float angle = material.GetFloat(RadialFillAngle, pi);
    return math::Clamp01((angle + pi) / (2 * pi));
}

} // namespace engine::shaders
