/*
 * Gives animators a random speed outside a band around 0, drawn separately for each one.
 */
#include "game/ui/SpeedRandom.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace zunko
{

float SpeedRandom::RandomSpeed() const
{
    // If neither end lies beyond the band, no draw could succeed and the loop is skipped. With min
    // −0.2, max 1 and rangeIgnore 0.5, it redraws until a value exceeds 0.5.
    if (std::max(std::fabs(min), std::fabs(max)) > rangeIgnore)
        for (int tentativa = 0; tentativa < 1000; ++tentativa)
        {
            const float v = engine::Random::Range(min, max);
            if ((v < 0 && v < -rangeIgnore) || (v > 0 && v > rangeIgnore))
                return v;
        }
    // Also reached after 1000 misses; ends equally far from 0 give max.
    return std::fabs(min) > std::fabs(max) ? min : max;
}

void SpeedRandom::OnValidate()
{
    if (min > max)
        min = max;
    if (rangeIgnore < 0)
        rangeIgnore = 0;
}

void SpeedRandom::Start()
{
    if (parentControl)
    {
        for (engine::Animator* a : GetGameObject().GetComponentsInChildren<engine::Animator>())
            if (a->IsActiveAndEnabled())
                a->speed = RandomSpeed();
    }
    else if (auto* a = GetGameObject().GetComponent<engine::Animator>())
        a->speed = RandomSpeed();
}

} // namespace zunko
