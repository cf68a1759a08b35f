#pragma once
// The coroutine library types under one name. The browser toolchain's standard library still
// keeps them in <experimental/coroutine>; everything else has <coroutine>.
#if __has_include(<coroutine>)
#include <coroutine>
namespace bt::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace bt::coro
#else
#include <experimental/coroutine>
// Its compiler warns at every coroutine that the experimental names are going away; they are the
// only ones its library has. Left on for the rest of the file on purpose: the warning comes
// where a coroutine is written, not here.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif
namespace bt::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace bt::coro
#endif
