// The frame: its five steps in order, deferred scene replacement, pause and the loop switch.
#include <cstdio>
#include <cstring>
#include <memory>

#include "StageTest.h"

using namespace stage;

namespace {
// Points at the running test's event list. Probe and Drawn write straight through it, so it must
// stay set until the base TearDown has let the last scene go.
std::vector<std::string>* g_events = nullptr;
// Counts live Probe layers; with one in each scene it tells how many scenes still exist.
int g_scenesAlive = 0;

// A layer that records what reaches it, prefixed with its name, so one list shows the order across
// scenes.
struct Probe : Layer {
  std::string name;
  Probe() { ++g_scenesAlive; }
  ~Probe() override { --g_scenesAlive; }
  // The scene owns the probe through addChild. out gets a plain pointer that is valid only as long
  // as the probe lives.
  static Scene* scene(const std::string& name, Probe** out = nullptr) {
    auto* s = Scene::create();
    auto* p = stage::create<Probe>();
    p->name = name;
    p->setTouchEnabled(true);
    p->setKeypadEnabled(true);
    s->addChild(p);
    if (out) *out = p;
    return s;
  }
  void onEnter() override {
    Layer::onEnter();
    g_events->push_back(name + " enter");
  }
  void onExit() override {
    // Written before the base call, the mirror of onEnter, which writes after it.
    g_events->push_back(name + " exit");
    Layer::onExit();
  }
  void touchesBegan(const TouchSet&) override { g_events->push_back(name + " touch"); }
  void backKeyPressed() override { g_events->push_back(name + " back"); }
};
}  // namespace

class DirectorTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    g_events = &events;
    g_scenesAlive = 0;
  }
  void TearDown() override {
    // The base TearDown comes first: it lets the running scene go, and the exit this causes still
    // writes to the list. Only then can the count be 0 and the pointer be cleared.
    StageTest::TearDown();
    EXPECT_EQ(g_scenesAlive, 0);
    g_events = nullptr;
  }
  std::vector<std::string> events;
};

TEST_F(DirectorTest, OneFrameRunsItsStepsInOrder) {
  Probe* p = nullptr;
  Director::instance().runWithScene(Probe::scene("a", &p));
  // Drops the enter event, so the list holds just the frame under test.
  events.clear();
  p->runAction(RepeatForever::create(CallFunc::create([&] { events.push_back("action"); })));
  p->schedule("s", [&](float) { events.push_back("schedule"); });
  Director::instance().addFrameHook([&] { events.push_back("hook"); });
  // Drawing is not among the steps that frames() runs here: the expected list has no draw entry.
  struct Drawn : Node {
    void draw(Renderer&, const AffineTransform&) override { g_events->push_back("draw"); }
  };
  p->addChild(stage::create<Drawn>());
  touchDown(0, 1, 1);
  backKey();
  // Asked for before the frame begins, yet carried out after input, actions, schedules and hooks;
  // hence a exit and b enter come last.
  Director::instance().replaceScene(Probe::scene("b"));
  frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"a touch", "a back", "action", "schedule", "hook", "a exit", "b enter"}));
  EXPECT_EQ(AutoreleasePool::instance().size(), 0u);  // drained
}

TEST_F(DirectorTest, ReplacementIsDeferredAndTheLastRequestWins) {
  Director::instance().runWithScene(Probe::scene("a"));
  frames(1);
  events.clear();
  Director::instance().replaceScene(Probe::scene("b"));
  Director::instance().replaceScene(Probe::scene("c"));
  EXPECT_EQ(Director::instance().runningScene()->mainLayer()->className(), "Probe");
  EXPECT_TRUE(events.empty());  // nothing until step 3
  frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"a exit", "c enter"}));  // b never entered
  EXPECT_EQ(g_scenesAlive, 1);                                         // a and b are freed
  // The probe of c is the one handler left: a's went when it exited, and b's does not count since
  // b did not enter.
  EXPECT_EQ(Director::instance().touchDispatcher().handlerCount(), 1u);
  EXPECT_EQ(Director::instance().keypadDispatcher().count(), 1u);
  Director::instance().replaceScene(nullptr);  // logs and keeps the running scene
  frames(1);
  EXPECT_TRUE(logged("replaceScene with no scene"));
  EXPECT_NE(Director::instance().runningScene(), nullptr);
}

