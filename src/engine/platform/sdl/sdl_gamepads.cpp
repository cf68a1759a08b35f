/*
 * Feeds controller events into the engine's input as key presses. An added device is opened and
 * listed under its instance id, which later stick and removal events use to find it again. Each
 * pad remembers where its stick last stood on both axes, so a held stick presses once instead of
 * at every motion event.
 */
#include "engine/platform/sdl/sdl_gamepads.h"

#include <algorithm>
#include <cmath>

namespace bt {

namespace {

struct PadButton {
  Uint8 button;
  Key key;
};
constexpr PadButton kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
    {SDL_CONTROLLER_BUTTON_A, Key::Enter},        {SDL_CONTROLLER_BUTTON_B, Key::Escape},
};

// -1, 0 or 1 for where an axis stands, with the stick's dead middle between press and release.
int pushed(Sint16 value, int was) {
  const float f = static_cast<float>(value) / 32767.0f;
  if (std::fabs(f) >= SdlGamepads::kPress) return f > 0 ? 1 : -1;
  if (std::fabs(f) < SdlGamepads::kRelease) return 0;
  // Between the two thresholds the last answer stands: readings of 0.6, 0.4, 0.55 press once,
  // while 0.6, 0.2, 0.55 press twice.
  return was;
}

}  // namespace

SdlGamepads::~SdlGamepads() { stop(); }

// Controllers are closed while their subsystem still runs. A second call finds nothing left to do,
// so the destructor may follow an explicit stop.
void SdlGamepads::stop() {
  for (const Pad& p : pads_) SDL_GameControllerClose(p.controller);
  pads_.clear();
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  started_ = false;
}

bool SdlGamepads::start() {
  if (started_) return true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
  started_ = true;
  // The controllers already plugged in arrive as "added" events of their own.
  return true;
}

void SdlGamepads::open(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
  if (!c) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
  // SDL counts repeated opens of one controller, so closing here gives back just the extra one and
  // the listed handle stays valid.
  if (find(id)) {
    SDL_GameControllerClose(c);
    return;
  }
  pads_.push_back({id, c});
}

SdlGamepads::Pad* SdlGamepads::find(SDL_JoystickID id) {
  for (Pad& p : pads_)
    if (p.id == id) return &p;
  return nullptr;
}

bool SdlGamepads::handle(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For this event SDL puts a device index in which; in the removal and axis events it is the
      // instance id.
      open(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (Pad* p = find(e.cdevice.which)) {
        SDL_GameControllerClose(p->controller);
        std::erase_if(pads_, [&](const Pad& q) { return q.id == e.cdevice.which; });
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
      for (const PadButton& b : kPadButtons)
        if (b.button == e.cbutton.button) input.pressKey(b.key);
      return true;
    case SDL_CONTROLLERAXISMOTION: {
      Pad* p = find(e.caxis.which);
      if (!p) return true;
      const bool across = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX;
      // The right stick and the triggers are taken but press nothing.
      if (!across && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) return true;
      int& was = across ? p->stickX : p->stickY;
      const int now = pushed(e.caxis.value, was);
      // A flick straight from left to right goes from -1 to 1 and still presses. SDL's vertical
      // axis grows downwards, so a positive value is Down.
      if (now != 0 && now != was)
        input.pressKey(across ? (now > 0 ? Key::Right : Key::Left)
                              : (now > 0 ? Key::Down : Key::Up));
      was = now;
      return true;
    }
    case SDL_CONTROLLERBUTTONUP:
      return true;
    default:
      return false;
  }
}

}  // namespace bt
