#pragma once

#include <vector>

namespace engine
{

/// Points in the frame where the engine's modules (input, physics, animators, drawing, the platform) do
/// their work. The order of one logical step:
///   INPUT → Start pending components → Update → PHYSICS → routines → ANIMATION → end of frame
///   (the flush: births, deaths, scene loads and unloads) → END_OF_FRAME.
/// DRAW runs only when the platform draws, outside the logical step.
enum class Phase
{
    INPUT,
    PHYSICS,
    ANIMATION,
    END_OF_FRAME,
    DRAW
};

/// A part of the engine built by engine::Boot and owned by the engine's module table. It declares the
/// phases it works in and its order among the modules of each phase; the engine calls Run in that order.
class Module
{
public:
    struct Slot
    {
        Phase phase;
        /// Lower runs first within the phase.
        int order = 0;
    };

    Module() = default;
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    virtual ~Module() = default;

    virtual std::vector<Slot> Slots() const = 0;
    virtual void Run(Phase phase) = 0;
    /// Before any component hears OnApplicationPause.
    virtual void BeforePause(bool /*paused*/) {}
    /// After every component heard OnApplicationPause.
    virtual void OnPause(bool /*paused*/) {}
    /// Before any component hears OnApplicationQuit.
    virtual void BeforeQuit() {}
    /// After every component heard OnApplicationQuit, and again once the scenes are destroyed while quitting
    /// (OnDestroy may have written more).
    virtual void OnQuit() {}
};

} // namespace engine
