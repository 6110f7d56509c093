#pragma once

namespace engine
{

class Engine;
class Graphics;
class TrailRenderer;

/// The draw pass. Per engine it registers a Phase::DRAW hook that, when a Graphics exists, clears the
/// frame (main camera's background colour, else the Graphics clear colour), draws every active world
/// renderer in order of (sorting layer, sorting order, hierarchy order), blurs that world picture when the
/// main camera's BlurEffect is on, then draws every UI canvas by sort order. Presenting is the caller's
/// (Graphics::Present or SaveScreenshot after Engine::Draw). It also registers a Phase::END_OF_FRAME hook
/// that records trail points.
///
/// InstallRendering is idempotent; renderers, cameras and canvases also install it on the current engine
/// when they come to life, so a program only needs the explicit call to draw an empty scene.
class RenderSystem
{
public:
    static void Install(Engine& engine);
    /// Install on the current engine, if one runs.
    static void EnsureInstalled();
    /// One frame of `engine` into `graphics` (what the DRAW hook does).
    static void DrawFrame(Engine& engine, Graphics& graphics);

    static void WatchTrail(TrailRenderer* trail);
    static void ForgetTrail(TrailRenderer* trail);
};

inline void InstallRendering(Engine& engine)
{
    RenderSystem::Install(engine);
}

} // namespace engine
