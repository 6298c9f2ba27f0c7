// The SDL2_mixer backend on SDL's dummy driver, with tiny mp3/m4a fixtures made by the ffmpeg command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "stage/audio/Audio.h"
#include "stage/audio/AudioFileDecoder.h"
#include "stage/audio/DeviceAudio.h"

namespace {

namespace fs = std::filesystem;

// Fixture for tests of a real DeviceAudio. The sound files are made once for the whole suite and
// shared by its tests, which only read them; the tests open devices of their own.
class DeviceAudioTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id in the path keeps test programs running side by side apart. The static
    // pointer is created here and deleted in TearDownTestSuite, after the last test has used
    // fixture().
    dir_ = new fs::path(fs::temp_directory_path() / ("zumiko-audio-" + std::to_string(::getpid())));
    fs::create_directories(*dir_);
    for (const char* ext : {"mp3", "m4a"}) {
      const std::string out = (*dir_ / (std::string("tone.") + ext)).string();
      const std::string cmd =
          "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i "
          "sine=frequency=440:duration=0.15:sample_rate=44100 " +
          out;
      ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
  }
  static void TearDownTestSuite() {
    fs::remove_all(*dir_);
    delete dir_;
  }
  static std::string fixture(const std::string& ext) { return (*dir_ / ("tone." + ext)).string(); }

  // Waits (bounded) until the effect stops on its own.
  static bool finishes(const stage::DeviceAudio& audio, unsigned id) {
    // 500 waits of 10 ms give a limit of about 5 s, far more than the 0.15 s tone needs; running
    // into it returns false instead of hanging the test.
    for (int i = 0; i < 500 && audio.effectPlaying(id); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !audio.effectPlaying(id);
  }

  static fs::path* dir_;
};
fs::path* DeviceAudioTest::dir_ = nullptr;

TEST_F(DeviceAudioTest, FallsBackToTheDummyDriverWhenTheDeviceDoesNotOpen) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied, because setenv may make the pointer from getenv invalid. The pointer itself is later
  // just compared with null.
  const std::string saved = before != nullptr ? before : "";
  ::setenv("SDL_AUDIODRIVER", "no-such-sound-card", 1);
  {
    // The inner block closes this device before the variable is put back.
    stage::DeviceAudio audio;
    EXPECT_TRUE(audio.opened());
    EXPECT_EQ(audio.driver(), "dummy");
    EXPECT_TRUE(audio.playEffect(1, fixture("mp3"), false));
  }
  // A variable that was not set is removed again: an empty value is not the same as none.
  if (before != nullptr)
    ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    ::unsetenv("SDL_AUDIODRIVER");
}

TEST_F(DeviceAudioTest, Mp3AndM4aEffectsPlayLoopAndStopById) {
  for (const char* ext : {"mp3", "m4a"}) {
    SCOPED_TRACE(ext);
    stage::DeviceAudio audio;
    ASSERT_TRUE(audio.opened());
    const std::string file = fixture(ext);
    // The loop gets id 1 and the one-shot id 2, both from the same file, so the test shows that
    // stopping goes by id and not by file.
    ASSERT_TRUE(audio.playEffect(1, file, true));
    ASSERT_TRUE(audio.playEffect(2, file, false));
    EXPECT_TRUE(audio.effectPlaying(1));
    // The one-shot started after the loop and ends on its own; the loop, just as long, is still going.
    EXPECT_TRUE(finishes(audio, 2));
    EXPECT_TRUE(audio.effectPlaying(1));
    audio.stopEffect(2);   // already finished: nothing happens
    audio.stopEffect(99);  // never played
    EXPECT_TRUE(audio.effectPlaying(1));
    audio.stopEffect(1);
    EXPECT_FALSE(audio.effectPlaying(1));
    // The mixer opens mp3 itself; m4a goes through libav.
    EXPECT_EQ(audio.decodedWithLibav(file), std::string(ext) == "m4a");
    EXPECT_FALSE(audio.playEffect(3, fixture("wav"), false));  // missing file
  }
}

