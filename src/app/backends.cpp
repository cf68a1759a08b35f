#include "app/backends.h"

#include "app/backends/backend_factories.h"

namespace bt {

namespace {

// Every backend this build carries, in order of preference within a kind. A backend is built
// when its folder is (src/CMakeLists.txt), which also defines its BLOCKTOE_HAS_ flag.
constexpr Backend kBackends[] = {
    {"headless", BackendKind::Headless, &makeHeadlessBackend},
#ifdef BLOCKTOE_HAS_SDL
    {"sdl", BackendKind::Window, &makeSdlBackend},
#endif
#ifdef BLOCKTOE_HAS_WEB
    {"web", BackendKind::Window, &makeWebBackend},
#endif
};

}  // namespace

std::unique_ptr<Platform> makePlatform(BackendKind kind, const Options& options,
                                       std::string& whyNot) {
  for (const Backend& b : kBackends)
    if (b.kind == kind) return b.make(options, whyNot);
  whyNot = "this build has no window platform";
  return nullptr;
}

}  // namespace bt
