#pragma once

#include "engine/core/Coroutine.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine
{

class Routine;

namespace detail
{
enum class WaitKind
{
    NONE,
    GAME_TIME,
    REAL_TIME,
    NEXT_FRAME,
    CONDITION
};

struct RoutinePromise
{
    Routine get_return_object();
    coro::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter
    {
        bool await_ready() noexcept { return false; }
        coro::coroutine_handle<> await_suspend(coro::coroutine_handle<RoutinePromise> h) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    // The outermost routine of a chain keeps what it waits for and which frame runs next.
    RoutinePromise* root = this;
    coro::coroutine_handle<> leaf;
    coro::coroutine_handle<> continuation;
    std::exception_ptr error;

    WaitKind wait = WaitKind::NONE;
    double wakeAt = 0;
    std::uint64_t waitFrame = 0;
    std::function<bool()> condition;
};
} // namespace detail

/// A C++20 coroutine run by the engine's frame loop, owned by the component that started it
/// (Component::StartRoutine). Write routines as member functions taking parameters by value: a reference
/// or a capturing lambda dangles after the first suspension point.
class Routine
{
public:
    using promise_type = detail::RoutinePromise;
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept
    {
        if (this != &o)
        {
            Reset();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle); }
    bool Done() const { return !handle || handle.done(); }

    /// Awaiting another routine runs it inside this one; its error comes back here.
    struct Awaiter;
    Awaiter operator co_await() &&;

private:
    friend class RoutineRunner;
    void Reset()
    {
        if (handle)
            handle.destroy();
        handle = {};
    }
    Handle handle;
};

struct Routine::Awaiter
{
    Routine child;
    bool await_ready() const noexcept { return child.Done(); }
    coro::coroutine_handle<> await_suspend(coro::coroutine_handle<promise_type> parent) noexcept;
    void await_resume();
};

inline Routine::Awaiter Routine::operator co_await() &&
{
    return Awaiter{std::move(*this)};
}

/// Waits this many seconds of game time (stops while the time scale is 0).
struct WaitSeconds
{
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<detail::RoutinePromise> h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits this many seconds of real time, whatever the time scale.
struct WaitRealSeconds
{
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<detail::RoutinePromise> h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits one frame.
struct NextFrame
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<detail::RoutinePromise> h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits until the condition holds, checked once per frame. The condition must not capture references to
/// locals of the routine's caller.
struct WaitUntil
{
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(coro::coroutine_handle<detail::RoutinePromise> h) const;
    void await_resume() const noexcept {}
};

} // namespace engine
