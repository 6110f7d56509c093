#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <memory>

namespace engine
{

class Canvas;
class GameObject;
class Graphic;
class Graphics;
class PointerHitProvider;

/// Where an element is: its frame (origin at its pivot, reference pixels, y up) mapped to the canvas, and
/// its rectangle in that frame.
struct UIFrame
{
    Affine2D toCanvas;
    Rect rect;
};

/// What the CanvasGroups above an element say.
struct UIState
{
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Layout, drawing and pointer hits of the UI canvases.
class UISystem
{
public:
    /// The frame of the canvas itself: its rectangle from (0, 0) to Size().
    static UIFrame CanvasFrame(const Canvas& canvas);
    /// A child's frame from its parent's.
    static UIFrame ChildFrame(const GameObject& object, const UIFrame& parent);
    /// Walks up to the nearest canvas; false when the object is not under one.
    static bool FrameOf(const GameObject& object, UIFrame& frame, const Canvas** canvas = nullptr);
    /// The groups above and on the object.
    static UIState StateOf(const GameObject& object);

    /// Every active, enabled graphic of the canvas in draw order (nested canvases excluded).
    static void Visit(const Canvas& canvas,
                      const std::function<void(Graphic&, const UIFrame&, const UIState&)>& visit);
    static void DrawCanvas(const Canvas& canvas, Graphics& graphics);
    /// The provider that reports UI elements under the pointer (the render module owns one per engine).
    static std::unique_ptr<PointerHitProvider> MakeHitProvider();
};

} // namespace engine
