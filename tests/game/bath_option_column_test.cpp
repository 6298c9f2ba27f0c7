// The folding option column, driven through the real touch dispatcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OptionColumn.h"
#include "core/Director.h"
#include "scene/Layer.h"
#include "scene/Menu.h"
#include "scene/Scene.h"

namespace {

using stage::Director;
using stage::TouchPhase;
using stage::Vec2;

constexpr float kFrame = 1.0f / 60;

// A layer with the bath's column: four buttons under the option button at (710, 812).
struct ColumnHost {
  stage::Layer* layer = nullptr;
  OptionColumn column;
  std::vector<stage::Menu*> buttons;
  stage::Menu* option = nullptr;
  std::vector<std::string> fired;

  ColumnHost() {
    Director::resetForTests();
    Director::instance().view().setFrameSize(768, 1024);
    Director::instance().view().setDesignResolutionSize(768, 1024, stage::ResolutionPolicy::ExactFit);
    stage::Scene* scene = stage::Scene::create();
    layer = stage::Layer::create();
    scene->addChild(layer);
    column.begin(layer, {710, 812}, 1, 1);
    const struct {
      const char* name;
      Vec2 out;
    } kButtons[] = {{"home", {710, 192}}, {"level", {710, 342}}, {"sound", {710, 492}}, {"next", {710, 642}}};
    for (const auto& b : kButtons) {
      std::string name = b.name;
      buttons.push_back(column.addButton(
          "bath_button_home.png", [this, name] { fired.push_back(name); }, b.out));
    }
    option = column.addOptionButton("bath_button_option.png", [this] {
      fired.push_back("option");
      column.toggle();
    });
    column.foldIn();
    Director::instance().runWithScene(scene);
  }
  ~ColumnHost() { Director::resetForTests(); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) Director::instance().drawFrame(kFrame);
  }
  void tap(Vec2 at) {
    Director::instance().queueDesignTouches(TouchPhase::Began, {{0, at}});
    frames(1);
    Director::instance().queueDesignTouches(TouchPhase::Ended, {{0, at}});
    frames(1);
  }
};

TEST(OptionColumn, FoldedInOnlyTheOptionButtonAnswers) {
  ColumnHost host;
  EXPECT_EQ(host.column.menuOpen(), 0);
  for (stage::Menu* b : host.buttons) {
    EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(b->position(), Vec2(710, 812));
  }
  host.tap({710, 812});
  EXPECT_EQ(host.fired, std::vector<std::string>{"option"});
}

TEST(OptionColumn, FoldsOutInHalfASecondAndBack) {
  ColumnHost host;
  host.tap({710, 812});  // two frames of the fold have run
  EXPECT_EQ(host.column.menuOpen(), 1);
  for (stage::Menu* b : host.buttons) EXPECT_TRUE(b->isEnabled());
  host.frames(30);
  const float kOut[] = {192, 342, 492, 642};
  for (std::size_t i = 0; i < host.buttons.size(); ++i) {
    EXPECT_EQ(host.buttons[i]->position(), Vec2(710, kOut[i])) << i;
  }
  EXPECT_EQ(host.option->position(), Vec2(710, 812));

  host.tap({710, 492});  // the sound button, now out
  host.tap({710, 812});
  EXPECT_EQ(host.fired, (std::vector<std::string>{"option", "sound", "option"}));
  EXPECT_EQ(host.column.menuOpen(), 0);
  for (stage::Menu* b : host.buttons) EXPECT_FALSE(b->isEnabled());
  host.frames(30);
  for (stage::Menu* b : host.buttons) EXPECT_EQ(b->position(), Vec2(710, 812));
}

TEST(OptionColumn, ButtonsWorkWhileStillSlidingOut) {
  ColumnHost host;
  host.tap({710, 812});
  host.frames(10);  // 11 of the fold's 30 frames
  const Vec2 home = host.buttons[0]->position();
  ASSERT_GT(home.y, 192.0f);
  ASSERT_LT(home.y, 812.0f);
  host.tap(home);
  EXPECT_EQ(host.fired.back(), "home");
}

TEST(OptionColumn, SecondTapMidFoldTurnsBackFromWhereTheButtonsAre) {
  ColumnHost host;
  host.tap({710, 812});
  host.frames(14);  // 15 of 30 frames: halfway out
  EXPECT_NEAR(host.buttons[0]->position().y, 812 - (812 - 192) * 0.5f, 1.0f);
  host.tap({710, 812});
  EXPECT_FALSE(host.buttons[0]->isEnabled());
  // The later move wins from the first frame on: the button heads back up from where it was.
  const float turned = host.buttons[0]->position().y;
  host.frames(1);
  EXPECT_GT(host.buttons[0]->position().y, turned);
  host.frames(30);
  for (stage::Menu* b : host.buttons) EXPECT_EQ(b->position(), Vec2(710, 812));
  EXPECT_EQ(host.column.menuOpen(), 0);
}

TEST(OptionColumn, PointsFollowTheDesignScalesAndTheOffset) {
  Director::resetForTests();
  stage::Layer* layer = stage::Layer::create();
  OptionColumn column;
  column.begin(layer, {710, 812}, 2, 0.5f, 30);
  stage::Menu* next = column.addButton("bath_button_next.png", {}, {710, 642});
  EXPECT_EQ(next->position(), Vec2(1420, 436));
  EXPECT_EQ(column.foldedOutPoint(0), Vec2(1420, 351));
  Director::resetForTests();
}

}  // namespace
