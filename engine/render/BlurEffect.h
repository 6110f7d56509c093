#pragma once

#include "engine/scene/Component.h"

namespace engine
{

/// Blurs the world picture of the camera on its object (the UI stays sharp). Works while the component
/// is enabled (SetEnabled) and `iterations` is above 0; each iteration halves the resolution once more
/// before the picture is scaled back, so the blur deepens quickly. At most 6 iterations are used.
class BlurEffect : public Behaviour<BlurEffect>
{
public:
    int iterations = 0;

    static constexpr int MaxIterations = 6;
    bool IsBlurring() const { return IsActiveAndEnabled() && iterations > 0; }
};

} // namespace engine
