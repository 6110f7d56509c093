#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace zunko
{

/// A clock dial that fills or empties over a total time. The dial is a sprite or UI image whose material
/// is replaced, while the clock exists, by one made from `shader` that draws it from the parameter
/// "_Angle" (−3.14 empty … 3.14 full). It runs by itself every frame, or step by step from outside.
class Relogio : public engine::Behaviour<Relogio>
{
public:
    /// The dial: a component that is an engine::MaterialTarget (SpriteRenderer, Image).
    engine::Handle<engine::Component> spriteAnimacao;
    /// Draws the dial from "_Angle".
    std::string shader = engine::shaders::RadialFill;
    /// Full time in seconds; 0: not running.
    float timeTotal = 0;
    /// true: the time goes from 0 up to `timeTotal`; false: from `timeTotal` down to 0.
    bool incremetar = false;
    std::shared_ptr<engine::Material> material;
    /// The dial's previous material, given back when the clock is destroyed.
    std::shared_ptr<engine::Material> auxMaterial;
    /// Current time, seconds.
    float auxTimeTotal = 0;
    /// The time moves by itself every frame.
    bool autonomo = false;

    static constexpr const char* parametroAngulo = "_Angle";

    void Awake() override;
    /// Shows the time before this frame's step, then steps it.
    void Update() override;
    void OnDestroy() override;

    /// A self-running clock from 0 (counting up) or from `timeTotal` (counting down).
    void StartTime(float total, bool incrementar);
    /// The same, moved only by Incrementa and Decrementa.
    void SetTime(float total, bool incrementar);
    /// Adds `time` while the current time is below the total.
    void Incrementa(float time);
    /// Subtracts `time` while the current time is above 0.
    void Decrementa(float time);
    /// "_Angle" = lerp(−3.14, 3.14, value), value clamped to 0..1.
    void UpdateMaterial(float value);
};

} // namespace zunko
