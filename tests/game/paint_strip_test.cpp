// The item strip and its scrolling menu through the real touch dispatcher: drags inside the item
// band, the slide back to an end, the fling, hiding and disabling, and the tap-or-drag rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OrvoScrollview.h"
#include "StageTest.h"
#include "stage/Stage.h"
#include "stage/scene/MenuItemPicture.h"

namespace {

using stage::Vec2;

class StripTest : public StageTest {
 protected:
  // 64 x 64 items, 10 apart, on the line y 190: band (158, 222), half length 37 * count.
  static constexpr float kY = 190;

  void SetUp() override {
    StageTest::SetUp();
    layer = stage::Layer::create();
    runLayer(layer);
    getposX = 0;
    getposY = 0;
  }

  OrvoScroll* addStrip(int count) {
    std::vector<stage::MenuItem*> items;
    for (int i = 1; i <= count; ++i) {
      auto* item = stage::MenuItemPicture::create("Main_Brush_1.png", "Main_Brush_1.png",
                                                  [this](stage::MenuItem* sender) { fired.push_back(sender->tag()); });
      item->setTag(i);
      items.push_back(item);
    }
    OrvoScroll* strip = OrvoScroll::create(items, 10, {100, kY}, SlideDirection1Horizontal);
    layer->addChild(strip);
    frames(1);
    return strip;
  }
  static float rowX(const OrvoScroll* strip) { return strip->menu->positionX(); }

  // Down at the first point, then moves through the others, one frame each; the finger stays down.
  void hold(const std::vector<Vec2>& points, int id = 0) {
    touchDown(id, points.front().x, points.front().y);
    frames(1);
    for (std::size_t i = 1; i < points.size(); ++i) {
      touchMove(id, points[i].x, points[i].y);
      frames(1);
    }
  }
  // The same, then up at the last point.
  void stroke(const std::vector<Vec2>& points, int id = 0) {
    hold(points, id);
    touchUp(id, points.back().x, points.back().y);
    frames(1);
  }

