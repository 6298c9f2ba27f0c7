// The scene frame every scene shares: banner scaling, the sound switch, the Java calls and back keys
// of the shell scenes, and a failed set-up that must not strand the player.
#include <functional>
#include <string>
#include <vector>

#include "ChooseViewScreen.h"
#include "GameApplication.h"
#include "Giraffe_Bath.h"
#include "Giraffe_Dressup.h"
#include "HelloWorld.h"
#include "Levelscreen.h"
#include "ShellTest.h"
#include "SplashActivity.h"

namespace {

// The tests start a scene, feed it requests, taps or keys, draw frames, and then read the layer,
// the log and the recorded audio and Java calls. A test that stores a banner request or taps
// usually has to draw frames before the effect can be read.
class FrameTest : public ShellTest {
 protected:
  // Every scene these tests build finds all its pictures.
  void TearDown() override {
    // Checked before the base fixture is taken down, while what the test built is still in place.
    expectNoMissingPicture();
    ShellTest::TearDown();
  }
  // Gives the running scene as the frame type, so one test body can serve scenes of different
  // classes.
  SceneFrame* layer() const { return running<SceneFrame>(); }
};

// A scene whose base set-up fails.
class BrokenScene : public FramedScene<BrokenScene> {
 public:
  // Failing here is enough to make create() and scene() return null, which the failed set-up test
  // relies on.
  bool init() override { return false; }
};

TEST_F(FrameTest, BannerScaleAtSetUpAndAnimated) {
  struct Case {
    float scalePixels;
    float scale;
  };
  // The scale is the request divided by 100, so 50 gives 0.5. A request of -1 ends at 0.01 and
  // doesn't turn the layer over, and 250 gives 2.5, so the full height is no upper limit.
  const Case cases[] = {{100, 1.0f}, {50, 0.5f}, {-1, 0.01f}, {250, 2.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scalePixels);
    // A picker built after the request starts at that height, bottom edge kept.
    storeBannerRequest(c.scalePixels);
    start<ChooseViewScreen>();
    EXPECT_FLOAT_EQ(layer()->scaleY(), c.scale);
    EXPECT_FLOAT_EQ(layer()->scaleX(), 1.0f);
    EXPECT_EQ(layer()->anchorPoint(), stage::Vec2(0.5f, 0));
    // Set-up uses the request up; left pending, it would be applied again on a later frame.
    EXPECT_FALSE(peekBannerRequest().pending);

    // The same request arriving while a full-height scene runs: a 0.5 s scale-to.
    storeBannerRequest(100);
    // This set-up takes the request of 100, so the layer stands at 1.0 whatever the first half of
    // the case left behind, and the next request is the only one waiting.
    start<ChooseViewScreen>();
    storeBannerRequest(c.scalePixels);
    frames(1);
    // One frame is enough to take the request, though the scaling has only just begun.
    EXPECT_FALSE(peekBannerRequest().pending);
    // Half a second is 30 frames at 60 a second; with the frame above, 32 have passed, so the
    // action has ended.
    frames(31);
    EXPECT_FLOAT_EQ(layer()->scaleY(), c.scale);
    EXPECT_FLOAT_EQ(layer()->scaleX(), 1.0f);
    EXPECT_NEAR(layer()->convertToWorldSpace({384, 0}).y, 0, 1e-3);
    // The layer is anchored at its bottom edge, so only the top moves: a request of 50 brings it
    // from 1024 down to 512.
    EXPECT_NEAR(layer()->convertToWorldSpace({384, 1024}).y, 1024 * c.scale, 1e-2);
  }
}

TEST_F(FrameTest, MainMenuAndSplashStartAtFullHeightAndShrinkOnTheNextRequest) {
  start<ChooseViewScreen>();
  storeBannerRequest(50);
  frames(40);  // the picker took it
  // The plus sign turns each lambda into a plain function pointer. Without it the two would have
  // different types and couldn't stand in one braced list.
  for (auto build :
       {+[](FrameTest* t) { t->start<HelloWorld>(); }, +[](FrameTest* t) { t->start<SplashActivity>(); }}) {
    build(this);
    EXPECT_FLOAT_EQ(layer()->scaleY(), 1.0f) << sceneName();
    frames(40);
    // Still full after 40 frames, which rules out a shrink that merely starts late.
    EXPECT_FLOAT_EQ(layer()->scaleY(), 1.0f) << sceneName();
    storeBannerRequest(50);
    frames(40);
    EXPECT_FLOAT_EQ(layer()->scaleY(), 0.5f) << sceneName();
    // Brings the height back to full, with nothing left pending when the next scene is built.
    storeBannerRequest(100);
    frames(40);
  }
}

TEST_F(FrameTest, TwoRequestsBeforeAFrameEndAtTheLast) {
  start<Levelscreen>();
  storeBannerRequest(50);
  storeBannerRequest(80);
  frames(1);
  // The second request replaces the first action. Two scale actions running together would both
  // write the layer's height.
  EXPECT_EQ(layer()->numberOfRunningActions(), 1u);
  frames(40);
  EXPECT_FLOAT_EQ(layer()->scaleY(), 0.8f);
}

TEST_F(FrameTest, SoundSwitchPerFamily) {
  struct Case {
    const char* scene;
    std::function<void(FrameTest*)> build;
    const char* on;
    const char* off;
  };
  const Case cases[] = {
      {"HelloWorld", [](FrameTest* t) { t->start<HelloWorld>(); }, "main_sound_normal.png", "main_sound_off.png"},
      {"ChooseViewScreen", [](FrameTest* t) { t->start<ChooseViewScreen>(); }, "choose_sound_on_normal.png",
       "choose_sound_off.png"},
      {"Levelscreen", [](FrameTest* t) { t->start<Levelscreen>(); }, "choose_sound_on_normal.png",
       "choose_sound_off.png"},
      // The bath's sound button lies folded under its option button until the column is out.
      {"Giraffe_Bath",
       [](FrameTest* t) {
         t->start<Giraffe_Bath>();
         t->running<Giraffe_Bath>()->selectAction();
         // 31 frames are about 0.52 s, enough for the column to finish moving, so that the tap
         // below lands on the button where it comes to rest.
         for (int i = 0; i < 31; ++i) stage::Director::instance().drawFrame(1.0f / 60);
       },
       "bath_button_soundon.png", "bath_button_soundoff.png"},
      // So does the dress-up's.
      {"Giraffe_Dressup",
       [](FrameTest* t) {
         t->start<Giraffe_Dressup>();
         t->running<Giraffe_Dressup>()->selectAction();
         for (int i = 0; i < 31; ++i) stage::Director::instance().drawFrame(1.0f / 60);
       },
       "dressup_soundon.png", "dressup_soundoff.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    check = SoundOn;
    stage::clearLoggedLines();
    c.build(this);
    // The word is the state being shown and the number is the value of check before any change.
    // One pass therefore logs "on : 1" at set-up, "off : 1" at the tap, "off : 0" when rebuilt and
    // "on : 0" at the second tap.
    EXPECT_TRUE(logged("on : 1"));
    stage::MenuItemSprite* item = layer()->soundSwitchItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(pictureOf(item->normalImage()), c.on);

    tapAt(centreOf(item));
    EXPECT_TRUE(logged("off : 1"));
    EXPECT_EQ(check, SoundOff);
    EXPECT_EQ(pictureOf(item->normalImage()), c.off);
    // The pressed picture changes along with the normal one, so holding the button doesn't show
    // the other state.
    EXPECT_EQ(pictureOf(item->selectedImage()), c.off);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0);
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 0);

    // Built while off: the OFF picture from the start.
    stage::clearLoggedLines();
    c.build(this);
    EXPECT_TRUE(logged("off : 0"));
    // Fetched again because the rebuild made a new scene; the earlier pointer belongs to the old
    // one.
    item = layer()->soundSwitchItem();
    EXPECT_EQ(pictureOf(item->normalImage()), c.off);

    tapAt(centreOf(item));
    EXPECT_TRUE(logged("on : 0"));
    EXPECT_EQ(check, SoundOn);
    EXPECT_EQ(pictureOf(item->normalImage()), c.on);
    // Switching on sets fixed levels, half for music and full for effects.
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 1.0f);
    // The switch works through the volumes alone and doesn't stop effects that are playing.
    EXPECT_EQ(audio().callsOf(stage::AudioOp::StopAllEffects).size(), 0u);
    expectNoMissingPicture();
  }
}

