#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Interfaces.h"
#include "engine/scene/Transform.h"

#include <SDL2/SDL.h>

#include <memory>

namespace engine
{

class Graphics;
class RectTransform;

/// What a UI element needs to draw itself.
struct UIDrawContext
{
    Graphics& graphics;
    SDL_Renderer* renderer;
    /// The element's frame (reference pixels, y up, origin at its pivot) → output pixels.
    Affine2D toScreen;
    /// The element's rectangle in that frame.
    Rect rect;
    /// CanvasGroup alphas above it × its own rendererAlpha.
    float alpha;
    /// Output pixels per reference pixel of its canvas.
    float canvasScale;
};

/// Base of the drawn UI elements (Image, Text). Must sit under a Canvas.
class Graphic : public Component, public ColorTarget
{
public:
    Color color = Color::White();
    /// The pointer can hit it (even when fully transparent).
    bool raycastTarget = true;
    /// The element's own alpha multiplier, apart from its colour's alpha (single-element fades use it).
    float rendererAlpha = 1;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    /// The object's RectTransform, or nullptr.
    RectTransform* GetRectTransform() const;

    virtual void DrawUI(const UIDrawContext& context) = 0;
};

/// Gives a concrete graphic its Clone through its copy constructor.
template <class Derived>
class GraphicBehaviour : public Graphic
{
public:
    std::unique_ptr<Component> Clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace engine
