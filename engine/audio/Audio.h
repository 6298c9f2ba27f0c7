#pragma once
// The audio facade every scene talks to: one background music track and any number of effects.
// Effect ids count up from 1 and are never reused, so a scene may keep the id of a looping effect and
// stop it later; stopping an unknown or stale id does nothing. One effects volume applies to every
// playing and every future effect. A sound file that cannot be found or opened is logged and still
// gets an id, one that stops nothing.
//
// The facade forwards to a pluggable AudioBackend: the recording one by default (tests, headless host),
// the SDL2_mixer one on the desktop.
//
//   auto& audio = stage::Audio::shared();
//   audio.playBackgroundMusic("main_BG.mp3", true);
//   unsigned shower = audio.playEffect("Having A Shower.mp3", true);
//   audio.stopEffect(shower);
#include <functional>
#include <memory>
#include <string>

#include "stage/audio/AudioBackend.h"

namespace stage {

class RecordingAudio;

class Audio {
 public:
  static Audio& shared();

  // Null puts a fresh recording backend in place.
  void setBackend(std::shared_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  // The recording backend when it is the current one, else null (tests read it).
  RecordingAudio* recorder();
  // Maps a sound's file name to the path the backend opens; null: the asset search path (FileUtils).
  void setPathResolver(std::function<std::string(const std::string&)> resolver);

  void playBackgroundMusic(const std::string& file, bool loop = false);
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  void setBackgroundMusicVolume(float volume);
  float getBackgroundMusicVolume() const { return musicVolume_; }

  unsigned playEffect(const std::string& file, bool loop = false);
  void stopEffect(unsigned id);
  void stopAllEffects();
  void setEffectsVolume(float volume);
  float getEffectsVolume() const { return effectsVolume_; }
  void preloadEffect(const std::string& file);

  // Back to a fresh recording backend, full volumes and ids from 1 (between tests: a ProcessReset hook).
  void reset();

 private:
  Audio();
  std::string resolve(const std::string& file) const;

  std::shared_ptr<AudioBackend> backend_;
  std::function<std::string(const std::string&)> resolver_;
  unsigned nextId_ = 1;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
};

}  // namespace stage
