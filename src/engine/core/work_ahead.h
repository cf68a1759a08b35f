#pragma once
#include <future>

namespace bt {

// How work started ahead of the moment it is needed runs: on a thread of its own, so the start
// goes on meanwhile; a browser build without threads does it at that moment instead, which there
// comes after the player's first touch or the first frame anyway.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr std::launch kWorkAhead = std::launch::deferred;
#else
inline constexpr std::launch kWorkAhead = std::launch::async;
#endif

}  // namespace bt
