/*
 * Plays sounds through SDL2_mixer, with two routes for music: the mixer's music player, or channel
 * 0 for a file that had to be decoded to PCM. Effects use channels 1 to 32, and a table of effect
 * ids per channel links the facade's ids to them. Sounds are loaded on first use and stay cached
 * until destruction. The mixer's finish callback frees table entries, possibly from the audio
 * thread, so these are atomic. Without an opened device the methods make no mixer calls.
 */
#include "stage/audio/DeviceAudio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "stage/audio/AudioFileDecoder.h"
#include "stage/base/Log.h"

namespace stage {
namespace {

// The mixer's callback carries no user pointer, so it finds the backend through this one.
std::atomic<DeviceAudio*> current{nullptr};

// Maps 0..1 to the mixer's 0..128, clamping first: 0.5 gives 64, 0.3 gives 38 and 2.0 gives 128.
int level(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

DeviceAudio::DeviceAudio() {
  opened_ = open();
  current = this;
  if (opened_) Mix_ChannelFinished(&DeviceAudio::channelFinished);
}

DeviceAudio::~DeviceAudio() {
  if (opened_) {
    // The callback goes first so that halting does not call back into an object being destroyed.
    // Playback stops before chunks are freed, and decoded samples outlive their chunks because
    // `sounds_` is destroyed after this body.
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_ != nullptr) Mix_FreeMusic(music_);
    for (auto& [path, sound] : sounds_)
      if (sound.chunk != nullptr) Mix_FreeChunk(sound.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  DeviceAudio* self = this;
  // Clears the pointer only if it still names this object; another instance may have replaced it.
  current.compare_exchange_strong(self, nullptr);
}

bool DeviceAudio::open() {
  Mix_Init(MIX_INIT_MP3);
  auto tryOpen = [this]() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(rate_, AUDIO_S16SYS, channels_, 1024, nullptr, 0) == 0) return true;
    // Undoes the init above, so that the second attempt starts the audio subsystem again and picks
    // up the driver hint.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  };
  bool ok = tryOpen();
  if (!ok) {
    log("audio: no device opens (%s); using the dummy driver", SDL_GetError());
    // Override: an SDL_AUDIODRIVER naming a driver that does not open must not win over the fallback.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ok = tryOpen();
  }
  if (!ok) {
    log("audio: no audio at all (%s); sounds are silent", SDL_GetError());
    return false;
  }
  Uint16 format = 0;
  // Reads back what the mixer really runs at. Raw PCM is played without conversion, so decodeS16
  // must be given exactly this rate and channel count.
  Mix_QuerySpec(&rate_, &format, &channels_);
  Mix_AllocateChannels(kEffectChannels + 1);
  Mix_ReserveChannels(1);  // kMusicChannel: only decoded music plays there
  return true;
}

std::string DeviceAudio::driver() const {
  const char* name = opened_ ? SDL_GetCurrentAudioDriver() : nullptr;
  return name != nullptr ? name : "";
}

void DeviceAudio::channelFinished(int channel) {
  DeviceAudio* self = current.load();
  if (self != nullptr && channel > kMusicChannel && channel <= kEffectChannels) self->idOn(channel) = 0;
}

// Returns the cached sound, or null if the file is missing or cannot be decoded. Failures are not
// cached, so a later call tries again. The pointer stays valid because map nodes do not move and
// nothing is erased from `sounds_`.
const DeviceAudio::Sound* DeviceAudio::load(const std::string& path) {
  auto found = sounds_.find(path);
  if (found != sounds_.end()) return &found->second;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
  Sound sound;
  sound.chunk = Mix_LoadWAV(path.c_str());
  if (sound.chunk == nullptr) {
    std::string error;
    if (!AudioFileDecoder::decodeS16(path, rate_, channels_, sound.pcm, error)) {
      log("audio: cannot decode %s: %s", path.c_str(), error.c_str());
      return nullptr;
    }
    // The chunk refers to these samples without copying them; moving `sound` into the map moves
    // the vector's buffer along unchanged.
    sound.chunk = Mix_QuickLoad_RAW(sound.pcm.data(), static_cast<Uint32>(sound.pcm.size()));
    if (sound.chunk == nullptr) return nullptr;
  }
  // The map node keeps `pcm` where it is: the chunk points into it.
  auto [it, inserted] = sounds_.emplace(path, std::move(sound));
  return &it->second;
}

void DeviceAudio::playMusic(const std::string& path, bool loop) {
  // Clears both routes first, so at most one of `music_` and `musicOnChannel_` is in use
  // afterwards.
  stopMusic();
  if (!opened_) return;
  music_ = Mix_LoadMUS(path.c_str());
  if (music_ != nullptr) {
    Mix_VolumeMusic(musicVolume_);
    if (Mix_PlayMusic(music_, loop ? -1 : 0) != 0) log("audio: cannot play %s: %s", path.c_str(), Mix_GetError());
    return;
  }
  const Sound* sound = load(path);
  if (sound == nullptr) {
    log("audio: cannot open music %s", path.c_str());
    return;
  }
  Mix_Volume(kMusicChannel, musicVolume_);
  musicOnChannel_ = Mix_PlayChannel(kMusicChannel, sound->chunk, loop ? -1 : 0) == kMusicChannel;
}

void DeviceAudio::stopMusic() {
  musicPaused_ = false;
  if (!opened_) return;
  if (musicOnChannel_) Mix_HaltChannel(kMusicChannel);
  musicOnChannel_ = false;
  if (music_ != nullptr) {
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
  }
}

void DeviceAudio::pauseMusic() {
  if (!opened_) return;
  musicPaused_ = true;
  if (musicOnChannel_) Mix_Pause(kMusicChannel);
  if (music_ != nullptr) Mix_PauseMusic();
}

void DeviceAudio::resumeMusic() {
  if (!opened_) return;
  musicPaused_ = false;
  if (musicOnChannel_) Mix_Resume(kMusicChannel);
  if (music_ != nullptr) Mix_ResumeMusic();
}

void DeviceAudio::setMusicVolume(float volume) {
  musicVolume_ = level(volume);
  if (!opened_) return;
  // Both routes get the volume, whichever is in use.
  Mix_VolumeMusic(musicVolume_);
  Mix_Volume(kMusicChannel, musicVolume_);
}

bool DeviceAudio::musicPlaying() const {
  // The mixer counts paused sounds as playing, so the pause is tracked here.
  if (!opened_ || musicPaused_) return false;
  if (musicOnChannel_) return Mix_Playing(kMusicChannel) != 0;
  return music_ != nullptr && Mix_PlayingMusic() != 0;
}

int DeviceAudio::musicVolume() const { return opened_ ? Mix_VolumeMusic(-1) : musicVolume_; }

bool DeviceAudio::playEffect(unsigned id, const std::string& path, bool loop) {
  // Without a device, the result still tells the facade whether the file exists.
  if (!opened_) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
  }
  const Sound* sound = load(path);
  if (sound == nullptr) return false;
  // -1 picks a free channel outside the reserved one; a loop count of -1 repeats without end and 0
  // plays once.
  const int channel = Mix_PlayChannel(-1, sound->chunk, loop ? -1 : 0);
  if (channel < 0) {
    log("audio: no free channel for %s", path.c_str());
    return true;  // the file is fine; the sound is just not heard
  }
  Mix_Volume(channel, effectsVolume_);
  idOn(channel) = id;
  return true;
}

int DeviceAudio::channelOf(unsigned id) const {
  // 0 marks a free channel, so looking it up would match an idle one.
  if (id == 0) return -1;
  for (int ch = kMusicChannel + 1; ch <= kEffectChannels; ++ch)
    if (idOn(ch).load() == id) return ch;
  return -1;
}

void DeviceAudio::stopEffect(unsigned id) {
  const int channel = opened_ ? channelOf(id) : -1;
  if (channel < 0) return;  // unknown, stale or already finished: nothing to stop
  idOn(channel) = 0;
  Mix_HaltChannel(channel);
}

void DeviceAudio::stopAllEffects() {
  if (!opened_) return;
  // Halting channel by channel spares channel 0, where decoded music may be playing;
  // Mix_HaltChannel(-1) would stop that too.
  for (int ch = kMusicChannel + 1; ch <= kEffectChannels; ++ch) {
    idOn(ch) = 0;
    Mix_HaltChannel(ch);
  }
}

void DeviceAudio::setEffectsVolume(float volume) {
  effectsVolume_ = level(volume);
  if (!opened_) return;
  for (int ch = kMusicChannel + 1; ch <= kEffectChannels; ++ch) Mix_Volume(ch, effectsVolume_);
}

void DeviceAudio::preloadEffect(const std::string& path) {
  if (opened_ && load(path) == nullptr) log("audio: cannot preload %s", path.c_str());
}

bool DeviceAudio::effectPlaying(unsigned id) const {
  const int channel = opened_ ? channelOf(id) : -1;
  return channel >= 0 && Mix_Playing(channel) != 0;
}

int DeviceAudio::effectVolume(unsigned id) const {
  const int channel = opened_ ? channelOf(id) : -1;
  return channel >= 0 ? Mix_Volume(channel, -1) : -1;
}

// Only the libav route fills `pcm`, so non-empty samples identify it; a file not loaded yet gives
// false.
bool DeviceAudio::decodedWithLibav(const std::string& path) const {
  auto found = sounds_.find(path);
  return found != sounds_.end() && !found->second.pcm.empty();
}

}  // namespace stage
