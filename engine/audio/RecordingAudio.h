#pragma once
// The audio backend of tests and of the headless host: plays nothing, keeps every call in order, the
// current volumes, the music state and which looped effects are playing. A file is "missing" when it
// does not exist on disk, like the device backend would find.
//
//   auto* rec = stage::Audio::shared().recorder();
//   EXPECT_TRUE(rec->isLooping(showerId));
//   EXPECT_EQ(rec->calls().back().op, stage::AudioOp::StopEffect);
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "stage/audio/AudioBackend.h"

namespace stage {

enum class AudioOp {
  PlayMusic,
  StopMusic,
  PauseMusic,
  ResumeMusic,
  MusicVolume,
  PlayEffect,
  StopEffect,
  StopAllEffects,
  EffectsVolume,
  PreloadEffect,
};

struct AudioCall {
  AudioOp op;
  std::string file;  // the file name without its directory ("" where none)
  unsigned id = 0;   // effect id (PlayEffect, StopEffect)
  bool loop = false;
  float volume = 0.0f;  // MusicVolume, EffectsVolume
  bool opened = true;   // PlayMusic, PlayEffect: false when the file was missing
};

class RecordingAudio : public AudioBackend {
 public:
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

  std::vector<AudioCall> calls() const;
  void clearCalls();
  // Calls of one kind, in order.
  std::vector<AudioCall> callsOf(AudioOp op) const;

  std::string musicFile() const;  // "" when no music was started or it was stopped
  bool musicPlaying() const;      // started, not stopped, not paused
  bool musicLooping() const;
  float musicVolume() const;
  float effectsVolume() const;
  bool isLooping(unsigned id) const;              // a looped effect with this id is playing
  std::vector<std::string> loopingFiles() const;  // file names of the playing looped effects, by id

 private:
  void record(AudioCall call);

  mutable std::mutex mutex_;
  std::vector<AudioCall> calls_;
  std::string musicFile_;
  bool musicLoop_ = false;
  bool musicPaused_ = false;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
  std::map<unsigned, std::string> loops_;
};

}  // namespace stage
