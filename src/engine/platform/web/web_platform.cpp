#include "engine/platform/web/web_platform.h"

#include <AL/alc.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/late_audio.h"
#include "engine/platform/pointer_tracker.h"
#include "engine/platform/web/phone_page.h"
#include "engine/render/gl_renderer.h"
#include "engine/services/openal/openal_audio.h"

namespace bt {

namespace {

// clang-format off
// The page is laid out under the phone's notch and home indicator (viewport-fit=cover); the CSS
// safe-area insets say how far in they reach, in CSS pixels, the engine's screen units. A probe
// element padded by them reads them back as numbers. Side 0..3: top, right, bottom, left.
EM_JS(double, safeAreaInset, (int side), {
  let probe = Module.blocktoeSafeProbe;
  if (!probe) {
    probe = document.createElement("div");
    probe.style.cssText = "position:fixed;visibility:hidden;pointer-events:none;" +
                          "padding:env(safe-area-inset-top) env(safe-area-inset-right) " +
                          "env(safe-area-inset-bottom) env(safe-area-inset-left)";
    document.body.appendChild(probe);
    Module.blocktoeSafeProbe = probe;
  }
  const style = getComputedStyle(probe);
  const name = ["paddingTop", "paddingRight", "paddingBottom", "paddingLeft"][side];
  return parseFloat(style[name]) || 0;
});

// Gamepads through the browser's Gamepad API, standard layout: the D-pad (buttons 12 to 15) and
// the left stick are the arrows, A (0) is Enter, B (1) is Escape. Returns the presses new since
// the last call, one bit each in the order of kPadKeys; a stick must come back near its middle
// before it presses again.
EM_JS(int, gamepadPresses, (), {
  if (!navigator.getGamepads) return 0;
  const held = Module.blocktoePadsHeld || (Module.blocktoePadsHeld = {});
  let presses = 0;
  for (const pad of navigator.getGamepads()) {
    if (!pad || !pad.connected) continue;
    const was = held[pad.index] || 0;
    const down = (i) => pad.buttons[i] && pad.buttons[i].pressed;
    const x = pad.axes[0] || 0, y = pad.axes[1] || 0;
    const stick = (v, bit, sign) => sign * v >= 0.5 ? bit : (sign * v > 0.3 ? was & bit : 0);
    const now = (down(12) || 0) * 1 | (down(13) || 0) * 2 | (down(14) || 0) * 4 |
                (down(15) || 0) * 8 | (down(0) || 0) * 16 | (down(1) || 0) * 32 |
                stick(y, 64, -1) | stick(y, 128, 1) | stick(x, 256, -1) | stick(x, 512, 1);
    presses |= now & ~was;
    held[pad.index] = now;
  }
  return presses;
});

// The canvas is a game a screen reader can name, and what it says goes to a live region beside
// it, out of sight, which the reader speaks as it changes. Lines of one frame are spoken as one.
EM_JS(void, labelCanvasForReaders, (const char* selector), {
  const canvas = document.querySelector(UTF8ToString(selector));
  if (!canvas) return;
  canvas.setAttribute("role", "application");
  canvas.setAttribute("aria-label", "Blocktoe, a 3D tic-tac-toe game");
  canvas.setAttribute("aria-roledescription", "game");
  canvas.tabIndex = 0;
  if (!canvas.textContent)
    canvas.textContent = "Blocktoe is played on a WebGL 2 canvas, which this browser cannot show.";
  let live = document.getElementById("blocktoe-live");
  if (!live) {
    live = document.createElement("div");
    live.id = "blocktoe-live";
    live.setAttribute("role", "status");
    live.setAttribute("aria-live", "polite");
    live.setAttribute("aria-atomic", "true");
    live.style.cssText = "position:absolute;width:1px;height:1px;overflow:hidden;" +
                         "clip:rect(0 0 0 0);white-space:nowrap;";
    canvas.after(live);
  }
});

EM_JS(void, sayToReaders, (const char* text), {
  const live = document.getElementById("blocktoe-live");
  if (!live) return;
  const pending = Module.blocktoeSaid || (Module.blocktoeSaid = []);
  pending.push(UTF8ToString(text));
  if (pending.length > 1) return;
  queueMicrotask(() => {
    live.textContent = Module.blocktoeSaid.join(". ");
    Module.blocktoeSaid = [];
  });
});

// Whether the browser has its sound output ready. The first audio context a browser makes waits
// for its sound machinery to start, a third of a second on a slow machine with the page's thread
// held; asked which outputs there are, the browser starts that machinery on its own threads, and a
// context made once it answered costs a few milliseconds. The page asks at its very start
// (Module.blocktoeSoundWarm), while the game downloads; without it, the game asks here.
EM_JS(int, soundOutputReady, (), {
  if (Module.blocktoeSoundWarmed) return 1;
  if (!Module.blocktoeSoundWarming) {
    const devices = navigator.mediaDevices;
    const asked = Module.blocktoeSoundWarm ||
                  (devices && devices.enumerateDevices ? devices.enumerateDevices() : Promise.resolve());
    Module.blocktoeSoundWarming = Promise.resolve(asked).catch(() => {}).then(() => {
      Module.blocktoeSoundWarmed = true;
    });
  }
  return 0;
});

// A lost GL context that the browser has not given back for a while is said on the page, in place
// of the still picture, and taken away again if the context comes back after all.
EM_JS(void, sayContextGone, (int gone), {
  if (gone && Module.blocktoeProblem) {
    Module.blocktoeProblem("The game's picture was lost and has not come back. Reload the page " +
                           "to play on: nothing you earned is lost.");
  } else if (!gone && Module.blocktoeProblemGone) {
    Module.blocktoeProblemGone();
  }
});

// The browser's own reduced-motion setting, which the system's accessibility settings set.
EM_JS(int, pageWantsLessMotion, (), {
  return window.matchMedia && matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
});

// The browser's languages, most wanted first, joined by commas, into `out` (cut at `size`).
EM_JS(void, browserLanguages, (char* out, int size), {
  const asked = navigator.languages && navigator.languages.length ? navigator.languages
                                                                  : [navigator.language || ""];
  stringToUTF8(asked.join(","), out, size);
});

// The page may ask for another scale of the 3D world (?worldscale=), 0 when it does not.
EM_JS(double, pageWorldScale, (), {
  const asked = Module.blocktoeWorldScale;
  return asked === undefined ? 0 : Number(asked);
});
// clang-format on

using PauseDevice = void (*)(ALCdevice*);

// Phones with three device pixels to the CSS pixel would have the GPU fill more than twice the
// pixels of two for a sharpness nobody sees at arm's length.
constexpr double kMaxPixelRatio = 2.0;
// The arena is drawn at three quarters of that and stretched: on a phone's GPU, as in a software
// one, filling pixels is most of a frame, and the world's soft shapes hide the stretch where the
// UI's text, drawn at full size, would not.
constexpr float kWorldScale = 0.75f;

// The browser's names of the keys the game answers (KeyboardEvent.code: where the key sits, so
// W, A, S and D stay under the left hand on every layout).
struct PageKey {
  const char* code;
  Key key;
};
constexpr PageKey kPageKeys[] = {
    {"Tab", Key::Tab},          {"Enter", Key::Enter},     {"NumpadEnter", Key::Enter},
    {"Space", Key::Space},      {"Escape", Key::Escape},   {"Backspace", Key::Backspace},
    {"ArrowUp", Key::Up},       {"ArrowDown", Key::Down},  {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right}, {"KeyW", Key::W},          {"KeyA", Key::A},
    {"KeyS", Key::S},           {"KeyD", Key::D},          {"Digit1", Key::Digit1},
    {"Digit2", Key::Digit2},    {"Digit3", Key::Digit3},   {"Digit4", Key::Digit4},
    {"Digit5", Key::Digit5},    {"Digit6", Key::Digit6},   {"Digit7", Key::Digit7},
    {"Digit8", Key::Digit8},    {"Digit9", Key::Digit9},   {"Numpad1", Key::Keypad1},
    {"Numpad2", Key::Keypad2},  {"Numpad3", Key::Keypad3}, {"Numpad4", Key::Keypad4},
    {"Numpad5", Key::Keypad5},  {"Numpad6", Key::Keypad6}, {"Numpad7", Key::Keypad7},
    {"Numpad8", Key::Keypad8},  {"Numpad9", Key::Keypad9},
};
// The gamepad's presses, bit by bit as gamepadPresses gives them.
constexpr Key kPadKeys[] = {Key::Up,     Key::Down, Key::Left, Key::Right, Key::Enter,
                            Key::Escape, Key::Up,   Key::Down, Key::Left,  Key::Right};

// What making the sound's clips may take of a frame.
constexpr double kSoundSecondsPerFrame = 0.004;
// How long a lost GL context is waited for before the page says it is gone: a browser gives one
// back within a second or two when it can.
constexpr double kContextWaitMs = 4000;
// A browser that never says its sound output is ready has the device opened this long after the
// first frame all the same.
constexpr double kSoundReadyWaitMs = 10000;

// The page's own scale of the world when it asks for one that can be drawn, else kWorldScale.
float worldScale() {
  const double asked = pageWorldScale();
  if (asked == 0) return kWorldScale;
  if (asked >= 0.25 && asked <= 1) return static_cast<float>(asked);
  std::cerr << "blocktoe: the world scale " << asked << " is not from 0.25 to 1; drawing at "
            << kWorldScale << std::endl;
  return kWorldScale;
}

// The browser's audio context is a device that can be paused and resumed
// (ALC_SOFT_pause_device); a browser starts it only from a touch, a click or a key.
void soundDevice(const char* operation) {
  ALCcontext* context = alcGetCurrentContext();
  if (!context) return;
  ALCdevice* device = alcGetContextsDevice(context);
  if (auto f = reinterpret_cast<PauseDevice>(alcGetProcAddress(device, operation))) f(device);
}

class WebPlatform : public Platform {
 public:
  WebPlatform(const PageSettings& settings) : canvas_(settings.canvas), sounds_(settings.sounds) {}
  ~WebPlatform() override;
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  bool open(std::string& whyNot);
  bool pollEvents(Engine& engine) override;
  double frameSeconds(Engine& engine) override;
  Vec2 screenSize() const override { return screen_; }
  SafeInsets safeInsets() const override { return safe_; }
  void injectPointer(PointerPhase phase, Vec2 pixel) override {
    queued_.push_back({Source::Script, 0, phase, pixel});
  }
  void injectKey(Key key, bool shift) override { keys_.push_back({key, shift}); }
  Presenter* presenter() override { return renderer_.get(); }
  std::unique_ptr<AudioService> makeAudio() override;
  std::unique_ptr<HapticService> makeHaptics() override { return phone_page::makeHaptics(); }
  // A page cannot tell a phone from a laptop, nor ask how fast its GPU is.
  DeviceClass deviceClass() const override { return DeviceClass::MaybePhone; }
  bool prefersReducedMotion() const override { return pageWantsLessMotion() != 0; }
  std::vector<std::string> preferredLanguages() const override {
    char joined[512] = {};
    browserLanguages(joined, sizeof joined);
    std::vector<std::string> languages;
    for (std::string_view rest = joined; !rest.empty();) {
      const std::size_t comma = std::min(rest.find(','), rest.size());
      if (comma > 0) languages.emplace_back(rest.substr(0, comma));
      rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    return languages;
  }
  Announcer::Voice voice() override {
    return [](std::string_view line) { sayToReaders(std::string(line).c_str()); };
  }

 private:
  enum class Source { Mouse, Finger, Script };
  struct Event {
    Source source;
    long finger;
    PointerPhase phase;
    Vec2 pixel;
  };

  static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* self);
  static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* self);
  static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* self);
  static EM_BOOL onResize(int type, const EmscriptenUiEvent* e, void* self);
  static EM_BOOL onOrientation(int type, const EmscriptenOrientationChangeEvent* e, void* self);
  static EM_BOOL onVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);
  static EM_BOOL onContextLost(int type, const void* reserved, void* self);
  static EM_BOOL onContextRestored(int type, const void* reserved, void* self);
  static void contextStillGone(void* self);
  void holdWhileAway();
  void measureSurface();
  void tendSound();
  void openDevice();
  void startSound();

  const char* canvas_;
  SoundBook sounds_;
  LateAudio* audio_ = nullptr;          // the engine's, which outlives the frames that open it
  std::unique_ptr<OpenAlAudio> sound_;  // opened, making its clips, not yet the engine's
  OpenAlAudio* making_ = nullptr;       // the opened sound while clips are still to be made
  double firstPoll_ = 0;
  long polls_ = 0;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
  std::unique_ptr<GlRenderer> renderer_;
  PointerTracker pointer_;
  std::vector<Event> queued_;
  std::vector<KeyPress> keys_;  // the keyboard's and the scripts' since the last frame
  Vec2 screen_{390, 844};
  SafeInsets safe_;
  double lastFrame_ = 0;
  int backs_ = 0;
  bool resized_ = false;
  bool soundStarted_ = false;
  bool deviceTried_ = false;
  bool hidden_ = false;
  bool contextLost_ = false;
  long contextWait_ = 0;  // the timer that says a lost context is gone, while it runs
  bool contextGoneSaid_ = false;
  bool held_ = false;  // the frames and the sound, while hidden or without a context
};