TEST_F(DirectorTest, TheOldSceneStopsAndIsFreedWithItsWholeTree) {
  Probe* p = nullptr;
  Director::instance().runWithScene(Probe::scene("a", &p));
  auto* child = Sprite::create();
  p->addChild(child);
  child->runAction(RepeatForever::create(MoveBy::create(1, {1, 0})));
  p->schedule("s", [](float) {});
  frames(1);
  EXPECT_EQ(stage::ActionManager::instance().count(), 1u);
  Director::instance().replaceScene(Probe::scene("b"));
  frames(1);
  // The action repeats forever and the schedule has no end of its own; both stop because replacing
  // the scene cleans up its tree.
  EXPECT_EQ(stage::ActionManager::instance().count(), 0u);
  EXPECT_EQ(Director::instance().scheduler().count(), 0u);
  EXPECT_EQ(g_scenesAlive, 1);
}

TEST_F(DirectorTest, ASceneDroppedBeforeItEntersIsFreedWithItsActionsSchedulesAndPictures) {
  auto& d = Director::instance();
  d.runWithScene(Probe::scene("a"));
  frames(1);
  events.clear();
  const TexturePtr drop = TextureCache::instance().addImage("Water_Drop1_animation.png");
  // Baseline with the holders outside scene b, this local pointer among them; the count must
  // return to it once b is gone.
  const long holders = drop.use_count();
  // Set up as an activity does: pictures, running actions and schedules, some of which hold the
  // scene's own nodes, then dropped for another request of the same frame.
  Probe* b = nullptr;
  d.replaceScene(Probe::scene("b", &b));
  auto* sprite = Sprite::create("Water_Drop1_animation.png");
  b->addChild(sprite);
  sprite->runAction(RepeatForever::create(MoveBy::create(1, {1, 0})));
  // The call holds b while b's action holds the call, a cycle that reference counting alone would
  // not free. The schedule below holds the sprite in a like way. Dropping the scene has to release
  // both.
  b->runAction(RepeatForever::create(Sequence::create({DelayTime::create(1), CallFuncO::create([](Ref*) {}, b)})));
  b->schedule("tick", [keep = RefPtr<Node>(sprite)](float) {});
  b->scheduleOnce(
      "later", [](float) {}, 5);
  EXPECT_GT(drop.use_count(), holders);
  d.replaceScene(Probe::scene("c"));
  frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"a exit", "c enter"}));
  EXPECT_EQ(g_scenesAlive, 1);  // only c
  EXPECT_EQ(drop.use_count(), holders);
  EXPECT_EQ(stage::ActionManager::instance().count(), 0u);
  EXPECT_EQ(d.scheduler().count(), 0u);
}

TEST_F(DirectorTest, PauseStopsTimeAndStoppedLoopSkipsFrames) {
  Probe* p = nullptr;
  Director::instance().runWithScene(Probe::scene("a", &p));
  p->setPosition(0, 0);
  p->runAction(MoveBy::create(1, {60, 0}));
  auto& d = Director::instance();
  d.pause();
  frames(10);
  EXPECT_EQ(p->positionX(), 0);
  touchDown(0, 1, 1);
  frames(1);
  EXPECT_EQ(events.back(), "a touch");  // input still flows while paused
  d.resume();
  frames(1);
  // 60 units in 1 s is 1 unit a frame, so the frames spent paused are not caught up.
  EXPECT_NEAR(p->positionX(), 1, 1e-4);
  d.stopAnimation();
  const auto before = d.frameCount();
  // mainLoop is called directly; while the loop is stopped it returns without counting a frame.
  d.mainLoop(kDt);
  EXPECT_EQ(d.frameCount(), before);
  d.startAnimation();
  d.mainLoop(kDt);
  EXPECT_EQ(d.frameCount(), before + 1);
  EXPECT_DOUBLE_EQ(d.animationInterval(), 1.0 / 60);
  EXPECT_EQ(d.winSize(), Size(768, 1024));
}

