#pragma once
#include <SDL2/SDL.h>

#include <future>
#include <memory>
#include <string>

#include "engine/platform/late_audio.h"
#include "engine/platform/platform.h"
#include "engine/platform/pointer_tracker.h"
#include "engine/platform/sdl/sdl_gamepads.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "engine/platform/sdl/system_locales.h"
#include "engine/render/gl_renderer.h"
#include "engine/services/openal/openal_audio.h"

namespace bt {

class SdlWindowPlatform : public Platform {
 public:
  // Null with the reason when SDL, the window, the GL ES context or the renderer fail.
  static std::unique_ptr<SdlWindowPlatform> open(const WindowSettings& settings,
                                                 std::string& whyNot);
  ~SdlWindowPlatform() override;
  SdlWindowPlatform(const SdlWindowPlatform&) = delete;
  SdlWindowPlatform& operator=(const SdlWindowPlatform&) = delete;

  bool pollEvents(Engine& engine) override;
  double frameSeconds(Engine& engine) override;
  void awaitNextFrame(Engine& engine) override;
  Vec2 screenSize() const override { return screen_; }
  void injectPointer(PointerPhase phase, Vec2 pixel) override;
  void injectKey(Key key, bool shift) override;
  Presenter* presenter() override { return renderer_.get(); }
  bool screenshot(const std::filesystem::path& file) override;
  std::unique_ptr<AudioService> makeAudio() override;
  std::vector<std::string> preferredLanguages() const override { return systemLocales(); }

 private:
  SdlWindowPlatform() = default;
  void handle(const SDL_Event& e, Input& input, bool& open);
  void measureSurface();
  void applySwapInterval(int vSyncCount);
  double secondsSinceLastFrame() const;

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  std::unique_ptr<GlRenderer> renderer_;
  // The sound opens on a worker once the first frame is shown; the engine holds it from the
  // start as a late sound, which takes it when the worker is done.
  std::unique_ptr<AudioService> openSound();
  void takeSoundWhenOpen();
  SoundBook sounds_;
  std::future<OpenAlAudio::Opened> opening_;
  LateAudio* audio_ = nullptr;  // the engine's
  PointerTracker pointer_;
  SdlGamepads gamepads_;
  long polls_ = 0;
  Engine* engine_ = nullptr;  // the engine of the last frame, to draw it again for a screenshot
  Vec2 screen_{540, 960};
  Uint64 lastFrame_ = 0;
  int swapInterval_ = -1;
  int fixedFps_ = 0;
  bool subsystems_ = false;
  bool offscreen_ = false;
};

}  // namespace bt