WebPlatform::~WebPlatform() {
  emscripten_html5_remove_all_event_listeners();
  if (contextWait_) emscripten_clear_timeout(contextWait_);
  renderer_.reset();  // its GL objects go while the context still exists
  if (context_) emscripten_webgl_destroy_context(context_);
}

bool WebPlatform::open(std::string& whyNot) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  // The renderer multisamples in its own targets when the quality level asks for it.
  attributes.antialias = EM_FALSE;
  // WebGL 2 itself has all the renderer uses; switching on every extension the browser offers,
  // as the context would by default, costs a software GL a hundred milliseconds at the start.
  attributes.enableExtensionsByDefault = EM_FALSE;
  context_ = emscripten_webgl_create_context(canvas_, &attributes);
  if (context_ <= 0) {
    whyNot = "this browser has no WebGL 2";
    context_ = 0;
    return false;
  }
  emscripten_webgl_make_context_current(context_);
  // The browser shows the canvas when the frame's callback returns; no program binaries
  // exist in WebGL, so the renderer compiles its shaders at every start.
  renderer_ = std::make_unique<GlRenderer>([] {}, std::filesystem::path());
  if (!renderer_->init(whyNot)) {
    whyNot = "renderer: " + whyNot;
    return false;
  }
  renderer_->setWorldScale(worldScale());
  // Chromium's software GL stretches a copy of the screen in 13 ms and draws the same picture in
  // 9.5; a phone's GPU draws it at no cost either way.
  renderer_->setStretchByDrawing(true);
  measureSurface();

  // A handled touch is not handed on, so the browser neither scrolls nor zooms nor makes mouse
  // events of it that would press a second time.
  emscripten_set_touchstart_callback(canvas_, this, EM_TRUE, onTouch);
  emscripten_set_touchmove_callback(canvas_, this, EM_TRUE, onTouch);
  emscripten_set_touchend_callback(canvas_, this, EM_TRUE, onTouch);
  emscripten_set_touchcancel_callback(canvas_, this, EM_TRUE, onTouch);
  emscripten_set_mousedown_callback(canvas_, this, EM_TRUE, onMouse);
  emscripten_set_mousemove_callback(canvas_, this, EM_TRUE, onMouse);
  // A button let go outside the page still ends the press.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, onKey);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onResize);
  emscripten_set_orientationchange_callback(this, EM_TRUE, onOrientation);
  emscripten_set_visibilitychange_callback(this, EM_TRUE, onVisibility);
  emscripten_set_webglcontextlost_callback(canvas_, this, EM_TRUE, onContextLost);
  emscripten_set_webglcontextrestored_callback(canvas_, this, EM_TRUE, onContextRestored);
  labelCanvasForReaders(canvas_);
  lastFrame_ = emscripten_get_now();
  return true;
}

