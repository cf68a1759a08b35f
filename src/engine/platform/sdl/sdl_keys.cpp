/*
 * Maps SDL keycodes to the game's keys and back by walking one table, so a new key needs just a
 * row there.
 */
#include "engine/platform/sdl/sdl_keys.h"

namespace bt {

namespace {

struct SdlKey {
  SDL_Keycode code;
  Key key;
};

// The first row for a key is the one a script's press of it sends.
constexpr SdlKey kSdlKeys[] = {
    {SDLK_TAB, Key::Tab},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_SPACE, Key::Space},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_w, Key::W},
    {SDLK_a, Key::A},
    {SDLK_s, Key::S},
    {SDLK_d, Key::D},
    {SDLK_1, Key::Digit1},
    {SDLK_2, Key::Digit2},
    {SDLK_3, Key::Digit3},
    {SDLK_4, Key::Digit4},
    {SDLK_5, Key::Digit5},
    {SDLK_6, Key::Digit6},
    {SDLK_7, Key::Digit7},
    {SDLK_8, Key::Digit8},
    {SDLK_9, Key::Digit9},
    {SDLK_KP_1, Key::Keypad1},
    {SDLK_KP_2, Key::Keypad2},
    {SDLK_KP_3, Key::Keypad3},
    {SDLK_KP_4, Key::Keypad4},
    {SDLK_KP_5, Key::Keypad5},
    {SDLK_KP_6, Key::Keypad6},
    {SDLK_KP_7, Key::Keypad7},
    {SDLK_KP_8, Key::Keypad8},
    {SDLK_KP_9, Key::Keypad9},
};

}  // namespace

// Several codes may share a key: Return and the keypad's Enter both come out as Key::Enter.
std::optional<Key> keyOfSdl(SDL_Keycode code) {
  for (const SdlKey& k : kSdlKeys)
    if (k.code == code) return k.key;
  return std::nullopt;
}

// Row order decides the answer: Key::Escape gives SDLK_ESCAPE, not SDLK_AC_BACK, because that row
// stands first.
SDL_Keycode sdlKeyOf(Key key) {
  for (const SdlKey& k : kSdlKeys)
    if (k.key == key) return k.code;
  // No row holds this code, so an event sent with it gets no key back from keyOfSdl.
  return SDLK_UNKNOWN;
}

}  // namespace bt
