/*
 * Turns asset names and pixel sizes into SDL textures, keeping several rasters of one SVG on a
 * ladder of scales. Get and Prepare map a size to a rung and start a Rasteriser job when that rung
 * is new; Finish later uploads the result. An entry with a job is still being made, and one with
 * neither job nor texture has failed and is not retried while it stays in the cache. Trim sets the
 * frame number that ages entries and resets the per-frame budgets, so it has to run once a frame.
 * WaitPending blocks for pictures that Get could not supply.
 */
#include "engine/render/TextureCache.h"

#include "engine/render/Quality.h"
#include "engine/render/Rasteriser.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <thread>

namespace engine
{
namespace
{
constexpr int maxSide = 4096;

bool IsSvg(const std::string& name)
{
    // Without this guard the unsigned subtraction below would wrap and substr would throw.
    if (name.size() < 4)
        return false;
    std::string ext = name.substr(name.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

void WarnMissing(const std::string& asset)
{
    // Kept for the whole run, so a name is logged once even after the cache is cleared.
    static std::set<std::string> warned;
    if (warned.insert(asset).second)
        Log::Warning("Imagem não encontrada: " + asset);
}

/// Reads width and height (or the viewBox) of the root <svg> element; nanosvg sizes the picture the same way.
bool ParseSvgSize(const std::string& path, Vector2& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    // The root tag has to start within the first 8192 bytes. Shorter files are fine: gcount
    // reports what was read, and the buffer is cut to that.
    std::string head(8192, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    std::size_t start = head.find("<svg");
    if (start == std::string::npos)
        return false;
    std::size_t end = head.find('>', start);
    std::string tag = head.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Built once: a pattern costs more to build than to match, and every new picture asks.
    static const std::regex widthRe("\\swidth\\s*=\\s*[\"']\\s*([0-9.]+)\\s*(px)?\\s*[\"']");
    static const std::regex heightRe("\\sheight\\s*=\\s*[\"']\\s*([0-9.]+)\\s*(px)?\\s*[\"']");
    // The patterns want whitespace before the name, so stroke-width does not match, and accept
    // only plain or px numbers.
    auto number = [&](const std::regex& re, float& value)
    {
        std::smatch m;
        if (!std::regex_search(tag, m, re))
            return false;
        value = std::strtof(m[1].str().c_str(), nullptr);
        return value > 0;
    };
    float w = 0, h = 0;
    // Both must match. With width="100%" neither pair is used and the viewBox decides: "0 0 300
    // 150" gives 300×150.
    if (number(widthRe, w) && number(heightRe, h))
    {
        out = {w, h};
        return true;
    }
    std::smatch m;
    static const std::regex box(
        "viewBox\\s*=\\s*[\"']\\s*[-0-9.]+[\\s,]+[-0-9.]+[\\s,]+([0-9.]+)[\\s,]+([0-9.]+)\\s*[\"']");
    if (std::regex_search(tag, m, box))
    {
        out = {std::strtof(m[1].str().c_str(), nullptr), std::strtof(m[2].str().c_str(), nullptr)};
        return out.x > 0 && out.y > 0;
    }
    return false;
}
} // namespace

struct TextureCache::Job : Rasteriser::Job
{
};

// hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1 and
// caps large machines at 8.
TextureCache::TextureCache(SDL_Renderer* renderer)
    : renderer(renderer), folder(Assets::Folder()),
      rasteriser(std::make_unique<Rasteriser>(
          static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u))))
{
    SDL_RendererInfo info;
    // Off only for SDL's software renderer. It stays on when the renderer is null or its info
    // cannot be read.
    cropMargins = !(renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
                    std::string(info.name) == "software");
}

TextureCache::~TextureCache()
{
    // The cache has to go before its SDL_Renderer: SDL_DestroyRenderer frees the renderer's
    // textures, and this would then free them again.
    Clear();
}

// Resetting the texture makes a second call harmless and keeps the count right. The map entry
// itself is left for the caller to erase.
void TextureCache::Destroy(Entry& entry)
{
    if (entry.texture.texture)
    {
        SDL_DestroyTexture(entry.texture.texture);
        ++destroyed;
    }
    entry.texture = {};
}

// Texture pointers handed out by Get and Generated are invalid after this.
void TextureCache::Clear()
{
    needed.clear();
    ahead.clear();
    for (auto& [name, asset] : assets)
        for (auto& [bucket, entry] : asset.textures)
            Destroy(entry);
    assets.clear();
    for (auto& [key, entry] : entries)
        Destroy(entry);
    entries.clear();
}

// Counts entries, so pictures still being made and failed ones are included.
std::size_t TextureCache::Count() const
{
    std::size_t n = entries.size();
    for (const auto& [name, asset] : assets)
        n += asset.textures.size();
    return n;
}

// Gives the smallest n for which step^n reaches the scale, so a raster is normally shrunk rather
// than enlarged. With a step of 1.25, 1.1 gives 1, 1 gives 0 and 0.5 gives -3 (0.512). The step
// has to be above 1, since its logarithm is the divisor.
int TextureCache::Bucket(float scale)
{
    // Written as a negation so that NaN is caught too.
    if (!(scale > 0))
        return 0;
    // A tiny epsilon keeps exact steps (1, 1.25...) on their own rung despite rounding.
    const float step = Quality::Current().rasterStep;
    return static_cast<int>(std::ceil(std::log(scale) / std::log(step) - 1e-4f));
}

Vector2 TextureCache::NaturalSize(const std::string& asset)
{
    // Shared by every cache and keyed by resolved path. Failures are stored as well, so a file
    // that was missing once keeps size zero for the run, and Get and Prepare then return at once.
    static std::unordered_map<std::string, Vector2> sizes;
    if (asset.empty())
        return {};
    std::string path = Assets::Path(asset);
    if (auto it = sizes.find(path); it != sizes.end())
        return it->second;
    Vector2 size;
    // An SVG whose header gives no usable size is loaded whole to measure it, as bitmaps are.
    if (!IsSvg(asset) || !ParseSvgSize(path, size))
    {
        if (SDL_Surface* s = IMG_Load(path.c_str()))
        {
            size = {static_cast<float>(s->w), static_cast<float>(s->h)};
            SDL_FreeSurface(s);
        }
        else
            WarnMissing(asset);
    }
    sizes[path] = size;
    return size;
}

TextureCache::Asset& TextureCache::Info(const std::string& asset)
{
    auto found = assets.find(asset);
    if (found == assets.end())
    {
        Asset info;
        info.path = Assets::Path(asset);
        info.svg = IsSvg(asset);
        info.natural = NaturalSize(asset);
        found = assets.emplace(asset, std::move(info)).first;
    }
    return found->second;
}

// Callers check that the natural size is positive, because it is the divisor here. Bitmaps have a
// single rung, 0, at their own pixels.
int TextureCache::BucketFor(const Asset& info, float widthPx, float heightPx) const
{
    if (!info.svg)
        return 0;
    Vector2 natural = info.natural;
    // The more demanding axis wins: a 100×50 picture drawn at 200×50 needs scale 2. Taking
    // absolute values lets mirrored sizes count like plain ones.
    float scale = std::max(std::fabs(widthPx) / natural.x, std::fabs(heightPx) / natural.y);
    int bucket = Bucket(scale > 0 ? scale : 1.0f);
    int top = Bucket(maxSide / std::max(natural.x, natural.y));
    int bottom = Bucket(1.0f / std::min(natural.x, natural.y));
    // For a very long, thin picture such as 10000×1, bottom is 0 and top is negative. The min
    // keeps the bounds in the order std::clamp requires.
    return std::clamp(bucket, std::min(bottom, top), top);
}

// Called only for an entry just added, so a rung is made once for as long as its entry lives.
void TextureCache::Start(Entry& entry, const Asset& info, int bucket)
{
    auto job = std::make_shared<Job>();
    job->path = info.path;
    job->svg = info.svg;
    if (info.svg)
    {
        float scale = std::pow(Quality::Current().rasterStep, static_cast<float>(bucket));
        // On rung 1 with a step of 1.25, a 100×40 picture is made at 125×50. The max keeps a thin
        // side from rounding to zero.
        job->width = std::max(1, static_cast<int>(std::lround(info.natural.x * scale)));
        job->height = std::max(1, static_cast<int>(std::lround(info.natural.y * scale)));
        job->crop = cropMargins;
        job->cacheFolder = diskCache;
    }
    entry.job = job;
    rasteriser->Submit(std::move(job));
}

// The job must be finished: callers check done or wait first. Moving it out settles the entry even
// on failure, which stops Get from asking again.
void TextureCache::Finish(Entry& entry, const std::string& asset)
{
    std::shared_ptr<Job> job = std::move(entry.job);
    if (job->svg)
        ++rasterisations;
    if (!job->surface)
    {
        WarnMissing(asset);
        return;
    }
    Adopt(entry, std::move(job->surface), asset);
    if (entry.texture.texture)
    {
        // Adopt recorded the surface's own size, which may be only the cropped part. Drawing needs
        // the full size, with crop telling where that part sits.
        entry.texture.width = job->fullWidth;
        entry.texture.height = job->fullHeight;
        entry.texture.crop = job->part;
        entry.texture.opaque = job->opaque;
    }
}

// Looks only at rungs that already have a texture: with 1 and 4 ready, asking for 3 gives 4.
// Returns null when none is ready.
TextureCache::Entry* TextureCache::Nearest(Asset& info, int bucket)
{
    Entry* best = nullptr;
    int distance = 0;
    for (auto& [b, entry] : info.textures)
        if (entry.texture.texture && (!best || std::abs(b - bucket) < distance))
        {
            best = &entry;
            distance = std::abs(b - bucket);
        }
    return best;
}

// Returns the exact rung when it is ready, else the nearest ready one if background rasters are
// on, else null after noting the need for WaitPending. The pointer belongs to the cache, and Trim
// or Clear may end it.
const TextureCache::Texture* TextureCache::Get(const std::string& asset, float widthPx, float heightPx)
{
    if (asset.empty())
        return nullptr;
    Asset& info = Info(asset);
    if (info.natural.x <= 0 || info.natural.y <= 0)
        return nullptr;
    const int bucket = BucketFor(info, widthPx, heightPx);
    auto it = info.textures.find(bucket);
    if (it == info.textures.end())
    {
        it = info.textures.emplace(bucket, Entry{}).first;
        Start(it->second, info, bucket);
    }
    Entry& entry = it->second;
    entry.lastUsed = frame;
    // A new size made in the background replaces the old one a few a frame: each is an upload.
    Entry* old = entry.job && backgroundRasters ? Nearest(info, bucket) : nullptr;
    constexpr int adoptionsPerFrame = 2;
    // The budget applies only when another size can stand in. With nothing to show instead, a
    // finished picture is uploaded at once.
    if (entry.job && entry.job->done && (!old || adoptedThisFrame < adoptionsPerFrame))
    {
        Finish(entry, asset);
        adoptedThisFrame += old ? 1 : 0;
    }
    if (!entry.job)
        return entry.texture.texture ? &entry.texture : nullptr;
    if (old)
    {
        old->lastUsed = frame;
        return &old->texture;
    }
    needed.emplace_back(asset, bucket);
    return nullptr;
}

// Jobs copy the folder when they start, so those already submitted keep the earlier setting.
void TextureCache::SetDiskCache(const std::string& folder)
{
    diskCache = folder;
    if (!folder.empty())
        Rasteriser::TrimCache(folder, 64ull << 20);
}

void TextureCache::WaitPending()
{
    // The list is emptied first and may name one picture several times, as each unmet Get adds to
    // it. After the first is finished its job is gone, so the repeats are skipped.
    for (const auto& [asset, bucket] : std::exchange(needed, {}))
    {
        auto found = assets.find(asset);
        if (found == assets.end())
            continue;
        auto it = found->second.textures.find(bucket);
        if (it == found->second.textures.end() || !it->second.job)
            continue;
        std::shared_ptr<Rasteriser::Job> job = it->second.job;
        // Blocks until this job ends, then uploads without regard to the per-frame budget.
        rasteriser->Wait(job);
        Finish(it->second, asset);
    }
}

void TextureCache::Prepare(const std::string& asset, float widthPx, float heightPx)
{
    if (asset.empty())
        return;
    Asset& info = Info(asset);
    if (info.natural.x <= 0 || info.natural.y <= 0)
        return;
    const int bucket = BucketFor(info, widthPx, heightPx);
    auto it = info.textures.find(bucket);
    if (it != info.textures.end())
    {
        // Made or on its way already: refreshing the stamp is enough to keep it from being trimmed
        // before it shows.
        it->second.lastUsed = frame;
        return;
    }
    // Not while the first frames are made, and a few at a time: asked ahead, it is never in a hurry.
    constexpr int perFrame = 2;
    // A request over the budget is simply dropped; the caller has to ask again on a later frame.
    if (frame < 2 || preparedThisFrame >= perFrame)
        return;
    ++preparedThisFrame;
    it = info.textures.emplace(bucket, Entry{}).first;
    it->second.lastUsed = frame;
    Start(it->second, info, bucket);
    // No Get may come for a while, so Trim uploads this one when its job is done.
    ahead.emplace_back(asset, bucket);
}

// Finds the smallest rectangle holding all pixels with some alpha, widened by the margin and cut
// to the surface. Columns 10 to 19 with a margin of 2 give x 8 and width 14. Formats other than
// four bytes with alpha give the whole surface.
SDL_Rect TextureCache::OpaqueBounds(const SDL_Surface& surface, int margin)
{
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    const SDL_PixelFormat* format = surface.format;
    if (!format || format->BytesPerPixel != 4 || format->Amask == 0 || !surface.pixels)
        return whole;
    int minX = surface.w, minY = surface.h, maxX = -1, maxY = -1;
    for (int y = 0; y < surface.h; ++y)
    {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface.pitch);
        int first = -1, last = -1;
        for (int x = 0; x < surface.w; ++x)
            if (row[x] & format->Amask)
            {
                first = x;
                break;
            }
        if (first < 0)
            continue;
        // Stopping at first means the scan always ends on a visible pixel, so last is set for
        // every row that gets here.
        for (int x = surface.w - 1; x >= first; --x)
            if (row[x] & format->Amask)
            {
                last = x;
                break;
            }
        minX = std::min(minX, first);
        maxX = std::max(maxX, last);
        minY = std::min(minY, y);
        maxY = y;
    }
    if (maxX < 0)
        return {0, 0, std::min(surface.w, 1), std::min(surface.h, 1)}; // all clear: one clear pixel
    minX = std::max(0, minX - margin);
    minY = std::max(0, minY - margin);
    maxX = std::min(surface.w - 1, maxX + margin);
    maxY = std::min(surface.h - 1, maxY + margin);
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

bool TextureCache::AllOpaque(const SDL_Surface& surface)
{
    const SDL_PixelFormat* format = surface.format;
    // False here means only that the pixels could not be checked, even for a format with no alpha
    // at all.
    if (!format || format->BytesPerPixel != 4 || format->Amask == 0 || !surface.pixels)
        return false;
    for (int y = 0; y < surface.h; ++y)
    {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface.pitch);
        for (int x = 0; x < surface.w; ++x)
            if ((row[x] & format->Amask) != format->Amask)
                return false;
    }
    return true;
}

TextureCache::Entry& TextureCache::Adopt(Entry& entry, SurfacePtr surface, const std::string& what)
{
    // SDL copies the pixels into the texture, so the surface can be freed when this function
    // returns.
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface.get());
    if (texture)
    {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        entry.texture = {texture, surface->w, surface->h, {0, 0, surface->w, surface->h}};
        ++made;
    }
    else
        Log::Warning("Não foi possível criar a textura de " + what + ": " + SDL_GetError());
    return entry;
}

