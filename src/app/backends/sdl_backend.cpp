/*
 * Builds the window settings from the run's options and hands them to the SDL platform.
 */
#include "app/backends/backend_factories.h"
#include "app/user_folders.h"
#include "app/window_title.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "game/sounds/sound_book.h"

namespace bt {

std::unique_ptr<Platform> makeSdlBackend(const Options& options, std::string& whyNot) {
  WindowSettings settings;
  settings.title = kWindowTitle;
  settings.size = options.size.value_or(Vec2{540, 960});
  settings.fullscreen = options.fullscreen;
  // Zero means --fps was not given, since the option itself takes nothing below 1.
  settings.fixedFps = options.fps.value_or(0);
  settings.sounds = soundBook();
  settings.keepsShownFrames = options.script.has_value() || options.screenshot.has_value();
  // Without this check an empty folder would make the path a relative "shaders" in the working
  // directory.
  if (const auto cache = userCacheFolder(); !cache.empty())
    settings.programCache = cache / "shaders";
  return makeSdlPlatform(settings, whyNot);
}

}  // namespace bt
