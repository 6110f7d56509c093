/*
 * Turns picture files into surfaces on worker threads that start with the first job. Submit queues
 * a job, a worker takes it in Work and calls Run, which fills the job's outputs and sets `done`
 * last; Wait then returns, or runs the job itself if it is still queued. One mutex guards the
 * queue and the stop flag, while Run works outside it. An SVG job with a cache folder looks for a
 * kept raster first and stores one after drawing.
 */
#include "engine/render/Rasteriser.h"

#include "engine/render/TextureCache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine
{

Rasteriser::Rasteriser(int threads) : threadCount(std::max(threads, 1)) {}

Rasteriser::~Rasteriser()
{
    {
        // Set under the lock, so a worker about to sleep cannot miss the wake-up. A dropped job
        // never becomes done, so no thread may still be waiting for one here.
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
        queue.clear();
    }
    wake.notify_all();
    for (std::thread& t : threads)
        t.join();
}

void Rasteriser::Submit(std::shared_ptr<Job> job)
{
#ifdef __EMSCRIPTEN__
    Run(*job); // the page has no threads
#else
    {
        std::lock_guard<std::mutex> lock(mutex);
        // When the system refuses a thread, the pool settles for those it has and does not try
        // again. With none at all, the job runs on the caller's thread below.
        try
        {
            while (static_cast<int>(threads.size()) < threadCount)
                threads.emplace_back([this] { Work(); });
        }
        catch (const std::system_error&)
        {
            threadCount = static_cast<int>(threads.size()); // as many as the system gives
        }
        if (!threads.empty())
        {
            queue.push_back(std::move(job));
            // An empty pointer tells the code after the lock that the job was queued.
            job = nullptr;
        }
    }
    if (job)
        Run(*job);
    else
        wake.notify_one();
#endif
}

void Rasteriser::Wait(const std::shared_ptr<Job>& job)
{
    std::unique_lock<std::mutex> lock(mutex);
    // Taking the job out of the queue under the lock makes this thread its only runner.
    if (auto it = std::find(queue.begin(), queue.end(), job); it != queue.end())
    {
        queue.erase(it);
        lock.unlock();
        Run(*job); // nobody has started it: no need to wait for a worker
        lock.lock();
    }
    finished.wait(lock, [&] { return job->done.load(); });
}

void Rasteriser::Work()
{
    for (;;)
    {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(mutex);
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (stopping)
                return;
            job = std::move(queue.front());
            queue.pop_front();
        }
        // Run without the lock, so other workers can rasterise and Submit can add jobs meanwhile.
        Run(*job);
        {
            // Under the lock, so a waiter cannot miss the notification.
            std::lock_guard<std::mutex> lock(mutex);
        }
        finished.notify_all();
    }
}

namespace
{
/// A kept raster: this header, then the kept part's rows (4 bytes a pixel, no padding).
struct CacheHeader
{
    // The header is written and read as raw memory, so a change of its fields needs a new mark
    // here and in LoadCached.
    char magic[4] = {'Z', 'R', 'C', '1'};
    std::uint32_t format = 0;
    std::int32_t width = 0, height = 0, fullWidth = 0, fullHeight = 0;
    std::int32_t partX = 0, partY = 0, partW = 0, partH = 0;
    std::int32_t opaque = 0;
};

// Passing an earlier result as `hash` chains several blocks into one key.
std::uint64_t Fnv1a(const void* data, std::size_t size, std::uint64_t hash = 1469598103934665603ull)
{
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ p[i]) * 1099511628211ull;
    return hash;
}

// The name comes from the file's bytes, not its path: an edited picture gets a new raster, and the
// old one stays until TrimCache removes it.
std::string CachePath(const Rasteriser::Job& job, const std::string& bytes)
{
    std::uint64_t key = Fnv1a(bytes.data(), bytes.size());
    const std::int32_t size[3] = {job.width, job.height, job.crop ? 1 : 0};
    key = Fnv1a(size, sizeof size, key);
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.raster", static_cast<unsigned long long>(key));
    return job.cacheFolder + "/" + name;
}

// Fills the job only once every row has been read, so a false return leaves its outputs untouched
// for drawing afresh. The part's limits are tested by subtraction, since adding two large stored
// numbers could overflow.
bool LoadCached(Rasteriser::Job& job, const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    CacheHeader h;
    // A damaged or foreign file is made again: the kept part must lie inside the picture and be what is
    // stored (at least one pixel, for a picture with nothing to show).
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h) || std::memcmp(h.magic, "ZRC1", 4) != 0 ||
        h.width <= 0 || h.height <= 0 || h.width > 8192 || h.height > 8192 || h.fullWidth != job.width ||
        h.fullHeight != job.height || h.partX < 0 || h.partY < 0 || h.partW < 0 || h.partH < 0 ||
        h.partX > h.fullWidth - h.partW || h.partY > h.fullHeight - h.partH ||
        h.width != std::max(h.partW, 1) || h.height != std::max(h.partH, 1))
        return false;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, h.width, h.height, 32, h.format));
    if (!surface || surface->format->BytesPerPixel != 4)
        return false;
    // Read row by row, because the surface's pitch may be wider than the packed rows in the file.
    for (int y = 0; y < h.height; ++y)
        if (!in.read(static_cast<char*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                     static_cast<std::streamsize>(h.width) * 4))
            return false;
    job.surface = std::move(surface);
    job.fullWidth = h.fullWidth;
    job.fullHeight = h.fullHeight;
    job.part = {h.partX, h.partY, h.partW, h.partH};
    job.opaque = h.opaque != 0;
    return true;
}

