#pragma once
#include <SDL2/SDL.h>

#include <optional>

#include "engine/core/keys.h"

namespace bt {

// The game's key for an SDL key, none for keys it does not answer.
std::optional<Key> keyOfSdl(SDL_Keycode code);
// The SDL key a script's key stands for, to go in as the keyboard's own would.
SDL_Keycode sdlKeyOf(Key key);

}  // namespace bt
