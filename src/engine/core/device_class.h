#pragma once

namespace bt {

// What a backend can tell of the device the game draws on. The game picks the first run's
// graphics level from it; the backend only says what it knows.
enum class DeviceClass {
  Computer,    // a desktop window, or the headless runner
  MaybePhone,  // a browser page: on a phone as likely as not, and unable to ask about its GPU
};

}  // namespace bt
