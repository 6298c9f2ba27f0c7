// Touch dispatch: targeted before set handlers, priorities, newest first, claims and swallowing,
// ordered sets, previous locations, deferred registration, surface to design conversion.
#include "StageTest.h"

using namespace stage;

namespace {
// Handlers write here without a null check, so they may run just while a TouchTest has it pointing
// at its own log.
std::vector<std::string>* g_log = nullptr;

// A layer that gets touches one at a time and logs each call as name, phase and id, such as
// "strip.began0". Its claim decides whether it hears the later phases of that touch.
struct Targeted : Layer {
  std::string name;
  bool claim = true;
  std::function<void()> onBegan;
  static Targeted* make(const std::string& n, int priority, bool swallows, bool claim = true) {
    auto* t = stage::create<Targeted>();
    t->name = n;
    t->claim = claim;
    t->setTouchMode(TouchMode::Single);
    t->setTouchPriority(priority);
    t->setSwallowsTouches(swallows);
    // Enabled last, so that mode, priority and swallowing are already set when the layer
    // registers.
    t->setTouchEnabled(true);
    return t;
  }
  void note(const char* phase, Touch* t) { g_log->push_back(name + "." + phase + std::to_string(t->id())); }
  bool touchBegan(Touch* t) override {
    note("began", t);
    // Runs inside the dispatch, before the claim is returned, which lets a test change the
    // registered handlers in the middle of a phase.
    if (onBegan) onBegan();
    return claim;
  }
  void touchMoved(Touch* t) override { note("moved", t); }
  void touchEnded(Touch* t) override { note("ended", t); }
  void touchCancelled(Touch* t) override { note("cancelled", t); }
};

// A layer that gets all touches of an event in one call and logs one entry for it. The ids are
// joined without a separator: "layer.began37" means touches 3 and 7.
struct SetLayer : Layer {
  std::string name;
  std::vector<TouchSet> sets;
  std::vector<std::vector<Vec2>> previous;
  static SetLayer* make(const std::string& n) {
    auto* l = stage::create<SetLayer>();
    l->name = n;
    l->setTouchEnabled(true);
    return l;
  }
  void note(const char* phase, const TouchSet& s) {
    std::string ids;
    for (Touch* t : s) ids += std::to_string(t->id());
    g_log->push_back(name + "." + phase + ids);
    // Copied as values during the call, because the touches move on with later events.
    std::vector<Vec2> prev;
    for (Touch* t : s) prev.push_back(t->previousLocation());
    previous.push_back(prev);
  }
  void touchesBegan(const TouchSet& s) override { note("began", s); }
  void touchesMoved(const TouchSet& s) override { note("moved", s); }
  void touchesEnded(const TouchSet& s) override { note("ended", s); }
  void touchesCancelled(const TouchSet& s) override { note("cancelled", s); }
};
}  // namespace

class TouchTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    // Set before the layer runs, so no handler can meet a null log.
    g_log = &log;
    root = SetLayer::make("layer");
    runLayer(root);
  }
  void TearDown() override {
    // The base class tears down first, while the log can still be written to; the pointer is
    // cleared after that.
    StageTest::TearDown();
    g_log = nullptr;
  }
  // Empties the log as it returns it, so each check sees just the calls since the last one.
  std::vector<std::string> take() {
    auto out = log;
    log.clear();
    return out;
  }
  std::vector<std::string> log;
  SetLayer* root = nullptr;
};

TEST_F(TouchTest, TargetedByPriorityNewestFirstThenSetHandlers) {
  // Lower priority numbers are asked first: -150, then the two at -128 with the newer ahead, then
  // 0. The set handler comes last although it registered before them all.
  root->addChild(Targeted::make("zero", 0, false));
  root->addChild(Targeted::make("strip", -150, false));
  root->addChild(Targeted::make("menuA", -128, false));
  root->addChild(Targeted::make("menuB", -128, false));  // registered later: asked first
  touchDown(0, 10, 10);
  frames(1);
  EXPECT_EQ(take(),
            (std::vector<std::string>{"strip.began0", "menuB.began0", "menuA.began0", "zero.began0", "layer.began0"}));
  touchUp(0, 10, 10);
  frames(1);
  EXPECT_EQ(take(),
            (std::vector<std::string>{"strip.ended0", "menuB.ended0", "menuA.ended0", "zero.ended0", "layer.ended0"}));
}