// A failed write is silent: the job already has its surface, and a later run simply rasterises
// again.
void StoreCached(const Rasteriser::Job& job, const std::string& path)
{
    const SDL_Surface& s = *job.surface;
    if (s.format->BytesPerPixel != 4)
        return;
    CacheHeader h;
    h.format = s.format->format;
    h.width = s.w;
    h.height = s.h;
    h.fullWidth = job.fullWidth;
    h.fullHeight = job.fullHeight;
    h.partX = job.part.x;
    h.partY = job.part.y;
    h.partW = job.part.w;
    h.partH = job.part.h;
    h.opaque = job.opaque ? 1 : 0;
    std::error_code ec;
    std::filesystem::create_directories(job.cacheFolder, ec);
    // Written aside and renamed: a reader never sees half a file, two writers never mix theirs.
    const std::string temporary = path + "." + std::to_string(reinterpret_cast<std::uintptr_t>(&job));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        for (int y = 0; y < s.h; ++y)
            out.write(static_cast<const char*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch,
                      static_cast<std::streamsize>(s.w) * 4);
        if (!out)
        {
            // Closed before removal, since some systems refuse to delete an open file.
            out.close();
            std::filesystem::remove(temporary, ec);
            return;
        }
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec)
        std::filesystem::remove(temporary, ec);
}
} // namespace

// Age is the time of the last write, which LoadCached does not renew, so an old raster goes first
// even when it is in frequent use.
void Rasteriser::TrimCache(const std::string& folder, std::uintmax_t maxBytes)
{
    std::error_code ec;
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> files;
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".raster")
        {
            total += entry.file_size(ec);
            files.emplace_back(entry.last_write_time(ec), entry.path());
        }
    std::sort(files.begin(), files.end());
    for (const auto& [time, path] : files)
    {
        // With three files of 4 MB and a limit of 10 MB, removing the oldest leaves 8 MB and the
        // loop stops.
        if (total <= maxBytes)
            break;
        const std::uintmax_t size = std::filesystem::file_size(path, ec);
        if (std::filesystem::remove(path, ec))
            total -= size;
    }
}

// A failed load leaves `surface` null but still sets `done`, so a waiter is released and must
// check the surface.
void Rasteriser::Run(Job& job)
{
    SDL_Surface* raw = nullptr;
    std::string cached;
    if (job.svg)
    {
        std::string bytes;
        if (std::ifstream in{job.path, std::ios::binary})
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!job.cacheFolder.empty() && !bytes.empty())
        {
            cached = CachePath(job, bytes);
            if (LoadCached(job, cached))
            {
                job.done = true;
                return;
            }
        }
        // An unreadable file leaves no bytes, for which SDL gives no stream, so `raw` stays null.
        if (SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())))
        {
            raw = IMG_LoadSizedSVG_RW(rw, job.width, job.height);
            SDL_RWclose(rw);
        }
    }
    else
        raw = IMG_Load(job.path.c_str());
    SurfacePtr surface(raw);
    if (surface)
    {
        job.fullWidth = surface->w;
        job.fullHeight = surface->h;
        job.part = job.crop ? TextureCache::OpaqueBounds(*surface) : SDL_Rect{0, 0, surface->w, surface->h};
        // Worth a copy only when a good part is clear (layered art drawn on a whole canvas).
        if (static_cast<long long>(job.part.w) * job.part.h * 10 <
            static_cast<long long>(surface->w) * surface->h * 9)
        {
            // For a 100 by 100 raster, an 80 by 90 part is copied (72000 is below 90000), but a 95
            // by 95 part is not (90250). An empty part still gets a surface of one pixel.
            SurfacePtr part(SDL_CreateRGBSurfaceWithFormat(
                0, std::max(job.part.w, 1), std::max(job.part.h, 1), 32, surface->format->format));
            if (part)
            {
                // With blending on, the blit would mix half-clear pixels with the empty surface
                // and change their values.
                SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
                SDL_Rect from = job.part;
                SDL_BlitSurface(surface.get(), &from, part.get(), nullptr);
                surface = std::move(part);
            }
        }
        // When nothing was cut off, the part must name the whole picture, or the full surface
        // would be placed in the smaller rectangle.
        if (surface->w == job.fullWidth && surface->h == job.fullHeight)
            job.part = {0, 0, job.fullWidth, job.fullHeight};
        // A cropped picture does not count as opaque, as its margins are clear; comparing sizes
        // first also spares it the pixel scan.
        job.opaque =
            job.part.w == job.fullWidth && job.part.h == job.fullHeight && TextureCache::AllOpaque(*surface);
    }
    job.surface = std::move(surface);
    if (job.surface && !cached.empty())
        StoreCached(job, cached);
    // Set last, because a thread that sees it may read the outputs at once without taking the
    // lock.
    job.done = true;
}

} // namespace engine
