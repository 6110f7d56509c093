#pragma once

#include <string>
#include <vector>

namespace engine
{

/// What one graphics quality level costs the device. The top level draws exactly as the engine always
/// did; lower ones trade looks for speed.
struct QualityLevel
{
    std::string name;
    /// Deepest camera blur drawn (iterations asked beyond it are capped).
    int maxBlurIterations;
    /// Fraction of the particles an emitter asks for that are really emitted.
    float particleDensity;
    /// Ratio between the sizes an SVG is rasterised at: coarser steps mean fewer, reused textures.
    float rasterStep;
    /// Frames drawn per second at most (the logical step stays 60 per second).
    int drawRate;
};

/// The graphics quality of this run: a level of Levels(), chosen at start (per engine: a new run starts at
/// the top level). A locked setting ignores changes, so that a headless run draws the same on every machine.
class Quality
{
public:
    static const std::vector<QualityLevel>& Levels();
    static int LevelCount() { return static_cast<int>(Levels().size()); }
    static int Level();
    static const QualityLevel& Current();
    /// Clamped to the list; the texture cache is emptied when the raster step changes. Ignored while locked.
    static void SetLevel(int level);
    static void Lock(bool locked);
    static bool IsLocked();
};

} // namespace engine
