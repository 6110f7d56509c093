#pragma once

#include "engine/core/Math.h"
#include "engine/render/Surface.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine
{

class Rasteriser;

/// Pictures by asset name ("art/zunko/corpo.svg"), as textures of one renderer. An SVG is rasterised at
/// the size it is drawn, rounded up to a step of a geometric ladder (×1.25) so that a picture that grows
/// or shrinks a little reuses its texture; other formats (PNG) load once. A missing file logs one warning
/// and draws nothing. Pictures are read on worker threads: those a frame needs and has never had are all
/// made side by side before it is drawn (see Pending); with background rasters on, a picture that has a
/// texture at another size keeps drawing that one until the new size is ready.
class TextureCache
{
public:
    /// A picture of `width` × `height` pixels whose texture holds only the part `crop` (an SVG's
    /// transparent margins are left out: they cost a blended fill for nothing). Draw with drawing::Picture.
    struct Texture
    {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        SDL_Rect crop{};
        /// No pixel of the picture is even partly clear.
        bool opaque = false;
    };

    explicit TextureCache(SDL_Renderer* renderer);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    /// The texture for drawing `asset` at about `widthPx` × `heightPx` pixels; nullptr when the asset is
    /// missing or unreadable, or not made yet (then Pending() is true until WaitPending()).
    const Texture* Get(const std::string& asset, float widthPx, float heightPx);
    /// Asks for `asset` at that size ahead of its being drawn (what is about to slide into view): made on
    /// a worker thread, a few a frame and none in the first frames, kept while asked for.
    void Prepare(const std::string& asset, float widthPx, float heightPx);
    /// A picture the last Get calls needed has no texture yet.
    bool Pending() const { return !needed.empty(); }
    /// Waits until every picture Get needed is made (they are made side by side).
    void WaitPending();
    /// New sizes of a picture that has a texture are made in the background, the old size drawn till then
    /// (a window being resized, a panel growing): off by default, so every frame is whole at once.
    void SetBackgroundRasters(bool on) { backgroundRasters = on; }
    /// Keeps SVG rasters in `folder` between runs, keyed by the file's content and the size (empty: off);
    /// the oldest go beyond 64 MiB.
    void SetDiskCache(const std::string& folder);

    /// A texture made by the caller (rendered text, generated shapes), kept under `key` while it is used
    /// at least once every `keepFrames` frames. `make` runs only when the key is not cached; a null
    /// surface gives nullptr.
    const Texture* Generated(const std::string& key, const std::function<SurfacePtr()>& make,
                             std::uint64_t keepFrames = 120);
    /// A soft white disc (particles without a picture).
    const Texture* Dot();

    /// The picture's own size in pixels (an SVG's width and height), without a renderer; (0, 0) when
    /// missing.
    static Vector2 NaturalSize(const std::string& asset);
    /// Step of the ladder for a scale factor: the smallest n with 1.25^n ≥ scale.
    static int Bucket(float scale);

    /// Drops textures unused for a while (called once per frame).
    void Trim(std::uint64_t frame);
    void Clear();
    std::size_t Count() const;
    /// SVG rasterisations done so far (tests and benchmarks watch it).
    std::size_t Rasterisations() const { return rasterisations; }
    /// Whether SVG rasters are stored without their clear margins. On by default except on SDL's software
    /// renderer: it snaps every drawn rectangle to whole pixels, so a cropped part would be resampled a
    /// little differently from the whole picture (and it is the one whose pictures tests compare).
    void SetCropMargins(bool on) { cropMargins = on; }
    bool CropMargins() const { return cropMargins; }
    /// Textures made so far: a frame that made one may look different with the same draw list.
    std::uint64_t Made() const { return made; }
    /// Textures destroyed so far: a texture in a draw list may since be another one at the same address.
    std::uint64_t Destroyed() const { return destroyed; }
    /// The part of a surface that is not fully transparent, with a transparent border of `margin` pixels
    /// kept where the surface has one (so edges blend as before); the whole surface when nothing is clear.
    static SDL_Rect OpaqueBounds(const SDL_Surface& surface, int margin = 2);
    /// True when every pixel of a surface with an alpha channel is at full alpha (false without one).
    static bool AllOpaque(const SDL_Surface& surface);

private:
    struct Job;
    struct Entry
    {
        Texture texture;
        std::uint64_t lastUsed = 0;
        std::uint64_t keep = 600;
        std::shared_ptr<Job> job; // being made
    };
    /// One picture file: where it is, its own size and its rasterisations by ladder step (PNG: step 0).
    struct Asset
    {
        std::string path;
        Vector2 natural;
        bool svg = false;
        std::map<int, Entry> textures;
    };
    Entry& Adopt(Entry& entry, SurfacePtr surface, const std::string& what);
    Asset& Info(const std::string& asset);
    int BucketFor(const Asset& info, float widthPx, float heightPx) const;
    void Start(Entry& entry, const Asset& info, int bucket);
    /// Makes the texture of a finished job.
    void Finish(Entry& entry, const std::string& asset);
    /// The ready texture of `info` closest in size to `bucket`, or nullptr.
    Entry* Nearest(Asset& info, int bucket);
    void Destroy(Entry& entry);

    SDL_Renderer* renderer;
    std::string folder;
    std::unordered_map<std::string, Asset> assets;
    std::unordered_map<std::string, Entry> entries; // generated
    std::uint64_t frame = 0;
    std::size_t rasterisations = 0;
    std::uint64_t made = 0;
    std::uint64_t destroyed = 0;
    bool cropMargins = true;
    bool backgroundRasters = false;
    std::string diskCache;
    std::unique_ptr<Rasteriser> rasteriser;
    /// (asset, step) of what the frame needs and waits for.
    std::vector<std::pair<std::string, int>> needed;
    /// Asked ahead and still being made.
    std::vector<std::pair<std::string, int>> ahead;
    int preparedThisFrame = 0;
    int adoptedThisFrame = 0;
};

} // namespace engine
