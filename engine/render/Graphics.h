#pragma once

#include "engine/core/Math.h"
#include "engine/render/Surface.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace engine
{

class TextureCache;
class FontLibrary;
class DrawList;

/// The drawing backend: an SDL renderer on a window, or on a memory surface when headless. Owns every
/// texture and font (the caches die with it, so components never hold SDL objects). The newest live
/// instance is Graphics::Current().
class Graphics
{
public:
    /// A resizable window with a vsynced accelerated renderer (software when `accelerated` is false or no
    /// accelerated renderer can be made). Throws engine::Error when no window can be opened.
    static std::unique_ptr<Graphics> CreateWindowed(int width, int height, const std::string& title,
                                                    bool accelerated = true);
    /// A software renderer drawing into a memory surface; needs no video driver.
    static std::unique_ptr<Graphics> CreateHeadless(int width, int height);

    /// The live instance, or nullptr when nothing draws.
    static Graphics* Current();

    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;
    ~Graphics();

    SDL_Renderer* Renderer() const { return renderer; }
    /// nullptr when headless.
    SDL_Window* Window() const { return window; }
    bool IsHeadless() const { return window == nullptr; }
    /// Name of the SDL render driver ("opengl", "software"...).
    std::string RendererName() const;
    bool IsSoftware() const;
    /// What draws the pictures: the OpenGL renderer string ("llvmpipe (LLVM 15…)", a card's name) when SDL
    /// draws through OpenGL, else the SDL render driver's name.
    std::string DeviceName() const;
    /// True when the processor draws: SDL's software renderer or a software OpenGL (llvmpipe, softpipe,
    /// swrast). Such a device counts as having no graphics memory.
    bool IsSoftwareRasterizer() const;

    /// Size in pixels of the picture the game draws: the whole output, or the landscape band of a
    /// letterboxed one.
    int Width() const;
    int Height() const;
    /// Where that picture lies on the output (pixels, top-left origin).
    SDL_Rect Viewport() const;
    /// Landscape only: an output taller than wide shows the game in a centred 4:3 band, black around it.
    void SetLandscapeOnly(bool on) { landscapeOnly = on; }
    bool IsLandscapeOnly() const { return landscapeOnly; }
    /// Sets the renderer's viewport to Viewport() and paints the letterbox bars (the draw pass calls it).
    void BeginFrame();
    /// Headless: a new surface and renderer of that size (the caches are emptied). Windowed: resizes the
    /// window.
    void Resize(int width, int height);
    /// Desktop full screen on or off (windowed only).
    void SetFullscreen(bool on);
    /// The window's icon from a PNG or SVG file; false (logged) when it cannot be read or when headless.
    bool SetWindowIcon(const std::string& imagePath);
    bool IsFullscreen() const;

    /// Colour the frame is cleared with when no camera gives one.
    void SetClearColor(Color color) { clearColor = color; }
    Color ClearColor() const { return clearColor; }

    /// Shows the frame drawn since the last Present (a no-op when headless, and when the last frame was
    /// not drawn because it equalled the one on show).
    void Present();

    /// Only frames that differ from the one on show are drawn and presented: the draw list, every drawn
    /// state, the output size and the textures made. Off by default (a picture is always drawn).
    void SetRedrawOnlyChanges(bool on) { redrawOnlyChanges = on; }
    /// How far (pixels) a place or size may move and still count as unchanged; 0: only equal frames.
    void SetRedrawTolerance(float pixels) { redrawTolerance = pixels; }
    bool RedrawOnlyChanges() const { return redrawOnlyChanges; }
    /// The next frame is drawn whatever it holds (the window was uncovered, a picture is wanted).
    void Invalidate() { invalid = true; }
    /// The list the draw pass is recording into, or nullptr while drawing goes straight to SDL.
    DrawList* Recording() const { return recording; }
    /// The draw pass's frame: recording starts and ends the list; Show draws it unless it equals the frame
    /// on show (then false).
    DrawList& BeginRecording();
    void EndRecording() { recording = nullptr; }
    bool Show(DrawList& list);
    /// The last frame recorded (drawn or not).
    const DrawList& LastFrame() const;
    /// Frames drawn and frames left out as unchanged so far.
    std::uint64_t FramesDrawn() const { return framesDrawn; }
    std::uint64_t FramesSkipped() const { return framesSkipped; }
    /// Frames drawn reusing what the frame before drew off the screen (the blurred world behind a panel).
    std::uint64_t OffscreenReused() const { return offscreenReused; }
    /// A copy of the frame drawn so far (before Present in windowed mode), ARGB8888.
    SurfacePtr Capture() const;
    /// The colour of one pixel of the frame drawn so far.
    Color PixelAt(int x, int y) const;
    /// Writes the frame drawn so far as PNG. Call it after drawing and before Present. False on failure
    /// (logged).
    bool SaveScreenshot(const std::string& path) const;

    TextureCache& Textures() { return *textures; }
    FontLibrary& Fonts() { return *fonts; }
    /// Called by the draw pass after each frame: ages and trims the caches.
    void EndFrame();

    /// A render-target texture of the given size kept for reuse under `slot` (the blur's buffers).
    SDL_Texture* TargetTexture(int slot, int width, int height);

private:
    Graphics() = default;
    void Init();

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr; // headless target
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<FontLibrary> fonts;
    struct Target
    {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    Target targets[8];
    Color clearColor{0, 0, 0, 1};
    std::unique_ptr<DrawList> recorded, shown;
    DrawList* recording = nullptr;
    bool redrawOnlyChanges = false;
    float redrawTolerance = 0;
    bool invalid = true;
    bool presentDue = false;
    std::uint64_t shownMade = 0;
    std::uint64_t targetsMade = 0;
    SDL_Rect shownViewport{};
    int shownOutputWidth = 0, shownOutputHeight = 0;
    std::uint64_t framesDrawn = 0, framesSkipped = 0, offscreenReused = 0;
    std::uint64_t shownTargetsMade = 0, shownDestroyed = 0;
    /// The last frame whose off-screen part was drawn.
    std::unique_ptr<DrawList> offscreenDrawn;
    std::uint64_t frame = 0;
    bool landscapeOnly = false;
    bool videoInit = false;
    bool ttfInit = false;
};

/// 0..1 floats to 0..255.
inline Uint8 ToByte(float v)
{
    return static_cast<Uint8>(std::lround(math::Clamp01(v) * 255.0f));
}

} // namespace engine
