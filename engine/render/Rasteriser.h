#pragma once

#include "engine/render/Surface.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine
{

/// Reads and rasterises pictures on worker threads: a file and a size in, a surface out (textures are made
/// on the drawing thread). Many pictures wanted for one frame are rasterised side by side.
class Rasteriser
{
public:
    struct Job
    {
        // In.
        std::string path;
        bool svg = false;
        int width = 0, height = 0;
        /// Leave out the clear margins (see TextureCache::OpaqueBounds).
        bool crop = false;
        /// Where rasters are kept between runs (keyed by the file's content, the size and the crop);
        /// empty: not kept.
        std::string cacheFolder;
        // Out, once `done`.
        SurfacePtr surface;
        /// Where `surface` lies in the whole raster, and the whole raster's size.
        SDL_Rect part{};
        int fullWidth = 0, fullHeight = 0;
        bool opaque = false;
        std::atomic<bool> done{false};
    };

    /// `threads` workers (at least one), started on the first job.
    explicit Rasteriser(int threads);
    Rasteriser(const Rasteriser&) = delete;
    Rasteriser& operator=(const Rasteriser&) = delete;
    /// Waits for the job at work, drops the queued ones.
    ~Rasteriser();

    void Submit(std::shared_ptr<Job> job);
    /// Blocks until `job` is done (a queued one is done here rather than waited for).
    void Wait(const std::shared_ptr<Job>& job);
    /// The work of a job, on the calling thread.
    static void Run(Job& job);
    /// Removes the oldest kept rasters of `folder` until they take at most `maxBytes`.
    static void TrimCache(const std::string& folder, std::uintmax_t maxBytes);

private:
    void Work();

    int threadCount;
    std::vector<std::thread> threads;
    std::mutex mutex;
    std::condition_variable wake, finished;
    std::deque<std::shared_ptr<Job>> queue;
    bool stopping = false;
};

} // namespace engine