void WebPlatform::measureSurface() {
  double w = 0, h = 0;
  emscripten_get_element_css_size(canvas_, &w, &h);
  if (w <= 0 || h <= 0) return;
  const double ratio = std::min(emscripten_get_device_pixel_ratio(), kMaxPixelRatio);
  const int pw = static_cast<int>(std::lround(w * ratio));
  const int ph = static_cast<int>(std::lround(h * ratio));
  // Setting a canvas's size throws its drawing buffer away even when the size stays: the page
  // gives the canvas its size before the context is made, so the start makes one buffer, not two.
  int cw = 0, ch = 0;
  emscripten_get_canvas_element_size(canvas_, &cw, &ch);
  if (cw != pw || ch != ph) emscripten_set_canvas_element_size(canvas_, pw, ph);
  screen_ = {static_cast<float>(w), static_cast<float>(h)};
  // A turn of the phone moves the notch to another side, so they are read again with the size.
  const auto inset = [](int side) { return static_cast<float>(safeAreaInset(side)); };
  safe_ = {inset(0), inset(1), inset(2), inset(3)};
  renderer_->setSurface(screen_, {static_cast<float>(pw), static_cast<float>(ph)});
}

EM_BOOL WebPlatform::onTouch(int type, const EmscriptenTouchEvent* e, void* self) {
  auto& p = *static_cast<WebPlatform*>(self);
  const PointerPhase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? PointerPhase::Down
                             : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? PointerPhase::Move
                                                                  : PointerPhase::Up;
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    p.queued_.push_back({Source::Finger,
                         t.identifier,
                         phase,
                         {static_cast<float>(t.targetX), static_cast<float>(t.targetY)}});
  }
  if (phase == PointerPhase::Up) p.startSound();
  return EM_TRUE;
}