TEST_F(TouchTest, ClaimsRouteLaterPhasesAndSwallowingHidesTheTouch) {
  struct Case {
    const char* what;
    // Swallowing needs a claim: in the last case the touch still reaches the layer, and "t" hears
    // nothing after began.
    bool claim, swallow;
    std::vector<std::string> expected;
  } cases[] = {
      {"claim and swallow", true, true, {"t.began0", "t.moved0", "t.ended0"}},
      {"claim without swallowing",
       true,
       false,
       {"t.began0", "layer.began0", "t.moved0", "layer.moved0", "t.ended0", "layer.ended0"}},
      {"no claim", false, true, {"t.began0", "layer.began0", "layer.moved0", "layer.ended0"}},
  };
  for (const auto& c : cases) {
    auto* t = Targeted::make("t", 0, c.swallow, c.claim);
    root->addChild(t);
    touchDown(0, 10, 10);
    frames(1);
    touchMove(0, 20, 20);
    frames(1);
    touchUp(0, 20, 20);
    frames(1);
    EXPECT_EQ(take(), c.expected) << c.what;
    // Without this the next round would have two layers named "t" answering the same touch.
    t->removeFromParent();
  }
}

TEST_F(TouchTest, SetsAreOrderedByIdAndCarryPreviousLocations) {
  // It swallows but does not claim, so every touch still passes on to the root layer until claim
  // is switched on below.
  auto* swallowOne = Targeted::make("t", 0, true);
  swallowOne->claim = false;
  root->addChild(swallowOne);
  // Sent in the order 3, 1, 2 to show that the set is sorted by id. Touch 3 is left out of the
  // move that follows, so the second set has two entries.
  touches(TouchPhase::Began, {{3, {30, 30}}, {1, {10, 10}}, {2, {20, 20}}});
  frames(1);
  touches(TouchPhase::Moved, {{2, {25, 25}}, {1, {15, 15}}});
  frames(1);
  take();
  ASSERT_EQ(root->previous.size(), 2u);
  EXPECT_EQ(root->previous[0], (std::vector<Vec2>{{10, 10}, {20, 20}, {30, 30}}));  // previous = began location
  EXPECT_EQ(root->previous[1], (std::vector<Vec2>{{10, 10}, {20, 20}}));
  // An empty remainder means no set call at all.
  swallowOne->claim = true;
  // Now the only touch is claimed and swallowed, which leaves nothing for the set handler.
  touchDown(5, 50, 50);
  frames(1);
  EXPECT_EQ(take(), (std::vector<std::string>{"t.began5"}));
}

TEST_F(TouchTest, SetHandlersGetMovesAndEndsOfTouchesTheyNeverSawBegin) {
  // No began was sent for id 4. Set handlers have no claim to remember, so the move and the end
  // still reach them.
  touchMove(4, 10, 10);
  frames(1);
  touchUp(4, 10, 10);
  frames(1);
  EXPECT_EQ(take(), (std::vector<std::string>{"layer.moved4", "layer.ended4"}));
}

TEST_F(TouchTest, RegistrationChangesDuringAPhaseTakeEffectAfterIt) {
  // The last argument is the claim: "first" does not claim, which is why no "first.ended0" is
  // expected later.
  auto* first = Targeted::make("first", -10, false, false);
  root->addChild(first);
  Targeted* late = nullptr;
  auto* victim = Targeted::make("victim", 5, false);
  root->addChild(victim);
  first->onBegan = [&] {
    // The callback runs again for touch 1; without this guard it would add another "late" and
    // remove the victim a second time.
    if (late) return;
    late = Targeted::make("late", -20, false);
    root->addChild(late);            // registers after this phase
    victim->removeFromParent(true);  // not asked again, not freed while the phase runs
  };
  touchDown(0, 1, 1);
  frames(1);
  // "late" (-20) would come before "first" and "victim" (5) after it, yet neither is asked: one is
  // not registered yet, the other is already removed.
  EXPECT_EQ(take(), (std::vector<std::string>{"first.began0", "layer.began0"}));
  touchUp(0, 1, 1);
  frames(1);
  touchDown(1, 1, 1);
  frames(1);
  // The end of touch 0 reaches the layer alone, since "late" never claimed that touch. For touch 1
  // it is registered and goes ahead of "first".
  EXPECT_EQ(take(), (std::vector<std::string>{"layer.ended0", "late.began1", "first.began1", "layer.began1"}));
}

