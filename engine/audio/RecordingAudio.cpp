/*
 * Logs each backend call and updates a small model of what would be playing, which the query
 * methods read. Only a check for the file on disk decides whether a play call counts as opened.
 * One mutex guards the log and the model, and each public method holds it for its whole body, so a
 * call and its effect on the state appear together.
 */
#include "stage/audio/RecordingAudio.h"

#include <filesystem>

namespace stage {
namespace {

// "sounds/a/b.mp3" gives "b.mp3"; a path without a slash is returned whole.
std::string fileName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A directory does not count as a file, and the error code overload reports failures as false
// instead of throwing.
bool exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

// Must be called with `mutex_` held. It takes no lock itself, because locking a std::mutex twice
// on one thread is not allowed.
void RecordingAudio::record(AudioCall call) { calls_.push_back(std::move(call)); }

void RecordingAudio::playMusic(const std::string& path, bool loop) {
  std::lock_guard lock(mutex_);
  const bool opened = exists(path);
  record({AudioOp::PlayMusic, fileName(path), 0, loop, 0.0f, opened});
  // A missing file leaves no music, even if some was playing before; the device backend also stops
  // the old track first. An empty name means "no music" to the queries below.
  musicFile_ = opened ? fileName(path) : "";
  musicLoop_ = loop;
  musicPaused_ = false;
}

void RecordingAudio::stopMusic() {
  std::lock_guard lock(mutex_);
  record({AudioOp::StopMusic, "", 0, false, 0.0f, true});
  musicFile_.clear();
  musicPaused_ = false;
}

void RecordingAudio::pauseMusic() {
  std::lock_guard lock(mutex_);
  record({AudioOp::PauseMusic, "", 0, false, 0.0f, true});
  // Set even when no music is loaded; musicPlaying() stays false then, and the next playMusic()
  // clears the flag.
  musicPaused_ = true;
}

void RecordingAudio::resumeMusic() {
  std::lock_guard lock(mutex_);
  record({AudioOp::ResumeMusic, "", 0, false, 0.0f, true});
  musicPaused_ = false;
}

void RecordingAudio::setMusicVolume(float volume) {
  std::lock_guard lock(mutex_);
  record({AudioOp::MusicVolume, "", 0, false, volume, true});
  // Kept as given, without the clamping the device backend applies.
  musicVolume_ = volume;
}

bool RecordingAudio::playEffect(unsigned id, const std::string& path, bool loop) {
  std::lock_guard lock(mutex_);
  const bool opened = exists(path);
  record({AudioOp::PlayEffect, fileName(path), id, loop, 0.0f, opened});
  // Only loops are tracked, since nothing here tells when a one-shot effect ends. A looped effect
  // with id 7 stays listed until stopEffect(7) or stopAllEffects().
  if (opened && loop) loops_[id] = fileName(path);
  return opened;
}

void RecordingAudio::stopEffect(unsigned id) {
  std::lock_guard lock(mutex_);
  record({AudioOp::StopEffect, "", id, false, 0.0f, true});
  // An unknown id is still logged, but erasing it changes nothing.
  loops_.erase(id);
}

void RecordingAudio::stopAllEffects() {
  std::lock_guard lock(mutex_);
  record({AudioOp::StopAllEffects, "", 0, false, 0.0f, true});
  loops_.clear();
}

void RecordingAudio::setEffectsVolume(float volume) {
  std::lock_guard lock(mutex_);
  record({AudioOp::EffectsVolume, "", 0, false, volume, true});
  effectsVolume_ = volume;
}

void RecordingAudio::preloadEffect(const std::string& path) {
  std::lock_guard lock(mutex_);
  record({AudioOp::PreloadEffect, fileName(path), 0, false, 0.0f, exists(path)});
}

std::vector<AudioCall> RecordingAudio::calls() const {
  std::lock_guard lock(mutex_);
  // Returns a copy, so the caller can walk it without the lock while new calls are recorded.
  return calls_;
}

void RecordingAudio::clearCalls() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

std::vector<AudioCall> RecordingAudio::callsOf(AudioOp op) const {
  std::lock_guard lock(mutex_);
  std::vector<AudioCall> out;
  for (const auto& c : calls_)
    if (c.op == op) out.push_back(c);
  return out;
}

std::string RecordingAudio::musicFile() const {
  std::lock_guard lock(mutex_);
  return musicFile_;
}

bool RecordingAudio::musicPlaying() const {
  std::lock_guard lock(mutex_);
  return !musicFile_.empty() && !musicPaused_;
}

bool RecordingAudio::musicLooping() const {
  std::lock_guard lock(mutex_);
  // Stays true while looped music is paused, unlike musicPlaying().
  return !musicFile_.empty() && musicLoop_;
}

float RecordingAudio::musicVolume() const {
  std::lock_guard lock(mutex_);
  return musicVolume_;
}

float RecordingAudio::effectsVolume() const {
  std::lock_guard lock(mutex_);
  return effectsVolume_;
}

bool RecordingAudio::isLooping(unsigned id) const {
  std::lock_guard lock(mutex_);
  return loops_.count(id) != 0;
}

std::vector<std::string> RecordingAudio::loopingFiles() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  // The map gives ascending ids; a file looping under two ids is listed twice.
  for (const auto& [id, file] : loops_) out.push_back(file);
  return out;
}

}  // namespace stage