EM_BOOL WebPlatform::onMouse(int type, const EmscriptenMouseEvent* e, void* self) {
  auto& p = *static_cast<WebPlatform*>(self);
  if (type != EMSCRIPTEN_EVENT_MOUSEMOVE && e->button != 0) return EM_FALSE;
  const PointerPhase phase = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? PointerPhase::Down
                             : type == EMSCRIPTEN_EVENT_MOUSEUP ? PointerPhase::Up
                                                                : PointerPhase::Move;
  p.queued_.push_back(
      {Source::Mouse, 0, phase, {static_cast<float>(e->targetX), static_cast<float>(e->targetY)}});
  if (phase != PointerPhase::Move) p.startSound();
  return EM_TRUE;
}

EM_BOOL WebPlatform::onKey(int, const EmscriptenKeyboardEvent* e, void* self) {
  auto& p = *static_cast<WebPlatform*>(self);
  p.startSound();
  if (std::strcmp(e->key, "GoBack") == 0 || std::strcmp(e->key, "BrowserBack") == 0) {
    if (!e->repeat) ++p.backs_;
    return EM_TRUE;
  }
  for (const PageKey& k : kPageKeys) {
    if (std::strcmp(e->code, k.code) != 0) continue;
    // Held down, the arrows and Tab walk on; a held Enter or Escape presses once.
    const bool walks = k.key == Key::Tab || k.key == Key::Up || k.key == Key::Down ||
                       k.key == Key::Left || k.key == Key::Right;
    if (!e->repeat || walks) p.keys_.push_back({k.key, e->shiftKey != 0});
    // Kept from the browser: Tab would leave the game, Backspace or Space go back or scroll.
    return EM_TRUE;
  }
  return EM_FALSE;
}

