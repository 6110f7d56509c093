/*
 * Passes control along chains of nested routines and records what a chain waits for. The outermost
 * promise, root, holds the innermost suspended routine as leaf, along with the wait. Awaiting a
 * child moves leaf down, and its end moves leaf back up.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Time.h"

namespace engine
{
namespace detail
{
Routine RoutinePromise::get_return_object()
{
    return Routine(coro::coroutine_handle<RoutinePromise>::from_promise(*this));
}

coro::coroutine_handle<>
RoutinePromise::FinalAwaiter::await_suspend(coro::coroutine_handle<RoutinePromise> h) noexcept
{
    RoutinePromise& p = h.promise();
    if (p.continuation)
    {
        // Returning the parent's handle resumes it at once, in the same frame. Without a
        // continuation, control returns to the caller of resume.
        p.root->leaf = p.continuation;
        return p.continuation;
    }
    return coro::noop_coroutine();
}
} // namespace detail

coro::coroutine_handle<> Routine::Awaiter::await_suspend(coro::coroutine_handle<promise_type> parent) noexcept
{
    promise_type& c = child.handle.promise();
    // Must be set before the child runs, because the child's own waits are written through root.
    c.root = parent.promise().root;
    c.continuation = parent;
    c.root->leaf = child.handle;
    return child.handle;
}

void Routine::Awaiter::await_resume()
{
    if (child.handle && child.handle.promise().error)
        std::rethrow_exception(child.handle.promise().error);
}

namespace
{
detail::RoutinePromise& RootOf(coro::coroutine_handle<detail::RoutinePromise> h)
{
    // However deep h is, the wait lands on the outermost promise, the one RoutineRunner reads.
    auto& root = *h.promise().root;
    root.leaf = h;
    root.waitFrame = Time::FrameCount();
    return root;
}
} // namespace

void WaitSeconds::await_suspend(coro::coroutine_handle<detail::RoutinePromise> h) const noexcept
{
    auto& root = RootOf(h);
    root.wait = detail::WaitKind::GAME_TIME;
    root.wakeAt = Time::Now() + seconds;
}

void WaitRealSeconds::await_suspend(coro::coroutine_handle<detail::RoutinePromise> h) const noexcept
{
    auto& root = RootOf(h);
    root.wait = detail::WaitKind::REAL_TIME;
    root.wakeAt = Time::UnscaledNow() + seconds;
}

void NextFrame::await_suspend(coro::coroutine_handle<detail::RoutinePromise> h) const noexcept
{
    RootOf(h).wait = detail::WaitKind::NEXT_FRAME;
}

void WaitUntil::await_suspend(coro::coroutine_handle<detail::RoutinePromise> h) const
{
    auto& root = RootOf(h);
    root.wait = detail::WaitKind::CONDITION;
    root.condition = condition;
}

} // namespace engine
