// Scheduled callbacks: every frame, at an interval, once; only while running; safe mutation.
#include "StageTest.h"

using namespace stage;

namespace {
// Counts calls through two member functions, one taking the elapsed time and one taking nothing,
// to cover both forms of schedule().
struct Ticker : Layer {
  int ticks = 0;
  int plain = 0;
  void tick(float) { ++ticks; }
  void noArg() { ++plain; }
};
}  // namespace

class SchedulerTest : public StageTest {
 protected:
  void SetUp() override {
    // The base set-up must run first, since it prepares the engine in which the layer is created.
    StageTest::SetUp();
    layer = stage::create<Ticker>();
    RefPtr<Ticker> keep(layer);
    // Holds a reference for the whole test, so the plain layer pointer stays valid even while the
    // layer is in no scene.
    held = keep;
  }
  Ticker* layer = nullptr;
  RefPtr<Ticker> held;
};

TEST_F(SchedulerTest, CallbacksStartWhenTheNodeRunsAndFireOnTheirSchedule) {
  // Each list stores the number of the frame in which its callback ran, so both the count and the
  // timing can be checked.
  std::vector<int> everyFrame, interval, once, delayed;
  int frame = 0;
  layer->schedule("frame", [&](float) { everyFrame.push_back(frame); });
  layer->schedule(
      "four", [&](float) { interval.push_back(frame); }, 4.0f);
  layer->scheduleOnce(
      "once", [&](float) { once.push_back(frame); }, 0.5f);
  layer->schedule(
      "twice", [&](float) { delayed.push_back(frame); }, 1.0f, 2, 1.0f);
  for (int i = 0; i < 30; ++i) frames(1);  // not running yet: nothing counts
  EXPECT_TRUE(everyFrame.empty() && interval.empty() && once.empty());
  runLayer(layer);
  // Numbered from 1, so at 60 frames a second a callback due after t seconds shows up as frame 60
  // * t: 0.5 s is 30 and 4 s is 240.
  for (frame = 1; frame <= 600; ++frame) frames(1);
  EXPECT_EQ(everyFrame.size(), 600u);
  EXPECT_EQ(interval, (std::vector<int>{240, 480}));  // first 4 s after entering, then every 4 s
  EXPECT_EQ(once, (std::vector<int>{30}));
  EXPECT_EQ(delayed, (std::vector<int>{120, 180}));  // delay + interval, then interval; two calls
  EXPECT_FALSE(layer->isScheduled("once"));
  EXPECT_FALSE(layer->isScheduled("twice"));
}

TEST_F(SchedulerTest, MemberCallbacksWithAndWithoutTheTimeArgument) {
  runLayer(layer);
  layer->schedule(&Ticker::tick);
  layer->schedule(&Ticker::noArg);
  layer->schedule(&Ticker::tick);  // again: replaces, never doubles
  frames(3);
  EXPECT_EQ(layer->ticks, 3);
  EXPECT_EQ(layer->plain, 3);
  // The member function itself is the key here, so unscheduling tick leaves noArg running: 3 + 2 =
  // 5 calls.
  EXPECT_TRUE(layer->isScheduled(&Ticker::tick));
  layer->unschedule(&Ticker::tick);
  frames(2);
  EXPECT_EQ(layer->ticks, 3);
  EXPECT_EQ(layer->plain, 5);
}

TEST_F(SchedulerTest, ChangesFromInsideACallbackAreSafe) {
  runLayer(layer);
  std::vector<std::string> calls;
  layer->schedule("a", [&](float) {
    calls.push_back("a");
    layer->unschedule("a");                                      // itself
    layer->unschedule("b");                                      // a later one: does not run this frame
    layer->schedule("c", [&](float) { calls.push_back("c"); });  // starts next frame
  });
  // Scheduled after "a" and so due later in the same frame, which lets "a" cancel it before its
  // turn.
  layer->schedule("b", [&](float) { calls.push_back("b"); });
  frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
  frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}

TEST_F(SchedulerTest, ExitPausesAndCleanupStops) {
  runLayer(layer);
  auto* child = Node::create();
  layer->addChild(child);
  int n = 0;
  child->schedule("n", [&](float) { ++n; });
  frames(2);
  // Without this reference, removal could free the child while the test still uses it.
  RefPtr<Node> keep(child);
  child->removeFromParent(false);  // exit without cleanup: paused, still scheduled
  frames(2);
  EXPECT_EQ(n, 2);
  EXPECT_TRUE(child->isScheduled("n"));
  // Entering again resumes the callback without a new schedule() call.
  layer->addChild(child);
  frames(1);
  // Two calls before the removal and one after: the paused frames are not made up.
  EXPECT_EQ(n, 3);
  child->removeFromParent(true);
  EXPECT_FALSE(child->isScheduled("n"));
}

TEST_F(SchedulerTest, UpdateHookAndActionsRunBeforeCallbacks) {
  runLayer(layer);
  auto* n = Node::create();
  layer->addChild(n);
  n->setPosition(0, 0);
  // Starts at a value the movement can't give, so a callback that never ran would show.
  float seen = -1;
  n->runAction(MoveBy::create(1, {60, 0}));
  n->schedule("read", [&](float) { seen = n->positionX(); });
  frames(1);
  // 60 units in one second is 1 unit per frame; a callback running before the action would have
  // read 0.
  EXPECT_NEAR(seen, 1, 1e-4);  // the action had already stepped this frame
}
