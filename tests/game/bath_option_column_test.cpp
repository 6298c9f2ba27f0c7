// The folding option column, driven through the real touch dispatcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OptionColumn.h"
#include "StageTest.h"
#include "stage/scene/Layer.h"
#include "stage/scene/Menu.h"

namespace {

using stage::Vec2;

// A layer with the bath's column: four buttons under the option button at (710, 812).
class OptionColumnTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    layer = stage::Layer::create();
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
    runLayer(layer);
    expectNoMissingPicture();
  }
  void tap(Vec2 at) { StageTest::tap(at.x, at.y); }

  stage::Layer* layer = nullptr;
  OptionColumn column;
  std::vector<stage::Menu*> buttons;
  stage::Menu* option = nullptr;
  std::vector<std::string> fired;
};

TEST_F(OptionColumnTest, FoldedInOnlyTheOptionButtonAnswers) {
  EXPECT_EQ(column.menuOpen(), 0);
  for (stage::Menu* b : buttons) {
    EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(b->position(), Vec2(710, 812));
  }
  tap({710, 812});
  EXPECT_EQ(fired, std::vector<std::string>{"option"});
}

TEST_F(OptionColumnTest, FoldsOutInHalfASecondAndBack) {
  tap({710, 812});  // two frames of the fold have run
  EXPECT_EQ(column.menuOpen(), 1);
  for (stage::Menu* b : buttons) EXPECT_TRUE(b->isEnabled());
  frames(30);
  const float kOut[] = {192, 342, 492, 642};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(buttons[i]->position(), Vec2(710, kOut[i])) << i;
  }
  EXPECT_EQ(option->position(), Vec2(710, 812));

  tap({710, 492});  // the sound button, now out
  tap({710, 812});
  EXPECT_EQ(fired, (std::vector<std::string>{"option", "sound", "option"}));
  EXPECT_EQ(column.menuOpen(), 0);
  for (stage::Menu* b : buttons) EXPECT_FALSE(b->isEnabled());
  frames(30);
  for (stage::Menu* b : buttons) EXPECT_EQ(b->position(), Vec2(710, 812));
}

TEST_F(OptionColumnTest, ButtonsWorkWhileStillSlidingOut) {
  tap({710, 812});
  frames(10);  // 11 of the fold's 30 frames
  const Vec2 home = buttons[0]->position();
  ASSERT_GT(home.y, 192.0f);
  ASSERT_LT(home.y, 812.0f);
  tap(home);
  EXPECT_EQ(fired.back(), "home");
}

TEST_F(OptionColumnTest, SecondTapMidFoldTurnsBackFromWhereTheButtonsAre) {
  tap({710, 812});
  frames(14);  // 15 of 30 frames: halfway out
  EXPECT_NEAR(buttons[0]->position().y, 812 - (812 - 192) * 0.5f, 1.0f);
  tap({710, 812});
  EXPECT_FALSE(buttons[0]->isEnabled());
  // The later move wins from the first frame on: the button heads back up from where it was.
  const float turned = buttons[0]->position().y;
  frames(1);
  EXPECT_GT(buttons[0]->position().y, turned);
  frames(30);
  for (stage::Menu* b : buttons) EXPECT_EQ(b->position(), Vec2(710, 812));
  EXPECT_EQ(column.menuOpen(), 0);
}

// Right after the fold starts the buttons still lie under the option button, enabled: the option button,
// added last, still takes the tap.
TEST_F(OptionColumnTest, AnImmediateSecondTapFoldsBackInsteadOfPressingAButton) {
  tap({710, 812});
  const stage::Node* next = buttons[3]->children().front();
  ASSERT_TRUE(next->boundingBox().containsPoint(buttons[3]->convertToNodeSpace({710, 812})));
  tap({710, 812});
  EXPECT_EQ(fired, (std::vector<std::string>{"option", "option"}));
  EXPECT_EQ(column.menuOpen(), 0);
}

TEST_F(OptionColumnTest, PointsFollowTheDesignScalesAndTheOffset) {
  stage::Layer* other = stage::Layer::create();
  OptionColumn scaled;
  scaled.begin(other, {710, 812}, 2, 0.5f, 30);
  stage::Menu* next = scaled.addButton("bath_button_next.png", {}, {710, 642});
  EXPECT_EQ(next->position(), Vec2(1420, 436));
  EXPECT_EQ(scaled.foldedOutPoint(0), Vec2(1420, 351));
}

}  // namespace
