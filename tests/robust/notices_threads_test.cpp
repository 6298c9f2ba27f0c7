// Notices from the Java side's own threads while the frame loop runs: banner texts and the two
// video-ad notices, thousands of them, racing the frames. The tsan preset builds this to check the
// hand-offs; in every build the end state must be the last notice's.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "AndroidJNI.h"
#include "HelloWorld.h"
#include "RobustTest.h"
#include "stage/platform/MessageBox.h"
#include "stage/platform/UserDefaults.h"

namespace {

TEST_F(RobustTest, BannerAndVideoAdNoticesFromOtherThreadsWhileFramesRun) {
  boot();
  go(&HelloWorld::scene);
  constexpr int kBanners = 2000, kVideoAds = 200;
  std::atomic<int> running{2};
  std::thread banners([&] {
    for (int i = 0; i < kBanners; ++i) zumiko::bannerNotice(std::to_string(i % 150).c_str());
    --running;
  });
  std::thread videoAds([&] {
    for (int i = 0; i < kVideoAds; ++i) i % 2 ? AndroidJNI::isAdColonyAdAvailable() : AndroidJNI::AdColonyVideoShown();
    --running;
  });
  int framesRun = 0;
  while (running > 0 || framesRun < 10) {
    frames(1);
    ++framesRun;
  }
  banners.join();
  videoAds.join();

  // The last notice of each kind wins: a banner of "51" is half height, the last video-ad call said
  // "available", in memory and in the file.
  std::thread last([] { zumiko::bannerNotice("51"); });
  last.join();
  frames(40);
  EXPECT_FLOAT_EQ(layer()->scaleY(), 0.5f);
  EXPECT_TRUE(stage::UserDefaults::shared().getBool("isAdColonyAdAvailable"));
  stage::UserDefaults reread(stage::UserDefaults::shared().path());
  EXPECT_TRUE(reread.getBool("isAdColonyAdAvailable"));
  ASSERT_NE(stage::RecordingMessageBox::shared(), nullptr);
  EXPECT_EQ(stage::RecordingMessageBox::shared()->shown().size(), static_cast<std::size_t>(kVideoAds));
  EXPECT_EQ(countLogged(" View Scale"), static_cast<std::size_t>(kBanners + 1));
}

}  // namespace
