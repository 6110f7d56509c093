#pragma once

#include "engine/scene/Component.h"

namespace zunko
{

/// Gives animators a random playback speed from [min, max], never within `rangeIgnore` of 0.
class SpeedRandom : public engine::Behaviour<SpeedRandom>
{
public:
    float min = 0.1f;
    float max = 1.0f;
    float rangeIgnore = 0;
    /// Every active animator on the object and below gets its own speed (else only the object's own).
    bool parentControl = false;

    /// Draws until the speed is farther from 0 than `rangeIgnore`. A range with no such value gives the end
    /// of the range farthest from 0 (after a bounded number of draws) rather than looping for ever.
    float RandomSpeed() const;
    /// The settings check: min at most max, rangeIgnore not negative.
    void OnValidate();

    void Start() override;
};

} // namespace zunko
