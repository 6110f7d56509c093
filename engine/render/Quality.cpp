/*
 * Keeps the chosen level and the lock in the engine's run data, so a new engine starts afresh;
 * with no engine, reads give the top level and changes are ignored.
 */
#include "engine/render/Quality.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace engine
{
namespace
{
struct QualityState
{
    int level = 2;
    bool locked = false;
};

QualityState* State()
{
    return Engine::HasCurrent() ? &Engine::Current().RunData<QualityState>() : nullptr;
}
} // namespace

const std::vector<QualityLevel>& Quality::Levels()
{
    static const std::vector<QualityLevel> levels{
        {"baixa", 1, 0.4f, 1.5f, 30},
        {"média", 3, 0.7f, 1.25f, 60},
        {"alta", 6, 1.0f, 1.25f, 60},
    };
    return levels;
}

int Quality::Level()
{
    QualityState* s = State();
    return s ? s->level : LevelCount() - 1;
}

const QualityLevel& Quality::Current()
{
    return Levels()[static_cast<std::size_t>(std::clamp(Level(), 0, LevelCount() - 1))];
}

void Quality::SetLevel(int level)
{
    QualityState* s = State();
    if (!s || s->locked)
        return;
    level = std::clamp(level, 0, LevelCount() - 1);
    // Only a different raster step makes the existing textures unsuitable: going from level 2 to 1
    // keeps 1.25 and the textures, while going on to 0 gives 1.5 and empties the cache.
    const float before = Current().rasterStep;
    s->level = level;
    if (Current().rasterStep != before)
        if (Graphics* g = Graphics::Current())
            g->Textures().Clear();
    Log::Info("Qualidade gráfica: " + Current().name);
}

void Quality::Lock(bool locked)
{
    if (QualityState* s = State())
        s->locked = locked;
}

bool Quality::IsLocked()
{
    QualityState* s = State();
    return s && s->locked;
}

} // namespace engine
