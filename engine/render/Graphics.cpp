/*
 * Owns the renderer with its window or memory surface, and decides when a frame really needs
 * drawing. A frame is recorded into the list from BeginRecording, handed to Show, then passed on
 * by Present and closed by EndFrame. Show compares the list with the last one drawn and may skip
 * the work, or redraw without repeating the off-screen part. Counters of textures and targets made
 * or destroyed tell it when equal lists could still give different pixels. Textures and targets
 * depend on the renderer, so they are released before it, both in Resize and at destruction.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextureCache.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace engine
{
namespace
{
// Initialised instances in order of creation, the newest last. With A then B alive, Current gives
// B; once B is destroyed it gives A again.
std::vector<Graphics*>& Live()
{
    static std::vector<Graphics*> live;
    return live;
}
} // namespace

Graphics* Graphics::Current()
{
    return Live().empty() ? nullptr : Live().back();
}

// Runs once the renderer exists, since the texture cache is built on it. A failing SDL_ttf is only
// logged, and `ttfInit` keeps the destructor from calling an unmatched TTF_Quit.
void Graphics::Init()
{
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    if (TTF_Init() == 0)
        ttfInit = true;
    else
        Log::Warning(std::string("SDL_ttf não iniciou: ") + TTF_GetError());
    textures = std::make_unique<TextureCache>(renderer);
    fonts = std::make_unique<FontLibrary>();
    Live().push_back(this);
}

std::unique_ptr<Graphics> Graphics::CreateWindowed(int width, int height, const std::string& title,
                                                   bool accelerated)
{
    // Held by the unique_ptr from the start, so a throw below runs the destructor, which releases
    // just what was set up so far.
    std::unique_ptr<Graphics> g(new Graphics());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error(std::string("Não foi possível iniciar o vídeo: ") + SDL_GetError());
    g->videoInit = true;
    g->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!g->window)
        throw Error(std::string("Não foi possível abrir a janela: ") + SDL_GetError());
    if (accelerated)
        g->renderer = SDL_CreateRenderer(
            g->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    // Reached with no renderer either because software was requested or because the accelerated
    // one failed; only the latter is logged.
    if (!g->renderer)
    {
        if (accelerated)
            Log::Warning(std::string("Sem desenho acelerado, usando software: ") + SDL_GetError());
        g->renderer = SDL_CreateRenderer(g->window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!g->renderer)
        throw Error(std::string("Não foi possível criar o desenho: ") + SDL_GetError());
    g->Init();
    return g;
}

bool Graphics::SetWindowIcon(const std::string& imagePath)
{
    if (!window)
        return false;
    SDL_Surface* icon = IMG_Load(imagePath.c_str());
    if (!icon)
    {
        Log::Warning("Ícone da janela não carregado: " + imagePath + " (" + IMG_GetError() + ")");
        return false;
    }
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
    return true;
}

std::unique_ptr<Graphics> Graphics::CreateHeadless(int width, int height)
{
    // Draws into a memory surface without starting the video subsystem; sizes below 1 become 1.
    std::unique_ptr<Graphics> g(new Graphics());
    g->surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                SDL_PIXELFORMAT_ARGB8888);
    if (!g->surface)
        throw Error(std::string("Não foi possível criar a superfície: ") + SDL_GetError());
    g->renderer = SDL_CreateSoftwareRenderer(g->surface);
    if (!g->renderer)
        throw Error(std::string("Não foi possível criar o desenho: ") + SDL_GetError());
    g->Init();
    return g;
}

Graphics::~Graphics()
{
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // Order matters from here: textures and targets go before their renderer, the renderer before
    // the surface or window it draws on, and the fonts before TTF_Quit.
    textures.reset();
    fonts.reset();
    for (auto& t : targets)
        if (t.texture)
            SDL_DestroyTexture(t.texture);
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (surface)
        SDL_FreeSurface(surface);
    if (window)
        SDL_DestroyWindow(window);
    if (ttfInit)
        TTF_Quit();
    if (videoInit)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string Graphics::RendererName() const
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0)
        return {};
    return info.name;
}

bool Graphics::IsSoftware() const
{
    return RendererName() == "software";
}

std::string Graphics::DeviceName() const
{
    const std::string driver = RendererName();
    // A prefix test, so "opengles2" passes too. The GL query needs a current context; without one
    // the driver name is returned instead.
    if (driver.rfind("opengl", 0) == 0 && SDL_GL_GetCurrentContext())
    {
        using GetString = const unsigned char* (*)(unsigned int);
        constexpr unsigned int glRenderer = 0x1F01;
        if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
            if (const unsigned char* name = get(glRenderer))
                return reinterpret_cast<const char*>(name);
    }
    return driver;
}

// Also catches an accelerated driver whose OpenGL runs on the CPU: a device name containing
// "llvmpipe" counts although the SDL driver is "opengl".
bool Graphics::IsSoftwareRasterizer() const
{
    if (IsSoftware())
        return true;
    std::string name = DeviceName();
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "software"})
        if (name.find(software) != std::string::npos)
            return true;
    return false;
}

SDL_Rect Graphics::Viewport() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (landscapeOnly && h > w)
    {
        // A portrait output gets a centred 4:3 band. For 1080x1920 the band is 1080 * 3 / 4 = 810
        // high and starts at (1920 - 810) / 2 = 555.
        const int band = std::max(w * 3 / 4, 1);
        return {0, (h - band) / 2, w, band};
    }
    return {0, 0, w, h};
}

int Graphics::Width() const
{
    return Viewport().w;
}

int Graphics::Height() const
{
    return Viewport().h;
}

void Graphics::BeginFrame()
{
    // The target and viewport are reset first, so that the size is measured on the screen itself.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetViewport(renderer, nullptr);
    const SDL_Rect band = Viewport();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    if (band.w != w || band.h != h)
    {
        // SDL_RenderClear ignores the viewport, so the strips outside the band turn black; drawing
        // is confined to the band afterwards.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderSetViewport(renderer, &band);
    }
}

void Graphics::Resize(int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (window)
    {
        SDL_SetWindowSize(window, width, height);
        return;
    }
    // Only the headless case gets here. The new surface is made before anything is torn down, so a
    // failed allocation leaves the old state usable.
    SDL_Surface* fresh = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!fresh)
        throw Error(std::string("Não foi possível criar a superfície: ") + SDL_GetError());
    // A software renderer is bound to its surface: everything made with the old one goes.
    textures.reset();
    for (auto& t : targets)
        if (t.texture)
        {
            SDL_DestroyTexture(t.texture);
            t = {};
        }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    surface = fresh;
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer)
        throw Error(std::string("Não foi possível criar o desenho: ") + SDL_GetError());
    // Repeats the renderer-dependent part of Init. Fonts are kept because they do not depend on
    // the renderer.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    textures = std::make_unique<TextureCache>(renderer);
    shown.reset(); // its textures are gone
    offscreenDrawn.reset();
    shownTargetsMade = targetsMade = 0;
    Invalidate();
}

void Graphics::SetFullscreen(bool on)
{
    if (!window || on == IsFullscreen())
        return;
    SDL_Rect desktop{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (on && display >= 0 && SDL_GetDisplayBounds(display, &desktop) == 0)
    {
        // Without a window manager nobody acts on the full-screen request: the window would keep its size
        // while SDL draws for the desktop's. Covering the desktop first makes both agree either way.
        SDL_SetWindowPosition(window, desktop.x, desktop.y);
        SDL_SetWindowSize(window, desktop.w, desktop.h);
    }
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("Não foi possível mudar a tela cheia: ") + SDL_GetError());
}

bool Graphics::IsFullscreen() const
{
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this mask
    // recognises the mode SetFullscreen sets.
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Graphics::Present()
{
    // With `redrawOnlyChanges` on, a present needs a preceding Show that drew; after a skipped
    // frame the window keeps its picture.
    if (redrawOnlyChanges && !presentDue)
        return;
    presentDue = false;
    SDL_RenderPresent(renderer);
}

// Reuses one list between frames, cleared and given the current view size. The reference is meant
// for filling until Show, which may keep that very object as the last frame.
DrawList& Graphics::BeginRecording()
{
    if (!recorded)
        recorded = std::make_unique<DrawList>();
    recorded->Clear();
    recorded->SetView(Width(), Height());
    recording = recorded.get();
    return *recorded;
}

bool Graphics::Show(DrawList& list)
{
    recording = nullptr;
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    const SDL_Rect band = Viewport();
    // Read before the replay, so anything that raises either count while drawing makes the next
    // comparison fail and forces another draw.
    const std::uint64_t made = textures->Made() + targetsMade;
    // `shown` changes only when a frame is drawn, so movements below the tolerance add up over
    // skipped frames until one is drawn.
    const bool same = shown && !invalid && list.Matches(*shown, redrawTolerance) && made == shownMade &&
                      ow == shownOutputWidth && oh == shownOutputHeight &&
                      SDL_RectEquals(&band, &shownViewport);
    // A frame drawn but not yet presented is never a reason to skip, hence the `presentDue` test.
    if (redrawOnlyChanges && same && !presentDue)
    {
        ++framesSkipped;
        return false;
    }
    BeginFrame();
    // What was drawn off the screen is still in its targets when it would be drawn the same again (the
    // blurred world behind the shop while only the shop moves): only the rest is drawn.
    // Compared with the frame that last drew them, so slow drifts add up and are drawn in time.
    const bool reuse = redrawOnlyChanges && offscreenDrawn && !invalid && targetsMade == shownTargetsMade &&
                       textures->Destroyed() == shownDestroyed && ow == shownOutputWidth &&
                       oh == shownOutputHeight && list.OffscreenMatches(*offscreenDrawn, redrawTolerance);
    if (reuse)
    {
        const auto [from, to] = list.OffscreenSpan();
        list.Replay(renderer, from, to);
        ++offscreenReused;
    }
    else
    {
        list.Replay(renderer);
        // A separate copy, because `shown` is replaced on every drawn frame while this one must
        // stay at the last full replay.
        offscreenDrawn = std::make_unique<DrawList>(list);
    }
    shownTargetsMade = targetsMade;
    shownDestroyed = textures->Destroyed();
    if (!shown)
        shown = std::make_unique<DrawList>();
    // Swapping avoids a copy: the list just drawn becomes `shown`, and the old one is the buffer
    // BeginRecording clears next. A list from elsewhere stays the caller's and is copied.
    if (&list == recorded.get())
        std::swap(recorded, shown);
    else
        *shown = list;
    shownMade = made;
    shownOutputWidth = ow;
    shownOutputHeight = oh;
    shownViewport = band;
    invalid = false;
    presentDue = true;
    ++framesDrawn;
    return true;
}

const DrawList& Graphics::LastFrame() const
{
    // Stands in before the first drawn frame and after Resize, so callers always get a valid
    // reference.
    static const DrawList none;
    return shown ? *shown : none;
}

void Graphics::EndFrame()
{
    ++frame;
    textures->Trim(frame);
}

// Reads the screen even while a target is bound, then binds that target again. The picture is
// Width by Height, so the black strips are left out; a failed read gives an empty pointer. SDL
// does not promise the pixels survive a present, so capture before it.
SurfacePtr Graphics::Capture() const
{
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, nullptr);
    int w = Width(), h = Height();
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (shot &&
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0)
    {
        Log::Warning(std::string("Não foi possível ler a imagem desenhada: ") + SDL_GetError());
        shot.reset();
    }
    SDL_SetRenderTarget(renderer, target);
    return shot;
}

Color Graphics::PixelAt(int x, int y) const
{
    // Starts at 0, so a read that writes nothing gives transparent black.
    Uint32 pixel = 0;
    SDL_Rect r{x, y, 1, 1};
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    SDL_SetRenderTarget(renderer, target);
    // Unpacks ARGB: 0xFF804000 gives red 128/255, about 0.5, green 64/255, about 0.25, blue 0 and
    // alpha 1.
    return {((pixel >> 16) & 0xff) / 255.0f, ((pixel >> 8) & 0xff) / 255.0f, (pixel & 0xff) / 255.0f,
            ((pixel >> 24) & 0xff) / 255.0f};
}

bool Graphics::SaveScreenshot(const std::string& path) const
{
    SurfacePtr shot = Capture();
    if (!shot)
        return false;
    if (IMG_SavePNG(shot.get(), path.c_str()) != 0)
    {
        Log::Warning("Não foi possível gravar " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

// Keeps one texture per slot and returns it while the size stays the same. Another size destroys
// it, so earlier pointers for that slot become invalid. A slot out of range gives nullptr.
SDL_Texture* Graphics::TargetTexture(int slot, int width, int height)
{
    if (slot < 0 || slot >= static_cast<int>(std::size(targets)))
        return nullptr;
    Target& t = targets[slot];
    if (t.texture && t.width == width && t.height == height)
        return t.texture;
    if (t.texture)
        SDL_DestroyTexture(t.texture);
    t.texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    // Makes Show see a change and replay the off-screen part too, since the new texture has none
    // of the old contents.
    ++targetsMade;
    t.width = width;
    t.height = height;
    if (t.texture)
    {
        // Copying the target replaces what lies below, alpha included, instead of blending; linear
        // scaling smooths it when stretched.
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    }
    return t.texture;
}

} // namespace engine
