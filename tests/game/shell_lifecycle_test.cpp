// Start-up through the native entry points, a later renderer initialisation, and the volumes around
// a pause.
#include "NativeEntry.h"
#include "ShellTest.h"
#include "SplashActivity.h"

namespace {

// Drives the native entry points in the order a device would: load, renderer, frames, pause and
// resume.
class LifecycleTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Run at both ends of a test, so that no application made through the entry points carries
    // over; the launch test begins by expecting none.
    zumiko::resetForTests();
    stage::Director::instance().setViewBound(false);  // a process whose surface does not exist yet
  }
  void TearDown() override {
    expectNoMissingPicture();
    zumiko::resetForTests();
    ShellTest::TearDown();
  }
};

TEST_F(LifecycleTest, LaunchThenASecondRendererInitialisation) {
  auto& d = stage::Director::instance();
  zumiko::resume();  // before any surface: nothing happens
  EXPECT_FALSE(zumiko::applicationExists());

  EXPECT_EQ(zumiko::onLoad(nullptr), 0x00010004);
  zumiko::initRenderer(1080, 1920);
  ASSERT_TRUE(zumiko::applicationExists());
  stage::Application* app = stage::Application::instance();
  EXPECT_TRUE(d.hasView());
  EXPECT_EQ(d.view().frameSize(), stage::Size(1080, 1920));
  // The scenes keep their 768 x 1024 space whatever the surface measures; only the view knows the
  // 1080 x 1920.
  EXPECT_EQ(d.winSize(), stage::Size(768, 1024));
  EXPECT_DOUBLE_EQ(d.animationInterval(), 1.0 / 60);
  EXPECT_FALSE(d.isDisplayingStats());
  EXPECT_EQ(sceneName(), "SplashActivity");
  auto* splash = running<SplashActivity>();
  EXPECT_FLOAT_EQ(splash->designScaleX, 1.0f);
  // The one call the splash makes at set-up, which shows that it was set up once.
  EXPECT_EQ(java->methodNames(), std::vector<std::string>{"hideMore"});
  zumiko::drawFrame();

  // A new GL context: same application, same splash, no launch; GL state restored and announced.
  java->clearCalls();
  zumiko::initRenderer(1080, 1920);
  zumiko::drawFrame();
  EXPECT_EQ(stage::Application::instance(), app);
  EXPECT_EQ(running<SplashActivity>(), splash);
  // A splash set up again would have called hideMore, so an empty list confirms what the unchanged
  // pointer says.
  EXPECT_TRUE(java->methodNames().empty());
  // The count is 1 after two initialisations, so the first one, which launched the application,
  // posted nothing.
  EXPECT_EQ(stage::NotificationCenter::instance().postCount("event_come_to_foreground"), 1u);
  EXPECT_EQ(d.defaultsRestoredCount(), 1u);
  expectNoMissingPicture();
}

TEST_F(LifecycleTest, VolumesAroundAPauseFollowTheSoundSwitch) {
  struct Case {
    int check;
    float music, effects;
  };
  const Case cases[] = {{SoundOn, 0.5f, 1.0f}, {SoundOff, 0, 0}};
  zumiko::onLoad(nullptr);
  zumiko::initRenderer(768, 1024);
  auto& d = stage::Director::instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.check);
    check = c.check;
    // 0.2 and 0.7 match neither the muted nor the restored levels, so the checks after resume can
    // pass only if the levels come from the switch, not from what was set before the pause.
    stage::Audio::shared().setBackgroundMusicVolume(0.2f);
    stage::Audio::shared().setEffectsVolume(0.7f);
    zumiko::pause();
    EXPECT_FALSE(d.isAnimating());
    EXPECT_TRUE(d.isPaused());
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0);
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 0);
    zumiko::resume();
    EXPECT_TRUE(d.isAnimating());
    EXPECT_FALSE(d.isPaused());
    EXPECT_FLOAT_EQ(audio().musicVolume(), c.music);
    EXPECT_FLOAT_EQ(audio().effectsVolume(), c.effects);
    // Pausing mutes the sound without touching the player's choice.
    EXPECT_EQ(check, c.check);
  }
  // Music is silenced by volume alone; it is neither stopped nor paused.
  EXPECT_TRUE(audio().callsOf(stage::AudioOp::StopMusic).empty());
  EXPECT_TRUE(audio().callsOf(stage::AudioOp::PauseMusic).empty());
}

}  // namespace
