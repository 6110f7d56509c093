#include "engine/render/Rasteriser.h"

#include "engine/render/TextureCache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <system_error>

namespace engine
{

Rasteriser::Rasteriser(int threads) : threadCount(std::max(threads, 1)) {}

Rasteriser::~Rasteriser()
{
    {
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
        Run(*job);
        {
            // Under the lock, so a waiter cannot miss the notification.
            std::lock_guard<std::mutex> lock(mutex);
        }
        finished.notify_all();
    }
}

void Rasteriser::Run(Job& job)
{
    SDL_Surface* raw = nullptr;
    if (job.svg)
    {
        if (SDL_RWops* rw = SDL_RWFromFile(job.path.c_str(), "rb"))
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
            SurfacePtr part(SDL_CreateRGBSurfaceWithFormat(
                0, std::max(job.part.w, 1), std::max(job.part.h, 1), 32, surface->format->format));
            if (part)
            {
                SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
                SDL_Rect from = job.part;
                SDL_BlitSurface(surface.get(), &from, part.get(), nullptr);
                surface = std::move(part);
            }
        }
        if (surface->w == job.fullWidth && surface->h == job.fullHeight)
            job.part = {0, 0, job.fullWidth, job.fullHeight};
        job.opaque =
            job.part.w == job.fullWidth && job.part.h == job.fullHeight && TextureCache::AllOpaque(*surface);
    }
    job.surface = std::move(surface);
    job.done = true;
}

} // namespace engine
