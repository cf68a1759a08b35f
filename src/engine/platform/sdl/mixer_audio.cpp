/*
 * The constructor opens the device and hands the synthesis to a worker through a future. The first
 * play() collects the result in chunk(), which wraps each clip's samples for the mixer without
 * copying them, so clips_ must outlive playback. After that play() notes the voice's id against
 * its channel in channelVoice_, and stop() and playing() search that table to get from an id back
 * to a channel.
 */
#include "engine/platform/sdl/mixer_audio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <iostream>

#include "engine/services/sound_synth.h"

namespace bt {

namespace {
constexpr int kChannels = 24;
constexpr int kOutputChannels = 2;
}  // namespace

MixerAudio::MixerAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_ = SDL_GetError();
    return;
  }
  // No allowed changes: SDL converts to the device for us, so the clips are made in one format.
  if (Mix_OpenAudioDevice(kSynthSampleRate, AUDIO_S16SYS, kOutputChannels, 1024, nullptr, 0) != 0) {
    error_ = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  rate_ = frequency > 0 ? frequency : kSynthSampleRate;
  Mix_AllocateChannels(kChannels);
  channelVoice_.assign(kChannels, 0);
  // The rate is copied into the task and synthesizeBank() is static, so the worker touches no
  // member of this object.
  making_ = std::async(std::launch::async, synthesizeBank, rate_);
  opened_ = true;
}

MixerAudio::~MixerAudio() {
  if (!opened_) return;
  Mix_HaltChannel(-1);
  // A bank nobody collected leaves clips_ empty, but its worker must still end first.
  if (making_.valid()) making_.wait();
  for (auto& [name, clip] : clips_) Mix_FreeChunk(clip.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

MixerAudio::Bank MixerAudio::synthesizeBank(int rate) {
  Bank bank;
  for (const std::string_view name : kClipNames) {
    const auto mono = synthesizeClip(name, rate);
    if (!mono) continue;
    // Each mono sample fills a left and right pair: 0.5 at index 3 becomes 16000 at 6 and 7.
    std::vector<Sint16>& pcm = bank[std::string(name)].pcm;
    pcm.resize(mono->size() * kOutputChannels);
    for (std::size_t k = 0; k < mono->size(); ++k)
      pcm[k * 2] = pcm[k * 2 + 1] = static_cast<Sint16>(std::lround((*mono)[k] * 32000.0f));
  }
  return bank;
}

Mix_Chunk* MixerAudio::chunk(std::string_view name) {
  if (making_.valid()) {
    // get() blocks until the worker is done and empties the future, so this block runs once.
    // Chunks point into the vectors in their final place; map entries don't move when names are
    // added later.
    clips_ = making_.get();
    for (auto& [clipName, clip] : clips_)
      clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.pcm.data()),
                                     static_cast<Uint32>(clip.pcm.size() * sizeof(Sint16)));
  }
  if (auto it = clips_.find(name); it != clips_.end()) return it->second.chunk;
  clips_[std::string(name)];  // remembered as missing, so the message comes once
  std::cerr << "blocktoe: no sound named '" << name << "'\n";
  return nullptr;
}

VoiceId MixerAudio::play(std::string_view clip, float volume, bool loop) {
  // Taken before anything can fail: a dropped sound still gets an id, which no channel carries, so
  // stop() ignores it and playing() is false.
  const VoiceId id = next_++;
  Mix_Chunk* c = chunk(clip);
  if (!c) return id;
  const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) return id;  // every channel busy: this one is dropped
  // A channel keeps its last volume, so it is set on every play; 0.5 gives 64 of 128.
  Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  // Otherwise a sound started during a pause would be heard at once.
  if (paused_) Mix_Pause(channel);
  channelVoice_[static_cast<std::size_t>(channel)] = id;
  return id;
}

int MixerAudio::channelOf(VoiceId voice) const {
  for (std::size_t k = 0; k < channelVoice_.size(); ++k)
    if (channelVoice_[k] == voice) return static_cast<int>(k);
  return -1;
}

void MixerAudio::stop(VoiceId voice) {
  const int channel = channelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channelVoice_[static_cast<std::size_t>(channel)] = 0;
}

bool MixerAudio::playing(VoiceId voice) const {
  const int channel = channelOf(voice);
  // A clip that ran out leaves its id in the table, so the mixer is asked too.
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudio::setPaused(bool paused) {
  paused_ = paused;
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

std::unique_ptr<AudioService> makeMixerAudio(std::string& whyNot) {
  auto audio = std::make_unique<MixerAudio>();
  if (!audio->opened()) {
    whyNot = audio->error();
    return nullptr;
  }
  return audio;
}

}  // namespace bt
