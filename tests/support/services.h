#pragma once
#include <memory>

#include "engine/core/engine.h"
#include "engine/services/audio.h"
#include "engine/services/house_ads.h"
#include "engine/services/web.h"
#include "game/economy/house_advert_wording.h"

namespace bt::test {

// The services the program hands its engine, with the silent recording audio: what a test's
// engine needs before the game's behaviours ask for sound, adverts or the web.
inline RecordingAudio& provideServices(Engine& engine, bool adFill = true) {
  auto audio = std::make_unique<RecordingAudio>();
  RecordingAudio& recording = *audio;
  engine.setAudio(std::move(audio));
  engine.setAds(std::make_unique<HouseAds>(engine, adFill, kHouseAdWording));
  engine.setWeb(std::make_unique<WebService>(engine));
  return recording;
}

}  // namespace bt::test
