/*
 * Evaluates gain envelopes and breakpoint curves at a given time. Both are pure functions of time:
 * evaluating them changes nothing, so times may be asked for in any order. An envelope follows
 * attack and decay while the note is held, then fades from the level it had reached; a curve finds
 * the segment around the time and interpolates inside it.
 */
#include "tools/sfx/Envelope.h"

#include "tools/sfx/Dsp.h"

#include <cmath>

namespace sfx
{

namespace
{

float AttackDecay(const Adsr& env, float t)
{
    if (t < env.attack)
        return 0.5f - 0.5f * std::cos(pi * t / env.attack);
    // Exponential approach to the sustain level, about 98 % there after `decay` seconds.
    const float k = env.decay > 0 ? std::exp(-4 * (t - env.attack) / env.decay) : 0.0f;
    // With sustain 0.5, the gain one decay time after the attack is 0.5 + 0.5 * 0.018, or about
    // 0.509.
    return env.sustain + (1 - env.sustain) * k;
}

} // namespace

float Adsr::At(float t, float held) const
{
    if (t < 0)
        return 0;
    if (t < held)
        return AttackDecay(*this, t);
    const float r = t - held;
    // A release of 0 returns here, before the division by it.
    if (r >= release)
        return 0;
    // Exponential fall, pulled to exactly 0 at the end of the release.
    const float x = r / release;
    // Starts from the level at the moment of release, so a note let go during its attack does not
    // jump to the sustain level.
    return AttackDecay(*this, held) * std::exp(-4 * x) * (1 - x);
}

Curve::Curve(std::initializer_list<Point> list, bool smooth, bool logarithmic)
    : points(list), smooth(smooth), logarithmic(logarithmic)
{
    // At least one point must exist, because At and EndTime read the first and last without
    // checking.
    if (points.empty())
        points.push_back({0.0f, logarithmic ? 1.0f : 0.0f});
}

Curve Curve::Linear(std::initializer_list<Point> points)
{
    return Curve(points, false, false);
}

Curve Curve::Smooth(std::initializer_list<Point> points)
{
    return Curve(points, true, false);
}

Curve Curve::Pitch(std::initializer_list<Point> points)
{
    return Curve(points, true, true);
}

float Curve::At(float t) const
{
    if (t <= points.front().first)
        return points.front().second;
    // Takes the first segment ending at or after t, so the points must be in ascending time.
    for (std::size_t i = 1; i < points.size(); ++i)
    {
        const auto& [t1, v1] = points[i];
        if (t > t1)
            continue;
        const auto& [t0, v0] = points[i - 1];
        float x = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
        if (smooth)
            x = SmoothStep(x);
        // Interpolates the ratio: halfway from 220 to 880 Hz gives 440, not 550. The values must
        // be above zero.
        if (logarithmic)
            return v0 * std::pow(v1 / v0, x);
        return Lerp(v0, v1, x);
    }
    return points.back().second;
}

Curve Curve::Scaled(float factor) const
{
    Curve copy = *this;
    for (auto& point : copy.points)
        point.second *= factor;
    return copy;
}

} // namespace sfx