TEST_F(DirectorTest, NotificationsReachObserversByName) {
  auto& nc = NotificationCenter::instance();
  int seen = 0;
  Ref* got = nullptr;
  // Its address alone is used, as the observer's identity, so it needs no value.
  int key;
  nc.addObserver(&key, "event_come_to_foreground", [&](Ref* o) {
    ++seen;
    got = o;
  });
  // Adds 100, so a post that reached the wrong name would show in seen.
  nc.addObserver(&key, "other", [&](Ref*) { seen += 100; });
  auto* n = Node::create();
  nc.post("event_come_to_foreground", n);
  nc.post("event_come_to_foreground");
  EXPECT_EQ(seen, 2);
  // The second post carried no object, and its null replaced the node from the first.
  EXPECT_EQ(got, nullptr);
  EXPECT_EQ(nc.postCount("event_come_to_foreground"), 2u);
  nc.removeAllObservers(&key);
  nc.post("other");
  EXPECT_EQ(seen, 2);
}

TEST_F(DirectorTest, AnObserverRemovedDuringAPostIsNotCalledAndOneAddedWaits) {
  auto& nc = NotificationCenter::instance();
  std::vector<std::string> calls;
  int first, second, late;
  nc.addObserver(&first, "event_come_to_foreground", [&](Ref*) {
    calls.push_back("first");
    nc.removeAllObservers(&second);  // e.g. the second one's owner goes away
    // Must wait for the next post: an observer added while the current one is being delivered does
    // not join it.
    nc.addObserver(&late, "event_come_to_foreground", [&](Ref*) { calls.push_back("late"); });
  });
  nc.addObserver(&second, "event_come_to_foreground", [&](Ref*) { calls.push_back("second"); });
  nc.post("event_come_to_foreground");
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  // first goes now, or the next post would register late once more.
  nc.removeAllObservers(&first);
  nc.post("event_come_to_foreground");
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
  EXPECT_EQ(nc.observerCount("event_come_to_foreground"), 1u);
}

TEST_F(DirectorTest, AFrameHookRemovedByAnEarlierOneIsNotCalledAndOneAddedWaits) {
  auto& d = Director::instance();
  std::vector<std::string> calls;
  // Filled in after the first hook is registered; that hook holds it by reference and reads it
  // when the frame runs.
  int second = 0;
  const int first = d.addFrameHook([&] {
    calls.push_back("first");
    d.removeFrameHook(second);
    d.addFrameHook([&] { calls.push_back("late"); });
  });
  second = d.addFrameHook([&] { calls.push_back("second"); });
  frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  d.removeFrameHook(first);
  frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

// The memory a scene freed goes back to the system after a scene change, not at every frame. The
// blocks lie below one that stays, so the C library could not give them back by itself.
TEST_F(DirectorTest, FreedMemoryGoesBackAfterASceneChange) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator keeps freed memory in its own quarantine";
#endif
  // Reads the second number in statm, the resident pages, and counts 4096 bytes for each. Gives 0
  // where the file can't be read.
  auto residentMiB = [] {
    long size = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(f, "%ld %ld", &size, &resident) != 2) resident = 0;
      std::fclose(f);
    }
    return static_cast<double>(resident) * 4096 / (1024 * 1024);
  };
  Director::instance().runWithScene(Probe::scene("a"));
  frames(2);
  std::vector<std::unique_ptr<char[]>> blocks;
  for (int i = 0; i < 8192; ++i) {
    blocks.emplace_back(new char[4096]);
    // Writing makes the pages resident, so that they show in the measurement. 8192 blocks of 4096
    // bytes make 32 MiB.
    std::memset(blocks.back().get(), i, 4096);
  }
  // Larger than any free block so far, smaller than a block of its own mapping: it comes from the
  // heap's top, above the 32 MiB.
  auto stays = std::make_unique<char[]>(200 * 1024);
  blocks.clear();
  // Taken after the blocks are freed but before a frame runs, so it still includes them: the block
  // that stays keeps the heap's top in place.
  const double freed = residentMiB();
  frames(2);
  EXPECT_GT(residentMiB(), freed - 8) << "a frame alone gives nothing back";
  Director::instance().replaceScene(Probe::scene("b"));
  frames(2);
  // More than 24 of the 32 MiB must have gone; the margin of 8 MiB, used above as well, allows for
  // other memory coming and going.
  EXPECT_LT(residentMiB(), freed - 24);
}