EM_BOOL WebPlatform::onResize(int, const EmscriptenUiEvent*, void* self) {
  static_cast<WebPlatform*>(self)->resized_ = true;
  return EM_FALSE;
}

EM_BOOL WebPlatform::onOrientation(int, const EmscriptenOrientationChangeEvent*, void* self) {
  static_cast<WebPlatform*>(self)->resized_ = true;
  return EM_FALSE;
}

// A page in the background holds the game and its sound; coming back, the game goes on from
// where it was, as if no time had passed.
EM_BOOL WebPlatform::onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
  auto& p = *static_cast<WebPlatform*>(self);
  p.hidden_ = e->hidden;
  p.holdWhileAway();
  return EM_FALSE;
}

// A phone takes the GL context from a page in the background, and a GPU reset from any page.
// Handled, the loss lets the browser give the context back later (unhandled, it never does, and
// the canvas keeps one flat colour for good); until then the game is held as in the background,
// since the player sees none of it, and the renderer makes no GL call.
EM_BOOL WebPlatform::onContextLost(int, const void*, void* self) {
  auto& p = *static_cast<WebPlatform*>(self);
  std::cerr << "blocktoe: the GL context was lost; the game waits for it to come back" << std::endl;
  p.contextLost_ = true;
  p.renderer_->contextLost();
  p.holdWhileAway();
  if (!p.contextWait_)
    p.contextWait_ = emscripten_set_timeout(contextStillGone, kContextWaitMs, &p);
  return EM_TRUE;
}

void WebPlatform::contextStillGone(void* self) {
  auto& p = *static_cast<WebPlatform*>(self);
  p.contextWait_ = 0;
  if (!p.contextLost_) return;
  std::cerr << "blocktoe: the GL context has not come back; the page says so" << std::endl;
  p.contextGoneSaid_ = true;
  sayContextGone(1);
}

// The same context, empty: the renderer makes everything again at the next frame.
EM_BOOL WebPlatform::onContextRestored(int, const void*, void* self) {
  auto& p = *static_cast<WebPlatform*>(self);
  std::cerr << "blocktoe: the GL context is back; the game goes on" << std::endl;
  emscripten_webgl_make_context_current(p.context_);
  p.contextLost_ = false;
  if (p.contextWait_) emscripten_clear_timeout(p.contextWait_);
  p.contextWait_ = 0;
  if (p.contextGoneSaid_) sayContextGone(0);
  p.contextGoneSaid_ = false;
  p.renderer_->contextRestored();
  p.holdWhileAway();
  return EM_TRUE;
}

