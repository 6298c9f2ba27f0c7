#pragma once
// What the audio facade (stage::Audio) asks of a backend. Two backends: the recording one (tests:
// keeps the ordered calls, volumes and playing loops) and the device one (SDL2_mixer, libav for what
// the mixer cannot open). The facade owns effect ids (from 1, never reused) and hands them down.
#include <string>

namespace stage {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void playMusic(const std::string& path, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void setMusicVolume(float volume) = 0;  // 0..1
  // Returns false when the file cannot be opened (the facade logs and hands out a dead id).
  virtual bool playEffect(unsigned id, const std::string& path, bool loop) = 0;
  virtual void stopEffect(unsigned id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void setEffectsVolume(float volume) = 0;  // applies to playing and future effects
  virtual void preloadEffect(const std::string& path) = 0;
};

}  // namespace stage
