#pragma once

// The one place that knows where the coroutine support lives: g++ 12 has <coroutine>, the browser
// build's libc++ 13 only <experimental/coroutine>.
#if __has_include(<coroutine>) && !defined(ZUNKO_EXPERIMENTAL_COROUTINE)
#include <coroutine>
namespace engine::coro
{
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
} // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro
{
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace engine::coro
#endif