void WebPlatform::holdWhileAway() {
  const bool held = hidden_ || contextLost_;
  if (held == held_) return;
  held_ = held;
  if (held) {
    emscripten_pause_main_loop();
    if (soundStarted_) soundDevice("alcDevicePauseSOFT");
  } else {
    lastFrame_ = emscripten_get_now();
    emscripten_resume_main_loop();
    if (soundStarted_) soundDevice("alcDeviceResumeSOFT");
  }
}

// Browsers keep a page silent until the player touches it; from inside that touch's handler the
// audio context may start. A touch that comes before the sound opened opens it at once, so that
// what the touch does is heard.
void WebPlatform::startSound() {
  if (soundStarted_) return;
  soundStarted_ = true;
  if (audio_) openDevice();
  soundDevice("alcDeviceResumeSOFT");
}

bool WebPlatform::pollEvents(Engine& engine) {
  if (resized_) {
    resized_ = false;
    measureSurface();
  }
  if (audio_) tendSound();
  Input& input = engine.input();
  // A tap whose touch and release arrive between two frames is played over two frames, as a
  // finger would: the press in this one, the release in the next.
  std::size_t used = 0;
  bool pressed = false;
  for (; used < queued_.size(); ++used) {
    const Event& e = queued_[used];
    if (pressed && e.phase == PointerPhase::Up) break;
    pressed = pressed || e.phase == PointerPhase::Down;
    if (e.source == Source::Finger)
      pointer_.finger(e.finger, e.phase, e.pixel, input);
    else
      pointer_.mouse(e.phase, e.pixel, input);
  }
  queued_.erase(queued_.begin(), queued_.begin() + static_cast<std::ptrdiff_t>(used));
  if (backs_ + phone_page::takeBackPresses() > 0) input.pressBack();
  backs_ = 0;
  // As the last frame left the screen: the gesture's next press is the game's or the browser's.
  phone_page::wantBack(engine.answersBack());
  for (const KeyPress& k : keys_) input.pressKey(k.key, k.shift);
  keys_.clear();
  const int pad = gamepadPresses();
  for (std::size_t bit = 0; bit < std::size(kPadKeys); ++bit)
    if (pad & (1 << bit)) input.pressKey(kPadKeys[bit]);
  return !engine.quitRequested();
}

double WebPlatform::frameSeconds(Engine&) {
  const double now = emscripten_get_now();
  const double seconds = (now - lastFrame_) / 1000.0;
  lastFrame_ = now;
  return seconds;
}

// The first frame is on the screen by the second one: only then is the sound worth its cost, and
// the device opens once the browser has its output ready (soundOutputReady), which it readies
// while the game downloads. The clips are made over the frames after it, a few milliseconds each,
// so that no frame of the menu stalls; the game has the sound once every clip is there, and the
// menu's music starts then. A touch before that hands the game the one-shots at once: the clip
// it plays is made first, and the music waits for the frames that make it.
void WebPlatform::tendSound() {
  if (!making_ && audio_->opened()) return;
  if (!deviceTried_) {
    const double now = emscripten_get_now();
    if (++polls_ == 1) firstPoll_ = now;
    const bool ready = soundOutputReady() != 0;
    if (polls_ < 2 || (!ready && now - firstPoll_ < kSoundReadyWaitMs)) return;
    openDevice();
    return;
  }
  if (!making_) return;
  if (soundStarted_) audio_->openForOneShots();
  if (!making_->makeClipsFor(kSoundSecondsPerFrame)) return;
  audio_->open();
  making_ = nullptr;
}

void WebPlatform::openDevice() {
  if (deviceTried_) return;
  deviceTried_ = true;
  std::string why;
  sound_ = OpenAlAudio::open(sounds_, why);
  if (!sound_) {
    std::cerr << "blocktoe: no sound, playing silently: " << why << std::endl;
    audio_->open();
    return;
  }
  making_ = sound_.get();
  // A touch before the sound opened has already allowed it to start.
  if (soundStarted_) soundDevice("alcDeviceResumeSOFT");
}

std::unique_ptr<AudioService> WebPlatform::makeAudio() {
  auto late = std::make_unique<LateAudio>([this] { return std::move(sound_); });
  audio_ = late.get();
  return late;
}

}  // namespace

std::unique_ptr<Platform> makeWebPlatform(const PageSettings& settings, std::string& whyNot) {
  auto p = std::make_unique<WebPlatform>(settings);
  if (!p->open(whyNot)) return nullptr;
  return p;
}

}  // namespace bt
