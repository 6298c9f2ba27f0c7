#pragma once
// The audio backend that makes sound: SDL2_mixer mixes one music track and up to 32 effect channels;
// what the mixer cannot open itself (m4a/AAC) is decoded once with libav and kept as PCM. Each file is
// loaded once and cached. When no audio device opens (headless, CI) it opens SDL's dummy driver, so the
// game never fails for lack of a sound card.
//
//   stage::Audio::shared().setBackend(std::make_shared<stage::DeviceAudio>());
#include <SDL2/SDL_mixer.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "stage/audio/AudioBackend.h"

namespace stage {

class DeviceAudio : public AudioBackend {
 public:
  static constexpr int kEffectChannels = 32;

  DeviceAudio();
  ~DeviceAudio() override;
  DeviceAudio(const DeviceAudio&) = delete;
  DeviceAudio& operator=(const DeviceAudio&) = delete;

  void playMusic(const std::string& path, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  void setMusicVolume(float volume) override;
  bool playEffect(unsigned id, const std::string& path, bool loop) override;
  void stopEffect(unsigned id) override;
  void stopAllEffects() override;
  void setEffectsVolume(float volume) override;
  void preloadEffect(const std::string& path) override;

  // What is going on in the mixer (tests, the desktop host's log).
  bool opened() const { return opened_; }
  std::string driver() const;
  bool effectPlaying(unsigned id) const;
  int effectVolume(unsigned id) const;  // 0..128 of its channel; -1 when not playing
  bool musicPlaying() const;            // playing and not paused
  int musicVolume() const;              // 0..128
  bool decodedWithLibav(const std::string& path) const;

 private:
  struct Sound {
    Mix_Chunk* chunk = nullptr;
    std::vector<std::uint8_t> pcm;  // the chunk's samples when libav decoded them
  };
  // The channel that plays music the mixer could not open as music (decoded PCM).
  static constexpr int kMusicChannel = 0;

  bool open();
  const Sound* load(const std::string& path);
  int channelOf(unsigned id) const;
  // The effect id on a mixer channel (the mixer numbers channels with int, 0..kEffectChannels).
  std::atomic<unsigned>& idOn(int channel) { return channelIds_[static_cast<std::size_t>(channel)]; }
  const std::atomic<unsigned>& idOn(int channel) const { return channelIds_[static_cast<std::size_t>(channel)]; }
  static void channelFinished(int channel);

  bool opened_ = false;
  int rate_ = 44100;
  int channels_ = 2;
  std::map<std::string, Sound> sounds_;
  Mix_Music* music_ = nullptr;
  bool musicOnChannel_ = false;
  bool musicPaused_ = false;
  int musicVolume_ = MIX_MAX_VOLUME;
  int effectsVolume_ = MIX_MAX_VOLUME;
  // Effect id per channel (0 = free); the mixer's thread clears an entry when its channel finishes.
  std::array<std::atomic<unsigned>, kEffectChannels + 1> channelIds_{};
};

}  // namespace stage
