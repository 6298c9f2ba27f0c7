/*
 * Front for music and effects: it resolves file names, clamps and remembers the volumes, numbers
 * the effects and forwards the calls to one replaceable backend. A recorder serves as backend at
 * first, after reset() and whenever a null one is set, so the forwarding calls need no null check.
 */
#include "stage/audio/Audio.h"

#include <algorithm>

#include "stage/audio/RecordingAudio.h"
#include "stage/base/Log.h"
#include "stage/base/ProcessReset.h"
#include "stage/platform/FileUtils.h"

namespace stage {
namespace {

// A volume of 1.5 becomes 1 and -0.2 becomes 0.
float clampVolume(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

Audio& Audio::shared() {
  static Audio* audio = [] {
    // Runs once, on first use, so the reset hook is added a single time; the object itself is
    // never deleted.
    ProcessReset::add([] { shared().reset(); });
    return new Audio;
  }();
  return *audio;
}

Audio::Audio() : backend_(std::make_shared<RecordingAudio>()) {}

void Audio::setBackend(std::shared_ptr<AudioBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_shared<RecordingAudio>();
  // The volumes are kept here so that a new backend takes over the current levels.
  backend_->setMusicVolume(musicVolume_);
  backend_->setEffectsVolume(effectsVolume_);
  // Must follow the volume calls, so that they leave no entries; a recorder passed in by the
  // caller is emptied too.
  if (auto* rec = recorder()) rec->clearCalls();  // a new recorder starts with an empty list
}

RecordingAudio* Audio::recorder() { return dynamic_cast<RecordingAudio*>(backend_.get()); }

void Audio::setPathResolver(std::function<std::string(const std::string&)> resolver) {
  resolver_ = std::move(resolver);
}

std::string Audio::resolve(const std::string& file) const {
  // A resolver replaces the file lookup entirely; setting an empty function brings the lookup
  // back.
  return resolver_ ? resolver_(file) : FileUtils::instance().fullPathForFilename(file);
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
  const std::string path = resolve(file);
  backend_->playMusic(path, loop);
}

void Audio::stopBackgroundMusic() { backend_->stopMusic(); }
void Audio::pauseBackgroundMusic() { backend_->pauseMusic(); }
void Audio::resumeBackgroundMusic() { backend_->resumeMusic(); }

void Audio::setBackgroundMusicVolume(float volume) {
  musicVolume_ = clampVolume(volume);
  backend_->setMusicVolume(musicVolume_);
}

unsigned Audio::playEffect(const std::string& file, bool loop) {
  // The id is used up and returned even when the backend refuses the sound, so having an id does
  // not mean that it plays.
  const unsigned id = nextId_++;
  if (!backend_->playEffect(id, resolve(file), loop)) log("Audio: cannot play sound \"%s\"", file.c_str());
  return id;
}

void Audio::stopEffect(unsigned id) { backend_->stopEffect(id); }
void Audio::stopAllEffects() { backend_->stopAllEffects(); }

void Audio::setEffectsVolume(float volume) {
  effectsVolume_ = clampVolume(volume);
  backend_->setEffectsVolume(effectsVolume_);
}

void Audio::preloadEffect(const std::string& file) { backend_->preloadEffect(resolve(file)); }

void Audio::reset() {
  // Numbering starts over, so an id kept from before the reset can match a new effect.
  nextId_ = 1;
  musicVolume_ = 1.0f;
  effectsVolume_ = 1.0f;
  backend_ = std::make_shared<RecordingAudio>();
}

}  // namespace stage