TEST_F(FrameTest, JavaCallsAtSetUp) {
  GameApplication app;  // the full-screen ad goes through the application
  struct Case {
    const char* scene;
    std::function<void(FrameTest*)> build;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"SplashActivity", [](FrameTest* t) { t->start<SplashActivity>(); }, {"hideMore"}},
      {"HelloWorld", [](FrameTest* t) { t->start<HelloWorld>(); }, {"showMore", "mainScreenTrue"}},
      {"ChooseViewScreen", [](FrameTest* t) { t->start<ChooseViewScreen>(); }, {"mainScreenFalse", "showMore"}},
      {"Levelscreen",
       [](FrameTest* t) { t->start<Levelscreen>(); },
       {"showInterstitialAd", "showMore", "mainScreenFalse"}},
      {"Giraffe_Bath", [](FrameTest* t) { t->start<Giraffe_Bath>(); }, {"hideMore", "mainScreenFalse"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // Cleared before the build, so calls made by the previous scene don't count for this one.
    java->clearCalls();
    c.build(this);
    // The whole list is compared, so an extra call or a different order fails: HelloWorld calls
    // showMore first, ChooseViewScreen calls it last.
    EXPECT_EQ(java->methodNames(), c.calls);
    expectNoMissingPicture();
  }
}

TEST_F(FrameTest, BackKeyPerScene) {
  struct Case {
    const char* scene;
    std::function<void(FrameTest*)> build;
    // The scene running after the key. Where it equals the starting scene, the key must not
    // navigate.
    const char* after;
    std::vector<std::string> lines;
    std::vector<std::string> javaCalls;
  };
  const Case cases[] = {
      {"SplashActivity",
       [](FrameTest* t) { t->start<SplashActivity>(); },
       "SplashActivity",
       {"Open Web View......", "Back Key Click"},
       {"getInstance"}},
      {"HelloWorld",
       [](FrameTest* t) { t->start<HelloWorld>(); },
       "HelloWorld",
       {"Open Web View......", "Back Key Click"},
       {"getInstance"}},
      {"ChooseViewScreen", [](FrameTest* t) { t->start<ChooseViewScreen>(); }, "HelloWorld", {"Tested OK"}, {}},
      {"Levelscreen", [](FrameTest* t) { t->start<Levelscreen>(); }, "HelloWorld", {"Tested OK"}, {}},
      {"Giraffe_Bath", [](FrameTest* t) { t->start<Giraffe_Bath>(); }, "Levelscreen", {"Tested OK"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    c.build(this);
    // Cleared after the build, so what set-up logged and called is not taken for the work of the
    // back key.
    java->clearCalls();
    audio().clearCalls();
    stage::clearLoggedLines();
    backKey();
    frames(1);
    EXPECT_EQ(sceneName(), c.after);
    for (const std::string& line : c.lines) EXPECT_TRUE(logged(line)) << line;
    std::vector<std::string> calls;
    for (const std::string& m : java->methodNames())
      if (m == "getInstance") calls.push_back(m);
    EXPECT_EQ(calls, c.javaCalls);
    EXPECT_EQ(audio().callsOf(stage::AudioOp::StopAllEffects).size(), 0u);
  }
  // Without the Java method both lines are still logged.
  start<SplashActivity>();
  java->lackMethod("com/quobrin/zumiko/Zumiko", "getInstance");
  stage::clearLoggedLines();
  backKey();
  frames(1);
  EXPECT_TRUE(logged("Open Web View......"));
  EXPECT_TRUE(logged("Back Key Click"));
}

TEST_F(FrameTest, FailedSetUpKeepsTheRunningScene) {
  EXPECT_EQ(BrokenScene::create(), nullptr);
  EXPECT_EQ(BrokenScene::scene(), nullptr);
  auto* picker = start<ChooseViewScreen>();
  EXPECT_FALSE(picker->goTo(&BrokenScene::scene));
  // The cast chooses the form of goTo that takes a finished scene; the line above hands over a
  // function that builds one.
  EXPECT_FALSE(picker->goTo(static_cast<stage::Scene*>(nullptr)));
  // Gives a scene change queued by mistake time to happen before the name is read.
  frames(2);
  EXPECT_EQ(sceneName(), "ChooseViewScreen");
  EXPECT_TRUE(logged("error"));
}

TEST_F(FrameTest, StandardMenuTouchNeverReachesTheLayer) {
  start<ChooseViewScreen>();
  stage::clearLoggedLines();
  tap(77, 850);  // the home button
  // The arrow begins the line a layer logs when a touch ends on it, so its absence shows that the
  // menu kept the finger.
  EXPECT_FALSE(logged("--->"));
  EXPECT_EQ(sceneName(), "HelloWorld");
  // HelloWorld is running by now, so it is its layer that logs this tap.
  tap(384, 900);  // beside every button
  EXPECT_TRUE(logged("--->  X : 384  Y : 900"));
}

TEST_F(FrameTest, ExactFitTouchMappingOnA1080x1920Surface) {
  setSurface(1080, 1920);
  auto* menu = start<HelloWorld>();
  // Each axis is scaled on its own: 540 * 768 / 1080 = 384 and 960 * 1024 / 1920 = 512.
  surfaceTouch(stage::TouchPhase::Began, 0, 540, 960);
  frames(1);
  EXPECT_NEAR(menu->touchPoint.x, 384, 1e-3);
  EXPECT_NEAR(menu->touchPoint.y, 512, 1e-3);
  // Surface coordinates start at the top and layer coordinates at the bottom, so the surface's (0,
  // 0) arrives as (0, 1024).
  surfaceTouch(stage::TouchPhase::Ended, 0, 0, 0);
  frames(1);
  EXPECT_NEAR(menu->touchPoint.x, 0, 1e-3);
  EXPECT_NEAR(menu->touchPoint.y, 1024, 1e-3);
  EXPECT_TRUE(logged("--->  X :   0  Y : 1024"));
}

TEST_F(FrameTest, TouchPointFollowsTheSquashedLayer) {
  storeBannerRequest(50);
  // The request is already waiting, so the layer is built at half height and needs no frames to
  // shrink.
  auto* picker = start<Levelscreen>();
  tap(384, 100);  // drawn at half height: layer point (384, 200)
  EXPECT_NEAR(picker->touchPoint.y, 200, 1e-3);
}

}  // namespace
