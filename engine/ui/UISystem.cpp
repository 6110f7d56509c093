/*
 * Derives element frames and group state by walking the scene tree anew on each call. Downwards,
 * VisitNode carries both from a canvas to its graphics and serves drawing and hit collection
 * alike, so the two share one order. Upwards, FrameOf and StateOf answer for a single object by
 * climbing to the nearest canvas. Both directions rely on ChildFrame for layout and Apply for
 * group state, so a rule changed there stays consistent.
 */
#include "engine/ui/UISystem.h"

#include "engine/Engine.h"
#include "engine/input/PointerTargets.h"
#include "engine/render/Graphics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine
{
namespace
{
using Visitor = std::function<void(Graphic&, const UIFrame&, const UIState&)>;

// Nested groups combine: alphas multiply, so 0.5 inside 0.5 gives 0.25, and one false flag holds
// for everything below it.
void Apply(const GameObject& object, UIState& state)
{
    for (CanvasGroup* g : object.GetComponents<CanvasGroup>())
        if (g->IsEnabled())
        {
            state.alpha *= g->alpha;
            state.interactable = state.interactable && g->interactable;
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
        }
}

// Visits an object's graphics before its children, so children are drawn over their parent.
// `state` is passed by value, which keeps a group's effect out of sibling branches. `root` lets
// the starting object pass the nested canvas test.
void VisitNode(GameObject& object, const UIFrame& frame, UIState state, const Visitor& visit, bool root)
{
    if (!object.ActiveSelf() || object.IsDestroyMarked())
        return;
    if (!root && object.GetComponent<Canvas>())
        return; // a nested canvas is drawn on its own
    Apply(object, state);
    for (const auto& c : object.Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsEnabled() && !g->IsDestroyMarked())
            visit(*g, frame, state);
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
    {
        GameObject& child = object.GetChild(i);
        if (child.ActiveSelf())
            VisitNode(child, UISystem::ChildFrame(child, frame), state, visit, false);
    }
}

// Goes on below a canvas it has found, because VisitNode stops at nested canvases and they need
// their own entry.
void CollectCanvases(GameObject& object, std::vector<Canvas*>& out)
{
    if (!object.ActiveSelf() || object.IsDestroyMarked())
        return;
    for (Canvas* c : object.GetComponents<Canvas>())
        if (c->IsEnabled())
            out.push_back(c);
    for (const auto& child : object.Children())
        CollectCanvases(*child, out);
}

/// Reports the UI elements under the pointer: raycast targets whose rectangle holds the point.
class UIHitProvider : public PointerHitProvider
{
public:
    void CollectHits(Vector2 screenPixel, Vector2, std::vector<PointerHit>& hits) override
    {
        if (!Engine::HasCurrent())
            return;
        std::vector<Canvas*> canvases;
        for (Scene* scene : Engine::Current().LoadedScenes())
            for (const auto& root : scene->Roots())
                CollectCanvases(*root, canvases);
        for (Canvas* canvas : canvases)
        {
            Affine2D toScreen = canvas->CanvasToScreenMap();
            long long index = 0;
            UISystem::Visit(
                *canvas,
                [&](Graphic& g, const UIFrame& frame, const UIState& state)
                {
                    // Counted before the filters, so the index follows the drawing order even when
                    // graphics in between take no hits.
                    ++index;
                    if (!g.raycastTarget || !state.blocksRaycasts)
                        return;
                    // The inverse map takes the pixel into the graphic's own frame, so rotation
                    // and scale are accounted for.
                    Vector2 local = (toScreen * frame.toCanvas).Inverse().Apply(screenPixel);
                    // The third graphic of a canvas with sortOrder 2 gets 200003. Neighbouring
                    // sort orders stay apart for up to 100000 graphics per canvas.
                    if (frame.rect.Contains(local))
                        hits.push_back({&g.GetGameObject(), true, canvas->sortOrder * 100000LL + index});
                });
        }
    }
};
} // namespace

UIFrame UISystem::CanvasFrame(const Canvas& canvas)
{
    Vector2 size = canvas.Size();
    return {Affine2D{}, {0, 0, size.x, size.y}};
}

UIFrame UISystem::ChildFrame(const GameObject& object, const UIFrame& parent)
{
    Vector2 anchorMin{0, 0}, anchorMax{1, 1}, pivot{0.5f, 0.5f}, anchored, sizeDelta;
    if (const auto* rt = object.GetComponent<RectTransform>())
    {
        anchorMin = rt->anchorMin;
        anchorMax = rt->anchorMax;
        pivot = rt->pivot;
        anchored = rt->anchoredPosition;
        sizeDelta = rt->sizeDelta;
    }
    const Rect& p = parent.rect;
    Vector2 low{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    Vector2 high{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
    // In a parent spanning -100 to 100, both anchors and the pivot at 1, an offset of -10 and a
    // sizeDelta of 50 give size 50 and pivot at 90, so the element spans 40 to 90.
    Vector2 size = high - low + sizeDelta;
    Vector2 at{math::Lerp(low.x, high.x, pivot.x) + anchored.x,
               math::Lerp(low.y, high.y, pivot.y) + anchored.y};
    const Transform& t = object.GetTransform();
    Affine2D local = Affine2D::TRS(at + t.LocalPosition(), t.LocalRotation(), t.LocalScale());
    // The rectangle is stored relative to the pivot, so the Transform's rotation and scale act
    // about that point.
    return {parent.toCanvas * local, {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}};
}

bool UISystem::FrameOf(const GameObject& object, UIFrame& frame, const Canvas** canvas)
{
    // An object with a Canvas starts a new frame, and its own RectTransform plays no part. On
    // failure `frame` and `canvas` are left untouched.
    if (const auto* c = object.GetComponent<Canvas>())
    {
        frame = CanvasFrame(*c);
        if (canvas)
            *canvas = c;
        return true;
    }
    const GameObject* parent = object.Parent();
    UIFrame parentFrame;
    if (!parent || !FrameOf(*parent, parentFrame, canvas))
        return false;
    frame = ChildFrame(object, parentFrame);
    return true;
}

UIState UISystem::StateOf(const GameObject& object)
{
    UIState state;
    for (const GameObject* o = &object; o; o = o->Parent())
    {
        Apply(*o, state);
        // Stops after the canvas object's own groups, as VisitNode starts there with a fresh
        // state; groups above a nested canvas do not reach into it.
        if (o->GetComponent<Canvas>())
            break;
    }
    return state;
}

void UISystem::Visit(const Canvas& canvas, const Visitor& visit)
{
    VisitNode(canvas.GetGameObject(), CanvasFrame(canvas), UIState{}, visit, true);
}

void UISystem::DrawCanvas(const Canvas& canvas, Graphics& graphics)
{
    Affine2D toScreen = canvas.CanvasToScreenMap();
    float scale = canvas.ScaleFactor();
    Visit(canvas,
          [&](Graphic& g, const UIFrame& frame, const UIState& state)
          {
              UIDrawContext context{graphics,   graphics.Renderer(),           toScreen * frame.toCanvas,
                                    frame.rect, state.alpha * g.rendererAlpha, scale};
              Engine::Guard("DrawUI", &g, [&] { g.DrawUI(context); });
          });
}

std::unique_ptr<PointerHitProvider> UISystem::MakeHitProvider()
{
    return std::make_unique<UIHitProvider>();
}

} // namespace engine
