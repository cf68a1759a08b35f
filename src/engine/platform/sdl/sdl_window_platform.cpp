#include "engine/platform/sdl/sdl_window_platform.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <iterator>
#include <string_view>
#include <thread>

#include "engine/core/engine.h"
#include "engine/platform/sdl/loaded_libraries.h"
#include "engine/platform/sdl/png_file.h"
#include "engine/platform/sdl/sdl_keys.h"

namespace bt {

namespace {

// Game controllers start once the first frames are shown (see SdlGamepads) and haptics are left
// out: their start-up can take seconds.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
// The frame whose events start the sound: the first frame is on the screen by then, and no scene
// plays a one-shot sooner (a loop asked for earlier plays on from the opening).
constexpr long kSoundFromPoll = 2;
// The frame whose events start the game controllers: the menu is on the screen by then.
constexpr long kGamepadsFromPoll = 3;

// Held down, the arrows and Tab walk on; a held Enter or Escape presses once.
bool repeats(Key k) {
  return k == Key::Tab || k == Key::Up || k == Key::Down || k == Key::Left || k == Key::Right;
}

Vec2 at(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// The window events after which the picture on the screen may be gone or the wrong size, so an
// unchanged scene is drawn again all the same.
constexpr SDL_WindowEventID kRepaintEvents[] = {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SHOWN,
                                                SDL_WINDOWEVENT_RESTORED,
                                                SDL_WINDOWEVENT_SIZE_CHANGED};

bool losesPicture(Uint8 event) {
  return std::find(std::begin(kRepaintEvents), std::end(kRepaintEvents), event) !=
         std::end(kRepaintEvents);
}

}  // namespace

#ifdef BLOCKTOE_SANITIZE
// The sanitizer runtime of GCC 12 takes a block of the GL driver's thread-local storage that
// happens to start at one offset in its page for a header of old C libraries, and its leak check
// at exit then crashes on the address it reads there ("Tracer caught signal 11"): a run's fault
// came and went with the layout of its memory. Without that interception the check still scans
// every thread's static storage and stacks.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

std::unique_ptr<Platform> makeSdlPlatform(const WindowSettings& settings, std::string& whyNot) {
  return SdlWindowPlatform::open(settings, whyNot);
}

std::unique_ptr<SdlWindowPlatform> SdlWindowPlatform::open(const WindowSettings& settings,
                                                           std::string& whyNot) {
  std::unique_ptr<SdlWindowPlatform> p(new SdlWindowPlatform());
  // A finger is handled as a finger; SDL's copies of it as mouse events would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  p->sounds_ = settings.sounds;
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    whyNot = std::string("SDL video: ") + SDL_GetError();
    return nullptr;
  }
  p->subsystems_ = true;
  // Made before the window and the context: loading the GL driver keeps this thread busy for tens
  // of milliseconds, while a worker of the renderer paints the surfaces' grain.
  SdlWindowPlatform* self = p.get();
  p->renderer_ = std::make_unique<GlRenderer>([self] { SDL_GL_SwapWindow(self->window_); },
                                              settings.programCache);
  if (!p->renderer_->prepare(whyNot)) {
    whyNot = "renderer: " + whyNot;
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  p->window_ =
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(settings.size.x), static_cast<int>(settings.size.y), flags);
  if (!p->window_) {
    whyNot = std::string("window: ") + SDL_GetError();
    return nullptr;
  }
  p->context_ = SDL_GL_CreateContext(p->window_);
  if (!p->context_) {
    whyNot = std::string("GL ES 3.0 context: ") + SDL_GetError();
    return nullptr;
  }
#ifdef BLOCKTOE_SANITIZE
  // Unloaded at shut-down, the driver would leave the blocks it still holds to look leaked.
  keepLoadedLibrariesToExit();
#endif
  if (!p->renderer_->init(whyNot)) {
    whyNot = "renderer: " + whyNot;
    return nullptr;
  }
  p->renderer_->keepShownFrames(settings.keepsShownFrames);
  // A world drawn smaller is stretched by our own program, whose compiled form the driver keeps
  // between runs, not by a copy: a software GL builds the copy's shaders anew in every process,
  // a quarter of a Very Low start's CPU.
  p->renderer_->setStretchByDrawing(true);
  p->offscreen_ = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
  p->renderer_->setFinishAfterShow(p->offscreen_);
  p->measureSurface();
  p->fixedFps_ = settings.fixedFps;
  p->lastFrame_ = SDL_GetPerformanceCounter();
  return p;
}

SdlWindowPlatform::~SdlWindowPlatform() {
  gamepads_.stop();
  renderer_.reset();  // its GL objects go while the context still exists
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (subsystems_) SDL_QuitSubSystem(kSubsystems);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

void SdlWindowPlatform::measureSurface() {
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_GL_GetDrawableSize(window_, &pw, &ph);
  if (w > 0 && h > 0) screen_ = at(w, h);
  renderer_->setSurface(screen_, pw > 0 && ph > 0 ? at(pw, ph) : screen_);
}

void SdlWindowPlatform::handle(const SDL_Event& e, Input& input, bool& open) {
  switch (e.type) {
    case SDL_QUIT:
      open = false;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      pointer_.mouse(e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                     at(e.button.x, e.button.y), input);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      pointer_.mouse(PointerPhase::Move, at(e.motion.x, e.motion.y), input);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                 : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                          : PointerPhase::Move;
      pointer_.finger(e.tfinger.fingerId, phase, {e.tfinger.x * screen_.x, e.tfinger.y * screen_.y},
                      input);
      break;
    }
    case SDL_KEYDOWN:
      if (const auto key = keyOfSdl(e.key.keysym.sym); key && (!e.key.repeat || repeats(*key)))
        input.pressKey(*key, (e.key.keysym.mod & KMOD_SHIFT) != 0);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) measureSurface();
      // What the window system shows again it may have thrown away while it was hidden.
      if (losesPicture(e.window.event)) renderer_->repaint();
      break;
    default:
      gamepads_.handle(e, input);
      break;
  }
}

