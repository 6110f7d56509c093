/*
 * Builds and shows each frame. In the draw phase Run calls DrawFrame, which collects the enabled
 * renderers and canvases once, records their drawing into a list and hands it to Graphics::Show.
 * The world comes first, blurred as a whole when the camera asks for it, and the canvases follow
 * on top, so they stay sharp. In its other phases Run samples the trails. Recording may be
 * repeated within a frame, so a renderer's Render must bear being called more than once.
 */
#include "engine/render/RenderSystem.h"

#include "engine/render/Quality.h"

#include "engine/Engine.h"
#include "engine/input/PointerTargets.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawing.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine
{
namespace
{
// Borrowed from the scenes for the length of one DrawFrame; nothing here owns them.
struct Collected
{
    std::vector<Renderer*> renderers;
    std::vector<Canvas*> canvases;
};

// An inactive or doomed object hides its whole subtree, since the walk stops there, while a
// disabled component hides only itself. Parents come before children, which settles ties in the
// later sorts.
void Collect(GameObject& object, Collected& out)
{
    if (!object.ActiveSelf() || object.IsDestroyMarked())
        return;
    for (const auto& c : object.Components())
    {
        if (!c->IsEnabled() || c->IsDestroyMarked())
            continue;
        if (auto* r = dynamic_cast<Renderer*>(c.get()))
            out.renderers.push_back(r);
        else if (auto* canvas = dynamic_cast<Canvas*>(c.get()))
            out.canvases.push_back(canvas);
    }
    for (const auto& child : object.Children())
        Collect(*child, out);
}

void DrawWorld(Graphics& graphics, const Camera& camera, std::vector<Renderer*>& renderers)
{
    // Stable, so renderers with equal layer and order keep the scene's order and do not swap
    // places between frames.
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](const Renderer* a, const Renderer* b)
                     {
                         if (a->sortingLayer != b->sortingLayer)
                             return a->sortingLayer < b->sortingLayer;
                         return a->sortingOrder < b->sortingOrder;
                     });
    float ppu = camera.PixelsPerUnit();
    RenderContext context{
        graphics, graphics.Renderer(), camera,
        drawing::WorldToScreen(camera.GetTransform().Position(), ppu, graphics.Width(), graphics.Height()),
        ppu};
    // One view to each side: what a slide of the camera or of the world brings in next.
    Rect near = camera.ViewRect();
    // A 10 by 6 view at (0, 0) becomes 30 by 18 at (−10, −6).
    near = {near.x - near.width, near.y - near.height, 3 * near.width, 3 * near.height};
    for (Renderer* r : renderers)
    {
        if (!r->visible)
            continue;
        const Rect bounds = r->Bounds();
        if (camera.IsVisible(bounds))
            Engine::Guard("Render", r, [&] { r->Render(context); });
        else if (bounds.x < near.x + near.width && near.x < bounds.x + bounds.width &&
                 bounds.y < near.y + near.height && near.y < bounds.y + bounds.height)
            Engine::Guard("Prepare", r, [&] { r->Prepare(context); });
    }
}

void Record(Graphics& graphics, Camera* camera, Collected& collected, SDL_Color clear);

/// Halves the picture `levels` times and scales it back up: each linear-filtered step averages
/// neighbours, which is a cheap blur on every renderer, the software one included.
void BlurInto(Graphics& graphics, SDL_Texture* world, int width, int height, int levels)
{
    SDL_Renderer* renderer = graphics.Renderer();
    // Entry 0 is the full-size world and entry i the picture halved i times, kept in target slot
    // i.
    std::vector<SDL_Texture*> chain{world};
    for (int i = 1; i <= levels; ++i)
    {
        // An 800 by 600 world with 3 levels passes through 400 by 300, 200 by 150 and 100 by 75;
        // neither side falls below one pixel.
        int w = std::max(width >> i, 1), h = std::max(height >> i, 1);
        SDL_Texture* t = graphics.TargetTexture(i, w, h);
        // A texture that cannot be made ends the chain early and gives a weaker blur.
        if (!t)
            break;
        drawing::SetTarget(renderer, t);
        drawing::Stretch(renderer, chain.back());
        chain.push_back(t);
        if (w == 1 && h == 1)
            break;
    }
    // Climbs back up to entry 1, overwriting the copies made on the way down; the last stretch
    // goes from there to the screen.
    for (std::size_t i = chain.size() - 1; i > 1; --i)
    {
        drawing::SetTarget(renderer, chain[i - 1]);
        drawing::Stretch(renderer, chain[i]);
    }
    drawing::SetTarget(renderer, nullptr);
    drawing::Stretch(renderer, chain.size() > 1 ? chain[1] : world);
}
} // namespace