TEST_F(TouchTest, ExitUnregistersAndSurfacePixelsBecomeDesignUnits) {
  Vec2 got;
  struct Probe : Layer {
    Vec2* out;
    void touchesBegan(const TouchSet& s) override { *out = s.front()->location(); }
  };
  root->removeFromParent();
  auto* probe = stage::create<Probe>();
  // The probe writes through this pointer without a check, so it is set before touches are
  // enabled.
  probe->out = &got;
  probe->setTouchEnabled(true);
  runLayer(probe);
  EXPECT_EQ(Director::instance().touchDispatcher().handlerCount(), 1u);  // the old layer left
  // Surface y grows downwards and design y upwards: on 768 x 1024, pixel y 1000 becomes 1024 -
  // 1000 = 24. On 480 x 800, x 240 becomes 240 * 768 / 480 = 384, with no borders to keep the
  // aspect.
  struct Case {
    Size surface;
    Vec2 pixel, design;
  } cases[] = {{{768, 1024}, {0, 0}, {0, 1024}},
               {{768, 1024}, {100, 1000}, {100, 24}},
               {{1536, 2048}, {768, 1024}, {384, 512}},
               {{480, 800}, {240, 0}, {384, 1024}}};  // exact fit: each axis on its own
  int id = 0;
  for (const auto& c : cases) {
    setSurface(c.surface.width, c.surface.height);
    EXPECT_EQ(Director::instance().winSize(), Size(768, 1024));
    surfaceTouch(TouchPhase::Began, id, c.pixel.x, c.pixel.y);
    frames(1);
    EXPECT_NEAR(got.x, c.design.x, 1e-3);
    EXPECT_NEAR(got.y, c.design.y, 1e-3);
    // The finger is lifted and the id moves on, so each case starts with a new touch and no
    // leftover one to cancel.
    surfaceTouch(TouchPhase::Ended, id++, c.pixel.x, c.pixel.y);
    frames(1);
  }
}

TEST_F(TouchTest, BackKeyGoesToLayersThatEnabledIt) {
  int backs = 0;
  struct Keyed : Layer {
    int* count;
    void backKeyPressed() override { ++*count; }
  };
  auto* keyed = stage::create<Keyed>();
  keyed->count = &backs;
  keyed->setKeypadEnabled(true);
  root->addChild(keyed);
  backKey();
  frames(1);
  EXPECT_EQ(backs, 1);
  // Switched off while the layer is running, so the second key press must leave the count at 1.
  keyed->setKeypadEnabled(false);
  backKey();
  frames(1);
  EXPECT_EQ(backs, 1);
}

TEST_F(TouchTest, ALostLiftIsCancelledBeforeTheFingerGoesDownAgain) {
  root->addChild(Targeted::make("t", 0, false));
  touchDown(0, 10, 10);
  frames(1);
  take();
  // Both phases come out of this one event: the old touch is cancelled for every handler that had
  // it before the new one begins.
  touchDown(0, 20, 20);  // finger 0 never lifted
  frames(1);
  EXPECT_EQ(take(), (std::vector<std::string>{"t.cancelled0", "layer.cancelled0", "t.began0", "layer.began0"}));
  // Had the old touch been carried on, its previous location would be (10, 10).
  EXPECT_EQ(root->previous.back(), (std::vector<Vec2>{{20, 20}}));  // a fresh touch
  touchUp(0, 20, 20);
  frames(1);
  EXPECT_EQ(take(), (std::vector<std::string>{"t.ended0", "layer.ended0"}));
  EXPECT_EQ(Director::instance().touchDispatcher().activeTouchCount(), 0u);
}

TEST_F(TouchTest, AnIdGivenTwiceInOneEventIsOneFingerAtItsLastPoint) {
  root->addChild(Targeted::make("t", 0, false));
  for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
    // Finger 7 comes first at (1, 1) and last at (2, 2), around finger 3. Every phase must report
    // it once, at (2, 2), and sorted after 3.
    touches(phase, {{7, {1, 1}}, {3, {5, 5}}, {7, {2, 2}}});
    frames(1);
  }
  EXPECT_EQ(take(), (std::vector<std::string>{"t.began3", "t.began7", "layer.began37", "t.moved3", "t.moved7",
                                              "layer.moved37", "t.ended3", "t.ended7", "layer.ended37"}));
  // Entry 0 is from the began phase, where the previous location equals the starting one.
  EXPECT_EQ(root->previous[0], (std::vector<Vec2>{{5, 5}, {2, 2}}));
  EXPECT_EQ(Director::instance().touchDispatcher().activeTouchCount(), 0u);
}

TEST_F(TouchTest, TouchesEnabledOnARunningLayerRegisterAtOnce) {
  auto* late = stage::create<SetLayer>();
  late->name = "late";
  root->addChild(late);  // running, touches still off
  touchDown(0, 1, 1);
  frames(1);
  EXPECT_EQ(take(), (std::vector<std::string>{"layer.began0"}));
  // The finger is already down at this point. As a set handler, "late" still gets the end of a
  // touch whose beginning it missed.
  late->setTouchEnabled(true);
  touchUp(0, 1, 1);
  frames(1);
  EXPECT_EQ(take(), (std::vector<std::string>{"late.ended0", "layer.ended0"}));  // the newest first
  late->setTouchEnabled(false);
  touchDown(1, 1, 1);
  frames(1);
  EXPECT_EQ(take(), (std::vector<std::string>{"layer.began1"}));
}
