#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace sfx
{

/// Attack, decay, sustain, release. Times in seconds, sustain as a gain (0..1).
/// The segments are curved (smooth attack, exponential decay and release) so nothing starts with a click.
struct Adsr
{
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 1.0f;
    float release = 0.05f;

    /// Gain at time t of a note held for `held` seconds; 0 once the release is over.
    float At(float t, float held) const;
    /// Total length of a note held for `held` seconds.
    float Length(float held) const { return held + release; }
};

/// A value that changes over time through breakpoints (seconds, value); constant before the first and
/// after the last. Pitch curves interpolate in log-frequency so a glide sounds even.
class Curve
{
public:
    using Point = std::pair<float, float>;

    Curve(float constant = 0) : points{{0.0f, constant}} {}

    /// Straight lines between the points.
    static Curve Linear(std::initializer_list<Point> points);
    /// Eased (zero slope at every point) between the points.
    static Curve Smooth(std::initializer_list<Point> points);
    /// Eased, in octaves: for frequencies in Hz.
    static Curve Pitch(std::initializer_list<Point> points);

    float At(float t) const;
    float EndTime() const { return points.back().first; }
    /// The same curve with every value multiplied by `factor`.
    Curve Scaled(float factor) const;

private:
    Curve(std::initializer_list<Point> points, bool smooth, bool logarithmic);

    std::vector<Point> points;
    bool smooth = false;
    bool logarithmic = false;
};

} // namespace sfx
