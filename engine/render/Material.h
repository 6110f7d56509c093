#pragma once

#include "engine/core/Math.h"

#include <map>
#include <string>

namespace engine
{

/// How a sprite or UI image is drawn, with the named float parameters the drawing reads. The engine has no
/// GPU shaders: a shader is one of a few built-in drawing routines picked by name (Shaders below); a
/// material with an unknown shader draws the picture plainly. Materials are shared by the copies of an
/// object, as assets are.
class Material
{
public:
    Material() = default;
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

    std::string shader;
    /// Tint used instead of the renderer's own colour while the material is on it.
    Color color = Color::White();

    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    /// `fallback` when the parameter was never set.
    float GetFloat(const std::string& name, float fallback = 0) const
    {
        auto it = floats.find(name);
        return it == floats.end() ? fallback : it->second;
    }
    bool HasFloat(const std::string& name) const { return floats.count(name) != 0; }

private:
    std::map<std::string, float> floats;
};

/// The built-in shaders.
namespace shaders
{
/// Shows a pie of the picture, clockwise from twelve o'clock, sized by the float "_Angle" in radians:
/// −π (or less) shows nothing, 0 half, π (or more) the whole picture.
inline constexpr const char* RadialFill = "Sprites/RadialFill";
inline constexpr const char* RadialFillAngle = "_Angle";

/// The part of the picture a RadialFill material shows, 0 to 1.
float RadialFillAmount(const Material& material);
} // namespace shaders

} // namespace engine
