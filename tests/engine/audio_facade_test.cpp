/*
 * Tests the Audio facade without a sound device. The shared Audio resolves names to paths in a
 * scratch directory, hands out effect ids and passes calls to a RecordingAudio backend, whose
 * record of calls, loops and volumes the tests read back. The fixture resets the facade before and
 * after a test, so ids start from 1 again. A missing file costs an id and a log line, but starts
 * no loop.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "stage/audio/Audio.h"
#include "stage/audio/RecordingAudio.h"
#include "stage/base/Log.h"

namespace {

using stage::Audio;
using stage::AudioOp;

// Sound files in a scratch directory; the facade resolves names there.
class AudioFacade : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("zumiko-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    // One byte is enough: the recording backend plays nothing, so the files just need to exist.
    for (const char* name : {"Having A Shower.mp3", "dryer.mp3", "main_BG.mp3"}) std::ofstream(dir_ / name) << "x";
    audio().reset();
    // The resolver captures this, so TearDown clears it before the fixture is destroyed.
    audio().setPathResolver([this](const std::string& f) { return (dir_ / f).string(); });
    // Lines logged by earlier tests would spoil the exact count of one in the missing-sound test.
    stage::clearLoggedLines();
  }
  void TearDown() override {
    audio().setPathResolver(nullptr);
    audio().reset();
    std::filesystem::remove_all(dir_);
  }
  static Audio& audio() { return Audio::shared(); }
  // Valid only while the backend is a recorder, as it is after reset.
  static stage::RecordingAudio& rec() { return *audio().recorder(); }

  std::filesystem::path dir_;
};

TEST_F(AudioFacade, EffectIdsCountFromOneAndAreNeverReused) {
  const unsigned a = audio().playEffect("dryer.mp3");
  const unsigned b = audio().playEffect("Having A Shower.mp3", true);
  // Stopping b must not free its number: the same file started again gets 3, not 2.
  audio().stopEffect(b);
  const unsigned c = audio().playEffect("Having A Shower.mp3", true);
  const unsigned d = audio().playEffect("no such sound.mp3");
  EXPECT_EQ(a, 1u);
  EXPECT_EQ(b, 2u);
  EXPECT_EQ(c, 3u);
  EXPECT_EQ(d, 4u);  // a missing file still consumes an id
}

TEST_F(AudioFacade, StopByIdStopsOnlyThatLoopAndStaleIdsDoNothing) {
  const unsigned shower = audio().playEffect("Having A Shower.mp3", true);
  const unsigned dryer = audio().playEffect("dryer.mp3", true);
  const unsigned once = audio().playEffect("dryer.mp3");
  EXPECT_FALSE(rec().isLooping(once));  // an effect played once is not kept as playing

  audio().stopEffect(shower);
  EXPECT_FALSE(rec().isLooping(shower));
  EXPECT_TRUE(rec().isLooping(dryer));

  // This loop is already gone; the dryer loop must survive both calls.
  audio().stopEffect(shower);  // stale
  audio().stopEffect(999);     // never handed out
  EXPECT_TRUE(rec().isLooping(dryer));
  EXPECT_EQ(rec().loopingFiles(), std::vector<std::string>{"dryer.mp3"});

  audio().stopAllEffects();
  EXPECT_TRUE(rec().loopingFiles().empty());
}

TEST_F(AudioFacade, MissingSoundLogsAndItsIdStopsNothing) {
  const unsigned live = audio().playEffect("dryer.mp3", true);
  const unsigned dead = audio().playEffect("Scissor.m4a", true);
  EXPECT_FALSE(rec().isLooping(dead));
  const auto lines = stage::loggedLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Scissor.m4a"), std::string::npos);

  audio().stopEffect(dead);
  EXPECT_TRUE(rec().isLooping(live));
  // The failed play reaches the backend too, marked as not opened.
  const auto plays = rec().callsOf(AudioOp::PlayEffect);
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_TRUE(plays[0].opened);
  EXPECT_FALSE(plays[1].opened);
}

TEST_F(AudioFacade, VolumesAreClampedAndReachTheBackend) {
  struct Case {
    float set, expect;
  };
  // Volumes run from 0 to 1: 1.5 becomes 1 and -1 becomes 0, both in the facade and in what the
  // backend receives.
  for (const Case c : {Case{0.2f, 0.2f}, Case{0.0f, 0.0f}, Case{1.5f, 1.0f}, Case{-1.0f, 0.0f}}) {
    audio().setBackgroundMusicVolume(c.set);
    audio().setEffectsVolume(c.set);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), c.expect) << c.set;
    EXPECT_FLOAT_EQ(rec().musicVolume(), c.expect) << c.set;
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), c.expect) << c.set;
    EXPECT_FLOAT_EQ(rec().effectsVolume(), c.expect) << c.set;
  }
}

TEST_F(AudioFacade, MusicStateFollowsPlayPauseResumeStop) {
  audio().playBackgroundMusic("main_BG.mp3", true);
  EXPECT_EQ(rec().musicFile(), "main_BG.mp3");
  EXPECT_TRUE(rec().musicPlaying());
  EXPECT_TRUE(rec().musicLooping());
  audio().pauseBackgroundMusic();
  EXPECT_FALSE(rec().musicPlaying());
  audio().resumeBackgroundMusic();
  EXPECT_TRUE(rec().musicPlaying());
  audio().stopBackgroundMusic();
  EXPECT_FALSE(rec().musicPlaying());
  EXPECT_EQ(rec().musicFile(), "");

  // Each facade call must reach the backend once and in order; a repeated or extra call would
  // lengthen the list.
  std::vector<AudioOp> ops;
  for (const auto& c : rec().calls()) ops.push_back(c.op);
  EXPECT_EQ(ops,
            (std::vector<AudioOp>{AudioOp::PlayMusic, AudioOp::PauseMusic, AudioOp::ResumeMusic, AudioOp::StopMusic}));
}

TEST_F(AudioFacade, NewBackendGetsTheCurrentVolumes) {
  audio().setEffectsVolume(0.0f);
  audio().setBackgroundMusicVolume(0.5f);
  auto fresh = std::make_shared<stage::RecordingAudio>();
  audio().setBackend(fresh);
  EXPECT_FLOAT_EQ(fresh->effectsVolume(), 0.0f);
  EXPECT_FLOAT_EQ(fresh->musicVolume(), 0.5f);
  // The volumes arrive without showing up as calls, and the change of backend starts no sound.
  EXPECT_TRUE(fresh->calls().empty());
}

}  // namespace
