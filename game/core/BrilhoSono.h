#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace zunko
{

/// A soft glow behind the energy gauge while the pet sleeps: it breathes, and flares each time a point of
/// energy comes in, so a nap shows progress between the slow ticks. Hidden while the pet is awake.
class BrilhoSono : public engine::Behaviour<BrilhoSono>
{
public:
    engine::Handle<engine::Image> imagem;
    /// The glow's alpha range while breathing, and what a flare adds on top.
    float alphaMin = 0.5f;
    float alphaMax = 0.9f;
    float clarao = 0.5f;

    void Update() override;

    /// How bright the last flare still is (1 right after a point came in, 0 once faded).
    float Clarao() const { return flare; }

private:
    float fase = 0;
    float flare = 0;
    float ultimaEnergia = -1;
};

} // namespace zunko