// Runs make only when the key is absent. If it fails, the empty entry stays and null is returned
// without another try until Trim or Clear drops it. keepFrames counts only at creation; later
// values are ignored.
const TextureCache::Texture* TextureCache::Generated(const std::string& key,
                                                     const std::function<SurfacePtr()>& make,
                                                     std::uint64_t keepFrames)
{
    std::string fullKey = "\x01" + key; // never an asset path
    auto it = entries.find(fullKey);
    Entry* entry = nullptr;
    if (it != entries.end())
        entry = &it->second;
    else
    {
        entry = &entries[fullKey];
        entry->keep = keepFrames;
        if (SurfacePtr surface = make())
            Adopt(*entry, std::move(surface), "texto");
    }
    entry->lastUsed = frame;
    return entry->texture.texture ? &entry->texture : nullptr;
}

const TextureCache::Texture* TextureCache::Dot()
{
    return Generated(
        "dot",
        []
        {
            constexpr int n = 64;
            SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888));
            if (!s)
                return s;
            auto* px = static_cast<Uint32*>(s->pixels);
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < n; ++x)
                {
                    float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                    // Distance from the centre, 1 at the middle of each side. Alpha is full up to
                    // 0.75 and falls to zero at 1, so 0.875 gives 127.
                    float d = std::sqrt(dx * dx + dy * dy);
                    // Solid core, soft rim.
                    float a = std::clamp((1.0f - d) / 0.25f, 0.0f, 1.0f);
                    // The colour stays white even where alpha is zero, so linear filtering brings
                    // no dark fringe. Pitch is in bytes, hence the division by 4.
                    px[y * (s->pitch / 4) + x] = (static_cast<Uint32>(a * 255) << 24) | 0xffffffu;
                }
            return s;
        },
        1u << 30);
}

