#pragma once

#include "engine/core/Math.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Interfaces.h"
#include "engine/scene/Transform.h"

#include <SDL2/SDL.h>

#include <memory>
#include <string>

namespace engine
{

class Camera;
class Graphics;

/// What a world renderer needs to draw itself in one frame.
struct RenderContext
{
    Graphics& graphics;
    SDL_Renderer* renderer;
    const Camera& camera;
    /// World (y up) to screen pixels (y down).
    Affine2D worldToScreen;
    float pixelsPerUnit;
};

/// Base of everything drawn in the world by the main camera. Drawn in order of sorting layer, then
/// sorting order, then hierarchy order (later objects on top).
class Renderer : public Component, public SortingInfo
{
public:
    /// Layer value (its index in the SortingLayers the game gave at boot; other integers sort as numbers).
    int sortingLayer = 0;
    /// Order inside the layer; larger draws later.
    int sortingOrder = 0;
    /// False hides the renderer without disabling it.
    bool visible = true;

    void SetSortingLayer(const std::string& layerName) { sortingLayer = SortingLayers::ValueOf(layerName); }
    std::string SortingLayerName() const { return SortingLayers::NameOf(sortingLayer); }
    int SortingLayerValue() const override { return sortingLayer; }
    int SortingOrderValue() const override { return sortingOrder; }

    /// World bounds (lower-left corner, y up) of what it draws, for the view test.
    virtual Rect Bounds() const = 0;
    virtual void Render(const RenderContext& context) = 0;
    /// Called instead of Render while it is just out of view (about to slide in): asks for its pictures
    /// ahead (TextureCache::Prepare) so they are ready when it shows.
    virtual void Prepare(const RenderContext&) {}

    /// Renderers bring the draw pass into the engine they live in.
};

/// Gives a concrete renderer its Clone through its copy constructor.
template <class Derived>
class RendererBehaviour : public Renderer
{
public:
    std::unique_ptr<Component> Clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

/// World bounds of a local rectangle moved by an affine map.
Rect TransformedBounds(const Affine2D& toWorld, const Rect& local);

} // namespace engine
