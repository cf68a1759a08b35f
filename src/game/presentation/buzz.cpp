/*
 * Looks up a pulse length for the kind of buzz and sends it to the haptic service, if there is
 * one.
 */
#include "game/presentation/buzz.h"

#include <array>
#include <cstddef>

#include "engine/services/audio.h"
#include "engine/services/haptics.h"

namespace bt {

namespace {

// Milliseconds, by Buzz.
constexpr std::array<int, 2> kPulseMs{20, 120};

}  // namespace

void buzz(EngineAccess& engine, Buzz what) {
  HapticService* haptics = engine.haptics();
  // With no audio at all the pulse still goes out; only paused audio silences it.
  if (!haptics || (engine.hasAudio() && engine.audio().paused())) return;
  haptics->pulse(kPulseMs[static_cast<std::size_t>(what)]);
}

}  // namespace bt
