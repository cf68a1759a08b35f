#pragma once
#include <SDL2/SDL.h>

#include <vector>

#include "engine/core/input.h"

namespace bt {

// Game controllers as keys: the D-pad and the left stick are the arrows, A is Enter and B is
// Escape, so a gamepad plays through the keyboard's one path. SDL's controller support starts
// only once the first frames are on the screen: finding the devices can take a while.
class SdlGamepads {
 public:
  // A stick pushed past this fraction of its travel is an arrow press; it must come back within
  // kRelease before it presses again.
  static constexpr float kPress = 0.5f;
  static constexpr float kRelease = 0.3f;

  ~SdlGamepads();
  // Starts controller support once; false when SDL has none.
  bool start();
  // Closes the controllers and SDL's support for them; the window's end calls it before SDL's.
  void stop();
  // Takes a controller event, turning it into key presses; false for any other event.
  bool handle(const SDL_Event& e, Input& input);

 private:
  struct Pad {
    SDL_JoystickID id;
    SDL_GameController* controller;
    int stickX = 0;  // -1, 0, 1: where the stick was last pushed
    int stickY = 0;
  };
  void open(int deviceIndex);
  Pad* find(SDL_JoystickID id);
  std::vector<Pad> pads_;
  bool started_ = false;
};

}  // namespace bt