  stage::Layer* layer = nullptr;
  std::vector<int> fired;
};

TEST_F(StripTest, MeasuresAndRestsAtItsStart) {
  OrvoScroll* strip = addStrip(12);
  EXPECT_FLOAT_EQ(strip->itemWidth, 64);
  EXPECT_FLOAT_EQ(strip->itemHeight, 64);
  EXPECT_FLOAT_EQ(strip->halfLength, 444);
  EXPECT_EQ(strip->menu->position(), Vec2(444, kY));
  EXPECT_EQ(strip->endPosition(), Vec2(324, kY));
  // The first item's left edge lies half a gap from the window's left edge.
  const auto* first = strip->menu->children().front();
  EXPECT_FLOAT_EQ(first->convertToWorldSpace({0, 0}).x, 5);
}

TEST_F(StripTest, DragsOnlyWithAFingerThatWentDownInTheBand) {
  OrvoScroll* strip = addStrip(12);
  // Begun below the band, then moved through it: the row never moves.
  stroke({{400, 100}, {400, 190}, {380, 190}, {360, 190}});
  EXPECT_FLOAT_EQ(rowX(strip), 444);

  // In the band: follows x; out of the band it freezes and catches up on re-entry.
  touchDown(0, 400, 190);
  frames(1);
  touchMove(0, 390, 195);
  frames(1);
  EXPECT_FLOAT_EQ(rowX(strip), 434);
  touchMove(0, 370, 300);  // out of the band
  frames(1);
  EXPECT_FLOAT_EQ(rowX(strip), 434);
  touchMove(0, 360, 190);  // back in: the whole 30 from the last point inside
  frames(1);
  EXPECT_FLOAT_EQ(rowX(strip), 404);
  touchMove(0, 360, 190);  // held still before the lift: no fling
  frames(1);
  touchUp(0, 360, 190);
  frames(30);
  EXPECT_FLOAT_EQ(rowX(strip), 404);
  EXPECT_TRUE(fired.empty());
}

TEST_F(StripTest, LiftSlidesBackToAnEndOrFlings) {
  struct Case {
    const char* name;
    std::vector<Vec2> stroke;
    float settled;
  };
  const Case cases[] = {
      // Right by 40 past the start: back to 444.
      {"past the start", {{300, 190}, {320, 190}, {340, 190}}, 444},
      // Left by 200 past the end (324): to 324.
      {"past the end", {{600, 190}, {500, 190}, {400, 190}, {400, 190}}, 324},
      // From 444 left by 60 in three moves, the last one 11: flings 33 further left.
      {"quick last move", {{500, 190}, {480, 190}, {451, 190}, {440, 190}}, 444 - 60 - 33},
      {"last move exactly 10", {{500, 190}, {480, 190}, {450, 190}, {440, 190}}, 384},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OrvoScroll* strip = addStrip(12);
    stroke(c.stroke);
    frames(30);
    EXPECT_NEAR(rowX(strip), c.settled, 1e-3f);
    EXPECT_EQ(strip->lastDelta, Vec2());
    EXPECT_FALSE(strip->inBand);
    strip->removeFromParent();
  }
}

TEST_F(StripTest, FlingOvershootsThenSettles) {
  OrvoScroll* strip = addStrip(12);
  hold({{500, 190}, {440, 190}, {420, 190}});  // last move 20: fling by 60, from 364 to 304 (past the end, left so)
  touchUp(0, 420, 190);
  float lowest = 1e9f;
  for (int i = 0; i < 12; ++i) {
    frames(1);
    lowest = std::min(lowest, rowX(strip));
  }
  frames(3);
  EXPECT_LT(lowest, 304.0f);  // back-out overshoot
  EXPECT_NEAR(rowX(strip), 304, 1e-3f);
  // Not clamped: it waits past the end until the next touch ends anywhere, which slides it back.
  tap(384, 700);
  frames(10);
  EXPECT_NEAR(rowX(strip), 324, 1e-3f);
}

TEST_F(StripTest, LiftOutsideTheBandDoesNotFling) {
  OrvoScroll* strip = addStrip(12);
  stroke({{500, 190}, {480, 190}, {460, 190}, {440, 300}});
  frames(30);
  EXPECT_FLOAT_EQ(rowX(strip), 404);
}

TEST_F(StripTest, CancelledFingerLetsGoWithoutAFling) {
  OrvoScroll* strip = addStrip(12);
  hold({{500, 190}, {480, 190}, {450, 190}});
  touchCancel(0, 450, 190);
  frames(30);
  EXPECT_FLOAT_EQ(rowX(strip), 394);
  EXPECT_FALSE(strip->inBand);
  // The next finger, begun outside the band, does not drag it.
  stroke({{400, 400}, {400, 190}, {300, 190}});
  EXPECT_FLOAT_EQ(rowX(strip), 394);
  EXPECT_TRUE(fired.empty());
}

TEST_F(StripTest, OffAndHidden) {
  OrvoScroll* strip = addStrip(12);
  strip->touchOff(true);
  strip->applyHidden(true);
  EXPECT_FALSE(strip->menu->isVisible());
  EXPECT_FALSE(strip->menu->isEnabled());
  // Neither follows nor fires; the end tests still run but find it at rest.
  stroke({{37, 190}, {60, 190}, {90, 190}});
  tap(37, 190);
  frames(10);
  EXPECT_FLOAT_EQ(rowX(strip), 444);
  EXPECT_TRUE(fired.empty());
  strip->touchOff(false);
  strip->applyHidden(false);
  tap(37, 190);
  EXPECT_EQ(fired, std::vector<int>{1});
}

TEST_F(StripTest, ResetWinsOverAFlingStillRunning) {
  OrvoScroll* strip = addStrip(12);
  hold({{500, 190}, {480, 190}, {460, 190}});
  touchUp(0, 460, 190);
  frames(2);  // the fling is under way
  strip->resetPosition();
  frames(1);
  EXPECT_FLOAT_EQ(rowX(strip), 444);
  frames(30);
  EXPECT_FLOAT_EQ(rowX(strip), 444);
}

TEST_F(StripTest, NarrowRowAlwaysComesBackToItsStart) {
  OrvoScroll* strip = addStrip(3);  // half length 111: far narrower than the window
  EXPECT_FLOAT_EQ(rowX(strip), 111);
  for (int i = 0; i < 3; ++i) {
    tap(600, 700);  // any lift elsewhere leaves it where it is
    frames(10);
    EXPECT_FLOAT_EQ(rowX(strip), 111);
  }
  stroke({{100, 190}, {200, 190}, {300, 190}, {300, 190}});
  frames(10);
  EXPECT_FLOAT_EQ(rowX(strip), 111);
}

TEST_F(StripTest, TapFiresAndLeavesTheLiftPoint) {
  OrvoScroll* strip = addStrip(12);
  tap(111, 195);  // item 2 (centre 111)
  EXPECT_EQ(fired, std::vector<int>{2});
  EXPECT_FLOAT_EQ(getposX, 111);
  EXPECT_FLOAT_EQ(getposY, 195);
  // A drag that starts on an item drags the row and fires nothing.
  stroke({{111, 190}, {131, 190}, {151, 190}, {151, 190}});
  frames(10);
  EXPECT_EQ(fired, std::vector<int>{2});
  EXPECT_FLOAT_EQ(rowX(strip), 444);  // slid back to its start
}

// The menu alone (no strip carries the items along), so the finger really travels over the items.
class ScrollingMenuTest : public StripTest {
 protected:
  void SetUp() override {
    StripTest::SetUp();
    std::vector<stage::MenuItem*> items;
    for (int i = 1; i <= 3; ++i) {
      auto* item = stage::MenuItemPicture::create("Main_Brush_1.png", "Main_Brush_1.png",
                                                  [this](stage::MenuItem* sender) { fired.push_back(sender->tag()); });
      item->setTag(i);
      items.push_back(item);
    }
    menu = OrvoScrollingMenu::createWithArray(items);
    menu->alignItemsHorizontallyWithPadding(40);  // centres 280, 384, 488; gaps 312..352 and 416..456
    menu->setPosition(384, 500);
    layer->addChild(menu);
    frames(1);
  }
  OrvoScrollingMenu* menu = nullptr;
};

TEST_F(ScrollingMenuTest, FireRuleOverRealTouches) {
  struct Case {
    const char* name;
    std::vector<Vec2> stroke;
    std::vector<int> fired;
  };
  const Case cases[] = {
      {"tap", {{384, 500}}, {2}},
      {"right 14, lift there", {{370, 500}, {380, 500}, {384, 500}}, {2}},
      {"right 15", {{370, 500}, {380, 500}, {385, 500}}, {}},
      {"left 15", {{400, 500}, {390, 500}, {385, 500}}, {}},
      {"away and back to the touch-down x, far in y", {{384, 500}, {410, 520}, {384, 470}}, {2}},
      {"slid off its item into the gap within 15", {{410, 500}, {415, 500}, {424, 500}}, {}},
      {"began on a gap", {{330, 500}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fired.clear();
    stroke(c.stroke);
    EXPECT_EQ(fired, c.fired);
    EXPECT_EQ(menu->state(), stage::Menu::State::Waiting);
  }
}

TEST_F(ScrollingMenuTest, SecondFingerDoesNotMoveTheTouchDown) {
  touchDown(0, 384, 500);
  frames(1);
  touchDown(1, 100, 800);  // not on an item: not claimed
  frames(1);
  EXPECT_FLOAT_EQ(menu->touchDownX, 384);
  touchMove(0, 395, 500);
  frames(1);
  touchUp(0, 397, 500);
  frames(1);
  touchUp(1, 100, 800);
  frames(1);
  EXPECT_EQ(fired, std::vector<int>{2});
  EXPECT_FLOAT_EQ(getposX, 397);
}

TEST_F(ScrollingMenuTest, CancelFiresNothing) {
  touchDown(0, 384, 500);
  frames(1);
  touchCancel(0, 384, 500);
  frames(1);
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(menu->state(), stage::Menu::State::Waiting);
  EXPECT_EQ(menu->selectedItem(), nullptr);
}

TEST_F(ScrollingMenuTest, PhaseOutOfTurnIsReportedAndSurvived) {
  stage::Touch stray(7, {384, 500});
  menu->touchEnded(&stray);
  EXPECT_TRUE(logged("Classes/OrvoScrollview"));
  EXPECT_TRUE(fired.empty());
  tap(384, 500);
  EXPECT_EQ(fired, std::vector<int>{2});
}

}  // namespace
