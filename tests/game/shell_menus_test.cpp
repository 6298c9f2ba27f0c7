// The touch-down menu and the panel menu against the standard menu, through the real dispatcher:
// what fires when, and what still reaches the scene's own handlers.
#include <algorithm>
#include <string>
#include <vector>

#include "MenuPanel.h"
#include "MenuTouchDown.h"
#include "ShellTest.h"

namespace {

// One list shared by the item callbacks and the layer, so it also records which of them came
// first. build() empties it.
std::vector<std::string> events;

// A scene layer that records the touch phases it is given.
class RecordingLayer : public stage::Layer {
 public:
  bool init() override {
    if (!stage::Layer::init()) return false;
    // Without this the layer would be given no touches, and the lists would show only what the
    // items fired.
    setTouchEnabled(true);
    return true;
  }
  void touchesBegan(const stage::TouchSet&) override { events.push_back("layer began"); }
  void touchesMoved(const stage::TouchSet&) override { events.push_back("layer moved"); }
  // There is no handler for a cancelled touch, so a cancelled finger leaves only "layer began" in
  // the list.
  void touchesEnded(const stage::TouchSet&) override { events.push_back("layer ended"); }
};

enum class Kind { TouchDown, Panel, Standard };

class MenusTest : public ShellTest {
 protected:
  // Items A at (100, 100) and B at (300, 100), 100 x 100, in a menu of `kind` at the origin.
  stage::Menu* build(Kind kind) {
    // Tests call build() repeatedly in loops, so each case has to start with an empty list, a new
    // layer and new items.
    events.clear();
    layer = stage::create<RecordingLayer>();
    runLayer(layer);
    a = item("A", 100);
    b = item("B", 300);
    stage::Menu* menu = nullptr;
    switch (kind) {
      case Kind::TouchDown:
        menu = MenuTouchDown::create({a, b});
        break;
      case Kind::Panel:
        menu = MenuPanel::create({a, b});
        break;
      case Kind::Standard:
        menu = stage::Menu::create({a, b});
        break;
    }
    // With the menu at the origin, the items' positions are also the points to touch.
    menu->setPosition(0, 0);
    layer->addChild(menu);
    frames(1);
    return menu;
  }
  static stage::MenuItem* item(const std::string& name, float x) {
    // The name is captured by value, because the callback runs long after the argument has gone.
    auto* it = stage::MenuItem::create([name](stage::MenuItem*) { events.push_back("fired " + name); });
    it->setContentSize({100, 100});
    it->setPosition(x, 100);
    return it;
  }
  // These three are replaced by each build(), so a pointer kept from an earlier case is out of
  // date.
  RecordingLayer* layer = nullptr;
  stage::MenuItem* a = nullptr;
  stage::MenuItem* b = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(MenusTest, WhatFiresForEachGesture) {
  struct Case {
    const char* name;
    Kind kind;
    std::vector<std::pair<stage::TouchPhase, stage::Vec2>> gesture;
    Events expected;
  };
  using P = stage::TouchPhase;
  // The order inside each list matters. On a lift the panel fires before the layer hears of it,
  // giving "fired B" and then "layer ended". The touch-down and panel menus let the layer see the
  // finger as well; the standard menu keeps it, so there only "fired A" remains.
  const Case cases[] = {
      {"touch-down: fires at once, before the layer sees the finger",
       Kind::TouchDown,
       {{P::Began, {100, 100}}, {P::Ended, {100, 100}}},
       {"fired A", "layer began", "layer ended"}},
      {"touch-down: sliding onto another item and lifting fires nothing more",
       Kind::TouchDown,
       {{P::Began, {100, 100}}, {P::Moved, {300, 100}}, {P::Ended, {300, 100}}},
       {"fired A", "layer began", "layer moved", "layer ended"}},
      {"touch-down: a finger beside every item is not claimed",
       Kind::TouchDown,
       {{P::Began, {600, 600}}, {P::Ended, {100, 100}}},
       {"layer began", "layer ended"}},
      {"panel: down on A, lift on B fires B",
       Kind::Panel,
       {{P::Began, {100, 100}}, {P::Moved, {300, 100}}, {P::Ended, {300, 100}}},
       {"layer began", "layer moved", "fired B", "layer ended"}},
      {"panel: sliding off every item fires nothing",
       Kind::Panel,
       {{P::Began, {100, 100}}, {P::Moved, {600, 600}}, {P::Ended, {600, 600}}},
       {"layer began", "layer moved", "layer ended"}},
      {"panel: a cancelled finger fires nothing",
       Kind::Panel,
       {{P::Began, {100, 100}}, {P::Cancelled, {100, 100}}},
       {"layer began"}},
      {"standard menu: swallows the finger it claims",
       Kind::Standard,
       {{P::Began, {100, 100}}, {P::Moved, {110, 100}}, {P::Ended, {110, 100}}},
       {"fired A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build(c.kind);
    for (const auto& [phase, at] : c.gesture) {
      touches(phase, {{0, at}});
      // A frame after each phase delivers it before the next one is sent.
      frames(1);
    }
    EXPECT_EQ(events, c.expected);
  }
}

TEST_F(MenusTest, HiddenDisabledOrBusyMenusLetTheFingerPass) {
  struct Case {
    const char* name;
    // Applied after build() and before the tap, to a menu that would otherwise fire item A.
    void (*prepare)(stage::Menu*, stage::MenuItem*, stage::Layer*);
  };
  const Case cases[] = {
      {"disabled item", [](stage::Menu*, stage::MenuItem* it, stage::Layer*) { it->setEnabled(false); }},
      {"invisible item", [](stage::Menu*, stage::MenuItem* it, stage::Layer*) { it->setVisible(false); }},
      {"disabled menu", [](stage::Menu* m, stage::MenuItem*, stage::Layer*) { m->setEnabled(false); }},
      {"hidden ancestor", [](stage::Menu*, stage::MenuItem*, stage::Layer* l) { l->setVisible(false); }},
  };
  for (Kind kind : {Kind::TouchDown, Kind::Panel}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      stage::Menu* menu = build(kind);
      c.prepare(menu, a, layer);
      tap(100, 100);
      // Both layer events with nothing fired mean that the menu didn't claim the finger. The same
      // list holds for the hidden ancestor, which is the layer itself: hiding it silences its menu
      // but not its own touch handlers.
      EXPECT_EQ(events, (Events{"layer began", "layer ended"}));
    }
  }
}

TEST_F(MenusTest, SecondFingerOnATrackingMenuIsIgnored) {
  for (Kind kind : {Kind::TouchDown, Kind::Panel}) {
    build(kind);
    touchDown(0, 100, 100);
    frames(1);
    // The second finger goes down and up on B while the first still holds A. A menu that followed
    // it would fire B.
    touchDown(1, 300, 100);
    frames(1);
    touchUp(1, 300, 100);
    frames(1);
    touchUp(0, 100, 100);
    frames(1);
    // Counted rather than compared as a list, because the touch-down menu fires A on the press and
    // the panel on the lift, so their orders differ.
    EXPECT_EQ(std::count(events.begin(), events.end(), "fired A"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "fired B"), 0);
  }
}

TEST_F(MenusTest, TouchDownMenuDisabledByItsOwnItemOnlyUnhighlightsAfter) {
  stage::Menu* menu = build(Kind::TouchDown);
  a->setCallback([menu](stage::MenuItem*) {
    events.push_back("fired A");
    // The menu is switched off in the middle of its own touch, while A is still highlighted and
    // the finger is still down.
    menu->setEnabled(false);
  });
  // The finger then crosses to B and lifts there. The disabled menu still has to follow it to the
  // end, to clear A's highlight and go back to waiting, but must not highlight B.
  drag(100, 100, 300, 100, 2);
  EXPECT_EQ(std::count(events.begin(), events.end(), "fired A"), 1);
  EXPECT_FALSE(a->isSelected());
  EXPECT_FALSE(b->isSelected());
  // These moves belong to a touch the menu had claimed, so they must not be reported as out of
  // place.
  EXPECT_FALSE(logged("invalid state"));
  EXPECT_EQ(menu->state(), stage::Menu::State::Waiting);
}

TEST_F(MenusTest, TouchDownMenuReportsPhasesWithoutATrackedTouch) {
  // The cast holds because build() makes a MenuTouchDown for this kind.
  auto* menu = static_cast<MenuTouchDown*>(build(Kind::TouchDown));
  stage::Touch stray(5, {100, 100});
  // The handlers are called directly, with a touch that never began on the menu, to reach them
  // while it is still waiting.
  menu->touchMoved(&stray);
  menu->touchEnded(&stray);
  menu->touchCancelled(&stray);
  for (const char* handler : {"[Menu touchMoved] -- invalid state", "[Menu touchEnded] -- invalid state",
                              "[Menu touchCancelled] -- invalid state"}) {
    EXPECT_TRUE(logged(handler)) << handler;
  }
  EXPECT_TRUE(logged("MenuTouchDown.cpp"));
  // A stray phase is logged and otherwise ignored, so the menu can still take the next finger.
  EXPECT_EQ(menu->state(), stage::Menu::State::Waiting);
}

}  // namespace
