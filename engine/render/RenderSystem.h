#pragma once

#include "engine/Module.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine
{

class Camera;
class Engine;
class Graphics;
class PointerHitProvider;
class TrailRenderer;

/// The draw pass. When a Graphics exists, DrawFrame clears the frame (main camera's background colour, else
/// the Graphics clear colour), draws every active world renderer in order of (sorting layer, sorting order,
/// hierarchy order), blurs that world picture when the main camera's BlurEffect is on, then draws every UI
/// canvas by sort order. Presenting is the caller's (Graphics::Present or SaveScreenshot after Engine::Draw).
class RenderSystem
{
public:
    /// One frame of `engine` into `graphics` (what the render module does at DRAW).
    static void DrawFrame(Engine& engine, Graphics& graphics);
};

/// The engine's drawing module: draws at DRAW, records trail points at END_OF_FRAME, and keeps the state
/// drawing needs for one run: the enabled cameras and trails, the UI's pointer hit provider and the table
/// of sorting layers the game gave at boot.
class RenderModule : public Module
{
public:
    RenderModule(Engine& engine, std::vector<std::string> sortingLayers);
    ~RenderModule() override;

    /// The current engine's module, or nullptr.
    static RenderModule* Current();

    std::vector<Slot> Slots() const override { return {{Phase::END_OF_FRAME, 0}, {Phase::DRAW, 0}}; }
    void Run(Phase phase) override;

    void Watch(TrailRenderer* trail) { Add(trails, trail); }
    void Forget(TrailRenderer* trail) { Remove(trails, trail); }
    void Watch(Camera* camera) { Add(cameras, camera); }
    void Forget(Camera* camera) { Remove(cameras, camera); }
    /// Enabled cameras in the order they were enabled.
    const std::vector<Camera*>& Cameras() const { return cameras; }

    PointerHitProvider& HitProvider() { return *hitProvider; }

    const std::vector<std::string>& SortingLayers() const { return sortingLayers; }
    /// True the first time a name is asked for that the table lacks (to warn once).
    bool FirstUnknown(const std::string& layerName) { return warnedLayers.insert(layerName).second; }

private:
    template <class T>
    static void Add(std::vector<T*>& list, T* item)
    {
        if (std::find(list.begin(), list.end(), item) == list.end())
            list.push_back(item);
    }
    template <class T>
    static void Remove(std::vector<T*>& list, T* item)
    {
        list.erase(std::remove(list.begin(), list.end(), item), list.end());
    }

    Engine& engine;
    std::vector<std::string> sortingLayers;
    std::set<std::string> warnedLayers;
    std::vector<TrailRenderer*> trails;
    std::vector<Camera*> cameras;
    std::unique_ptr<PointerHitProvider> hitProvider;
};

} // namespace engine
