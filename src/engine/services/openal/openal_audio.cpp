#include "engine/services/openal/openal_audio.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>

#ifndef __EMSCRIPTEN__
#include <AL/efx.h>
#endif

#include "engine/core/work_ahead.h"

namespace bt {

namespace {

// No sound of the game goes through an effect, and each send would cost every one of the
// context's voices (OpenAL Soft lays out 256 at once) its filters and gains. The browser's OpenAL
// refuses a context that names the attribute at all.
#ifdef __EMSCRIPTEN__
constexpr ALCint kContextAttributes[] = {0};
#else
constexpr ALCint kContextAttributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
#endif

}  // namespace

// Our one line says why the game is silent; the library's own report of the same failure would
// only repeat it. Whoever sets the level himself still gets the library's lines.
void OpenAlAudio::quietLibrary() { setenv("ALSOFT_LOGLEVEL", "0", 0); }

std::future<OpenAlAudio::Opened> OpenAlAudio::openInBackground(SoundBook book) {
  // Here, not on the worker: the environment must not change while another thread reads it.
  quietLibrary();
  return std::async(std::launch::async, [book] {
    Opened opened;
    opened.audio = open(book, opened.whyNot);
    return opened;
  });
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::open(SoundBook book, std::string& whyNot,
                                               const char* deviceName) {
  quietLibrary();
  ALCdevice* device = alcOpenDevice(deviceName);
  if (!device) {
    whyNot = deviceName ? std::string("no audio device named '") + deviceName + "'"
                        : "no audio output device could be opened";
    return nullptr;
  }
  return adopt(book, device, kContextAttributes, whyNot);
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::adopt(SoundBook book, ALCdevice* device,
                                                const ALCint* contextAttributes,
                                                std::string& whyNot) {
  if (!device) {
    whyNot = "no audio device";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, contextAttributes);
  if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
    whyNot = "the audio device refused a playing context";
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  std::unique_ptr<OpenAlAudio> audio(new OpenAlAudio(book, device, context));
  for (Slot& slot : audio->slots_) {
    alGenSources(1, &slot.source);
    // Every sound of the game is heard as it was made, not placed in the room.
    alSourcei(slot.source, AL_SOURCE_RELATIVE, AL_TRUE);
  }
  if (alGetError() != AL_NO_ERROR) {
    whyNot = "the audio device has too few sources";
    return nullptr;
  }
  return audio;
}

OpenAlAudio::OpenAlAudio(SoundBook book, ALCdevice* device, ALCcontext* context)
    : device_(device), context_(context) {
  ALCint rate = 0;
  alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
  // Made at the device's own rate, so OpenAL resamples none of the effects.
  if (rate > 0) rate_ = rate;
  // A browser build without threads has the page make the clips between its frames instead.
  if (kWorkAhead == std::launch::async)
    making_ = std::async(std::launch::async, synthesizeBank, book, rate_, std::cref(cancelled_));
  else
    bankHere_.emplace(book, rate_);
}

OpenAlAudio::~OpenAlAudio() {
  // A run that ends before its first sound does not wait for the whole bank, only for the clip
  // being made.
  cancelled_ = true;
  if (making_.valid()) buffers_.merge(making_.get());
  for (Slot& slot : slots_) {
    if (slot.source == 0) continue;
    alSourceStop(slot.source);
    alDeleteSources(1, &slot.source);
  }
  for (auto& [name, buffer] : buffers_)
    if (buffer) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

// OpenAL's objects belong to the device, not to a thread: the worker fills the buffers that the
// game's thread plays once it has them all.
OpenAlAudio::Buffers OpenAlAudio::synthesizeBank(SoundBook book, int rate,
                                                 const std::atomic<bool>& cancelled) {
  Buffers buffers;
  ClipBank making(book, rate);
  while (!making.made() && !cancelled)
    if (auto clip = making.makePiece())
      keep(buffers, std::string(clip->name), clip->stereo, clip->rate);
  return buffers;
}

void OpenAlAudio::keep(Buffers& buffers, const std::string& name,
                       const std::vector<std::int16_t>& stereo, int rate) {
  if (stereo.empty()) return;
  ALuint id = 0;
  alGenBuffers(1, &id);
  alBufferData(id, AL_FORMAT_STEREO16, stereo.data(),
               static_cast<ALsizei>(stereo.size() * sizeof(std::int16_t)), rate);
  buffers[name] = id;
}

void OpenAlAudio::makePiece() {
  if (auto clip = bankHere_->makePiece())
    keep(buffers_, std::string(clip->name), clip->stereo, clip->rate);
}

bool OpenAlAudio::makeClipsFor(double seconds) {
  if (!bankHere_)
    return !making_.valid() ||
           making_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!bankHere_->made() && std::chrono::steady_clock::now() < until) makePiece();
  return bankHere_->made();
}

ALuint OpenAlAudio::buffer(std::string_view name) {
  if (making_.valid()) buffers_.merge(making_.get());
  while (bankHere_ && !bankHere_->made() && buffers_.find(name) == buffers_.end()) makePiece();
  if (auto it = buffers_.find(name); it != buffers_.end()) return it->second;
  buffers_[std::string(name)] = 0;  // remembered as missing, so the message comes once
  std::cerr << "blocktoe: no sound named '" << name << "'\n";
  return 0;
}

bool OpenAlAudio::busy(const Slot& slot) const {
  if (slot.voice == 0) return false;
  if (slot.held) return true;
  ALint state = AL_STOPPED;
  alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING || state == AL_PAUSED;
}

OpenAlAudio::Slot* OpenAlAudio::freeOrOldestOneShot() {
  Slot* oldest = nullptr;
  for (Slot& slot : slots_) {
    if (!busy(slot)) return &slot;
    if (!slot.loop && (!oldest || slot.startedAt < oldest->startedAt)) oldest = &slot;
  }
  return oldest;
}

OpenAlAudio::Slot* OpenAlAudio::slotOf(VoiceId voice) {
  auto it = std::find_if(slots_.begin(), slots_.end(),
                         [voice](const Slot& slot) { return slot.voice == voice; });
  return it == slots_.end() ? nullptr : &*it;
}

const OpenAlAudio::Slot* OpenAlAudio::slotOf(VoiceId voice) const {
  return const_cast<OpenAlAudio*>(this)->slotOf(voice);
}

VoiceId OpenAlAudio::play(std::string_view clip, float volume, bool loop) {
  const VoiceId id = next_++;
  const ALuint clipBuffer = buffer(clip);
  if (!clipBuffer) return id;
  Slot* slot = freeOrOldestOneShot();
  if (!slot) return id;  // every source carries a loop: this sound is dropped
  alSourceStop(slot->source);
  alSourcei(slot->source, AL_BUFFER, static_cast<ALint>(clipBuffer));
  alSourcei(slot->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(slot->source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
  *slot = {slot->source, id, ++starts_, loop, paused_};
  if (!paused_) alSourcePlay(slot->source);
  return id;
}

void OpenAlAudio::stop(VoiceId voice) {
  Slot* slot = voice ? slotOf(voice) : nullptr;
  if (!slot) return;
  alSourceStop(slot->source);
  *slot = {slot->source};
}

bool OpenAlAudio::playing(VoiceId voice) const {
  const Slot* slot = voice ? slotOf(voice) : nullptr;
  return slot && busy(*slot);
}

void OpenAlAudio::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  for (Slot& slot : slots_) {
    if (!busy(slot)) continue;
    if (paused) {
      alSourcePause(slot.source);
    } else {
      alSourcePlay(slot.source);
      slot.held = false;
    }
  }
}

}  // namespace bt