TEST_F(DeviceAudioTest, VolumesApplyToPlayingAndLaterSounds) {
  stage::DeviceAudio audio;
  ASSERT_TRUE(audio.opened());
  ASSERT_TRUE(audio.playEffect(1, fixture("mp3"), true));
  audio.setEffectsVolume(0.5f);
  // The mixer counts volume from 0 to 128: 0.5 * 128 = 64 for the loop already playing, and the
  // effect started next gets the same. 2.0 counts as 1.0, hence 128.
  EXPECT_EQ(audio.effectVolume(1), 64);
  ASSERT_TRUE(audio.playEffect(2, fixture("m4a"), true));
  EXPECT_EQ(audio.effectVolume(2), 64);
  audio.setEffectsVolume(2.0f);  // clamped
  EXPECT_EQ(audio.effectVolume(1), 128);
  audio.stopAllEffects();
  EXPECT_FALSE(audio.effectPlaying(1));
  EXPECT_FALSE(audio.effectPlaying(2));

  for (const char* ext : {"mp3", "m4a"}) {
    SCOPED_TRACE(ext);
    audio.setMusicVolume(0.25f);
    audio.playMusic(fixture(ext), true);
    EXPECT_TRUE(audio.musicPlaying());
    // 0.25 * 128 = 32, set before the music starts and still in force once it plays.
    EXPECT_EQ(audio.musicVolume(), 32);
    audio.pauseMusic();
    EXPECT_FALSE(audio.musicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.musicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.musicPlaying());
  }
}

TEST_F(DeviceAudioTest, LibavDecodesTheWholeToneAtTheMixerRate) {
  for (int channels : {1, 2}) {
    SCOPED_TRACE(channels);
    std::vector<std::uint8_t> pcm;
    std::string error;
    ASSERT_TRUE(stage::AudioFileDecoder::decodeS16(fixture("m4a"), 22050, channels, pcm, error)) << error;
    // A frame holds one 16-bit sample per channel, so 2 bytes for mono and 4 for stereo.
    const std::size_t frames = pcm.size() / static_cast<std::size_t>(2 * channels);
    EXPECT_GE(frames, 3307u);  // 0.15 s at 22050 Hz, plus the encoder's padding
    EXPECT_LE(frames, 4500u);
    int peak = 0;
    // Two bytes make a sample, low byte first: 0x00 0x10 is 0x1000 = 4096, which is about the peak
    // of a sine at 1/8 of 32768.
    for (std::size_t i = 0; i + 1 < pcm.size(); i += 2)
      peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(pcm[i] | (pcm[i + 1] << 8)))));
    EXPECT_GT(peak, 2000);  // the generator's sine is at 1/8 of full scale: not silence
  }
  std::vector<std::uint8_t> pcm;
  std::string error;
  EXPECT_FALSE(stage::AudioFileDecoder::decodeS16(fixture("flac"), 44100, 2, pcm, error));
  EXPECT_NE(error.find("tone.flac"), std::string::npos);
}

TEST_F(DeviceAudioTest, FacadeIdsReachTheMixer) {
  auto device = std::make_shared<stage::DeviceAudio>();
  auto& audio = stage::Audio::shared();
  // The facade is shared by the whole process; reset before and after keeps state from passing
  // between tests.
  audio.reset();
  audio.setBackend(device);
  const unsigned loop = audio.playEffect(fixture("m4a"), true);
  // No ogg file was made, so this play fails but still gets an id of its own.
  const unsigned missing = audio.playEffect(fixture("ogg"), true);
  EXPECT_TRUE(device->effectPlaying(loop));
  EXPECT_NE(missing, loop);
  audio.stopEffect(missing);  // a dead id stops nothing
  EXPECT_TRUE(device->effectPlaying(loop));
  audio.stopEffect(loop);
  EXPECT_FALSE(device->effectPlaying(loop));
  audio.reset();
}

}  // namespace