bool SdlWindowPlatform::pollEvents(Engine& engine) {
  engine_ = &engine;
  // The off-screen driver records scripted runs: no one is there to hold a gamepad.
  if (++polls_ == kSoundFromPoll && audio_ && !opening_.valid())
    opening_ = OpenAlAudio::openInBackground(sounds_);
  takeSoundWhenOpen();
  if (polls_ == kGamepadsFromPoll && !offscreen_ && !gamepads_.start())
    std::cerr << "blocktoe: no game controllers: " << SDL_GetError() << std::endl;
  bool open = true;
  for (SDL_Event e; SDL_PollEvent(&e);) handle(e, engine.input(), open);
  return open && !engine.quitRequested();
}

void SdlWindowPlatform::applySwapInterval(int vSyncCount) {
  const int wanted = vSyncCount < 0 ? 0 : vSyncCount > 2 ? 2 : vSyncCount;
  if (wanted == swapInterval_) return;
  swapInterval_ = wanted;
  if (SDL_GL_SetSwapInterval(wanted) != 0 && wanted > 1) SDL_GL_SetSwapInterval(1);
}

double SdlWindowPlatform::secondsSinceLastFrame() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - lastFrame_) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlWindowPlatform::awaitNextFrame(Engine& engine) {
  if (fixedFps_ > 0) return;
  const QualitySettings& q = engine.quality();
  applySwapInterval(q.vSyncCount);
  if (q.targetFrameRate <= 0) return;
  // One sleep to the deadline: spinning its last millisecond cost a core's worth of it a frame,
  // and a frame a fraction of a millisecond late is not seen.
  const double left = 1.0 / q.targetFrameRate - secondsSinceLastFrame();
  if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

double SdlWindowPlatform::frameSeconds(Engine&) {
  if (fixedFps_ > 0) return 1.0 / fixedFps_;
  const double seconds = secondsSinceLastFrame();
  lastFrame_ = SDL_GetPerformanceCounter();
  return seconds;
}

void SdlWindowPlatform::injectPointer(PointerPhase phase, Vec2 pixel) {
  SDL_Event e{};
  const Uint32 id = SDL_GetWindowID(window_);
  const int x = static_cast<int>(pixel.x + 0.5f), y = static_cast<int>(pixel.y + 0.5f);
  if (phase == PointerPhase::Move) {
    e.type = SDL_MOUSEMOTION;
    e.motion = {SDL_MOUSEMOTION, SDL_GetTicks(), id, 0, SDL_BUTTON_LMASK, x, y, 0, 0};
  } else {
    const bool down = phase == PointerPhase::Down;
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.type = e.type;
    e.button.timestamp = SDL_GetTicks();
    e.button.windowID = id;
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

void SdlWindowPlatform::injectKey(Key key, bool shift) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.timestamp = SDL_GetTicks();
  e.key.windowID = SDL_GetWindowID(window_);
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = sdlKeyOf(key);
  e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
  e.key.keysym.mod = shift ? KMOD_LSHIFT : KMOD_NONE;
  SDL_PushEvent(&e);
}

bool SdlWindowPlatform::screenshot(const std::filesystem::path& file) {
  if (!engine_) return false;
  // The frame that was shown, when one is kept; else the state drawn again.
  if (!renderer_->holdsShownFrame()) renderer_->draw(*engine_);
  std::vector<unsigned char> rgba;
  int w = 0, h = 0;
  return renderer_->capture(rgba, w, h) && writePng(file, w, h, rgba);
}

std::unique_ptr<AudioService> SdlWindowPlatform::makeAudio() {
  auto late = std::make_unique<LateAudio>([this] { return openSound(); },
                                          LateAudio::EarlyOneShot::kOpensTheSound);
  audio_ = late.get();
  return late;
}

// Waits for the worker, or opens the device here when a sound comes before the worker started.
std::unique_ptr<AudioService> SdlWindowPlatform::openSound() {
  if (!opening_.valid()) opening_ = OpenAlAudio::openInBackground(sounds_);
  OpenAlAudio::Opened opened = opening_.get();
  if (!opened.audio)
    std::cerr << "blocktoe: no sound, playing silently: " << opened.whyNot << std::endl;
  return std::move(opened.audio);
}

void SdlWindowPlatform::takeSoundWhenOpen() {
  if (audio_ && !audio_->opened() && opening_.valid() &&
      opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    audio_->open();
}

}  // namespace bt
