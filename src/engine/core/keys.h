#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace bt {

// The keys the game answers, whatever sends them: a keyboard, a gamepad (its D-pad and stick are
// the arrows, A is Enter and B is Escape) or a script. The digits of the top row and of the
// numeric keypad are told apart, as their layouts differ.
enum class Key {
  Tab,
  Enter,
  Space,
  Escape,
  Backspace,
  Up,
  Down,
  Left,
  Right,
  W,
  A,
  S,
  D,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  Keypad1,
  Keypad2,
  Keypad3,
  Keypad4,
  Keypad5,
  Keypad6,
  Keypad7,
  Keypad8,
  Keypad9,
};

struct KeyName {
  std::string_view name;
  Key key;
};

// The names a play script gives keys.
inline constexpr std::array<KeyName, 31> kKeyNames{{
    {"Tab", Key::Tab},
    {"Enter", Key::Enter},
    {"Space", Key::Space},
    {"Escape", Key::Escape},
    {"Backspace", Key::Backspace},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"W", Key::W},
    {"A", Key::A},
    {"S", Key::S},
    {"D", Key::D},
    {"1", Key::Digit1},
    {"2", Key::Digit2},
    {"3", Key::Digit3},
    {"4", Key::Digit4},
    {"5", Key::Digit5},
    {"6", Key::Digit6},
    {"7", Key::Digit7},
    {"8", Key::Digit8},
    {"9", Key::Digit9},
    {"Keypad1", Key::Keypad1},
    {"Keypad2", Key::Keypad2},
    {"Keypad3", Key::Keypad3},
    {"Keypad4", Key::Keypad4},
    {"Keypad5", Key::Keypad5},
    {"Keypad6", Key::Keypad6},
    {"Keypad7", Key::Keypad7},
    {"Keypad8", Key::Keypad8},
    {"Keypad9", Key::Keypad9},
}};

constexpr std::optional<Key> keyNamed(std::string_view name) {
  for (const KeyName& k : kKeyNames)
    if (k.name == name) return k.key;
  return std::nullopt;
}

// One press of a key this frame; Shift held turns Tab backwards. A pass that acts on a press
// marks it taken, so the next one down the frame leaves it alone.
struct KeyPress {
  Key key;
  bool shift = false;
  bool taken = false;
};

}  // namespace bt
