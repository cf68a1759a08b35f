/*
 * Builds the SDL window platform from the size, the fullscreen choice and a shader cache folder,
 * or returns null with a reason in whyNot when BLOCKTOE_HAS_WINDOW is not defined.
 */
#include "app/window_factory.h"

#include "app/user_folders.h"

#ifdef BLOCKTOE_HAS_WINDOW
#include "engine/platform/sdl/sdl_platform.h"
#endif

namespace bt {

std::unique_ptr<Platform> makeWindowPlatform(const Options& options, std::string& whyNot) {
#ifdef BLOCKTOE_HAS_WINDOW
  WindowSettings settings;
  settings.size = options.size.value_or(Vec2{540, 960});
  settings.fullscreen = options.fullscreen;
  // With no cache folder, programCache keeps its default.
  if (const auto cache = userCacheFolder(); !cache.empty())
    settings.programCache = cache / "shaders";
  return makeSdlPlatform(settings, whyNot);
#else
  (void)options;
  whyNot = "this build has no window platform";
  return nullptr;
#endif
}

}  // namespace bt