RenderModule::RenderModule(Engine& engine_, std::vector<std::string> sortingLayers_)
    : engine(engine_), sortingLayers(std::move(sortingLayers_)), hitProvider(UISystem::MakeHitProvider())
{
}

RenderModule::~RenderModule() = default;

RenderModule* RenderModule::Current()
{
    return Engine::HasCurrent() ? Engine::Current().FindModule<RenderModule>() : nullptr;
}

void RenderModule::Run(Phase phase)
{
    if (phase == Phase::DRAW)
    {
        if (Graphics* g = Graphics::Current())
            RenderSystem::DrawFrame(engine, *g);
        return;
    }
    // A trail's Sample may disable another: only those still watched are sampled.
    std::vector<TrailRenderer*> due = trails;
    // The pointer is looked up in the live list before it is followed, so a trail removed by an
    // earlier Sample is skipped.
    for (TrailRenderer* t : due)
        if (std::find(trails.begin(), trails.end(), t) != trails.end())
            Engine::Guard("Sample", t, [t] { t->Sample(); });
}

void RenderSystem::DrawFrame(Engine& engine, Graphics& graphics)
{
    Camera* camera = Camera::Main();
    Collected collected;
    for (Scene* scene : engine.LoadedScenes())
        for (const auto& root : scene->Roots())
            Collect(*root, collected);

    SDL_Color clear = drawing::ToSDL(camera ? camera->backgroundColor : graphics.ClearColor());
    // The frame's background is opaque whatever alpha the colour carries.
    clear.a = 255;
    // Ends the recording even when an exception leaves this function, so later drawing does not go
    // into the list.
    struct StopRecording
    {
        Graphics& graphics;
        ~StopRecording() { graphics.EndRecording(); }
    } stop{graphics};
    // Recorded first, drawn after: a frame equal to the one on show need not be drawn again. A frame that
    // needs pictures never made waits for them (made side by side) and is recorded again, so it is whole.
    DrawList* list = nullptr;
    // The first pass always runs; up to two more follow while pictures are pending, as each
    // recording may ask for new ones. After the third the list is shown as it stands.
    for (int pass = 0; pass < 3 && (pass == 0 || graphics.Textures().Pending()); ++pass)
    {
        graphics.Textures().WaitPending();
        list = &graphics.BeginRecording();
        Record(graphics, camera, collected, clear);
        graphics.EndRecording();
    }
    graphics.Show(*list);
    // Comes after Show, because trimming the caches earlier could free textures the list still has
    // to draw.
    graphics.EndFrame();
}

namespace
{
void Record(Graphics& graphics, Camera* camera, Collected& collected, SDL_Color clear)
{
    SDL_Renderer* renderer = graphics.Renderer();
    drawing::FillView(renderer, clear); // the game's band only; a clear would cover the letterbox

    if (camera)
    {
        auto* blur = camera->GetGameObject().GetComponent<BlurEffect>();
        // The smallest of the three limits wins, so the lowest quality level halves the picture
        // once at most.
        int levels = blur && blur->IsBlurring() ? std::min({blur->iterations, BlurEffect::MaxIterations,
                                                            Quality::Current().maxBlurIterations})
                                                : 0;
        int w = graphics.Width(), h = graphics.Height();
        // Without this texture the world is drawn straight to the screen, unblurred.
        SDL_Texture* world = levels > 0 ? graphics.TargetTexture(0, w, h) : nullptr;
        if (world)
        {
            drawing::SetTarget(renderer, world);
            drawing::ClearTarget(renderer, clear);
        }
        DrawWorld(graphics, *camera, collected.renderers);
        if (world)
            BlurInto(graphics, world, w, h, levels);
    }

    // Higher sort orders are drawn later and so lie on top. Canvases are drawn even when there is
    // no camera.
    std::stable_sort(collected.canvases.begin(), collected.canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (Canvas* canvas : collected.canvases)
        UISystem::DrawCanvas(*canvas, graphics);
}

} // namespace

} // namespace engine