void TextureCache::Trim(std::uint64_t now)
{
    frame = now;
    preparedThisFrame = 0;
    adoptedThisFrame = 0;
    // What was asked ahead becomes a texture once made, one a frame (each is an upload).
    for (auto it = ahead.begin(); it != ahead.end();)
    {
        // The list holds names and rungs rather than pointers, because the entry may have been
        // dropped since it was asked for.
        auto found = assets.find(it->first);
        Entry* entry = nullptr;
        if (found != assets.end())
            if (auto e = found->second.textures.find(it->second); e != found->second.textures.end())
                entry = &e->second;
        // Gone, or already finished by Get or WaitPending, so nothing is left to upload.
        if (!entry || !entry->job)
        {
            it = ahead.erase(it);
            continue;
        }
        if (entry->job->done)
        {
            // Finish reads the name from the list item, so the erase comes after it.
            Finish(*entry, it->first);
            ahead.erase(it);
            break;
        }
        ++it;
    }
    // The sweeps below run every 120th frame, so a change of asset folder can take that long to be
    // noticed.
    if (now % 120 != 0)
        return;
    if (std::string current = Assets::Folder(); current != folder)
    {
        Clear(); // the same names now mean other files
        folder = current;
        return;
    }
    // An entry last used at frame 1000 with a keep of 300 is old from frame 1301, and the sweep at
    // 1320 removes it.
    auto old = [now](const Entry& e) { return e.lastUsed + e.keep < now; };
    for (auto& [name, asset] : assets)
        for (auto it = asset.textures.begin(); it != asset.textures.end();)
        {
            if (old(it->second))
            {
                Destroy(it->second);
                it = asset.textures.erase(it);
            }
            else
                ++it;
        }
    for (auto it = entries.begin(); it != entries.end();)
    {
        if (old(it->second))
        {
            Destroy(it->second);
            it = entries.erase(it);
        }
        else
            ++it;
    }
}

} // namespace engine
