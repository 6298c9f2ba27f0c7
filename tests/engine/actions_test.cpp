// Actions: values over time, start values, first step by dt, tiny durations, order, composites,
// frame animation, call-backs that remove their node.
#include "StageTest.h"

using namespace stage;

// Base fixture for the action tests. The node hangs under a layer in the running scene, since an
// action makes progress only while its node runs; frames(n) then steps time at 60 frames a second.
// The plain pointers own nothing: the scene tree keeps both objects alive.
class ActionsTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    layer = Layer::create();
    runLayer(layer);
    node = Sprite::create();
    layer->addChild(node);
  }
  Layer* layer = nullptr;
  Sprite* node = nullptr;
};

TEST_F(ActionsTest, IntervalActionsReachTheirValuesOnTime) {
  // One row per action, with a length of 1 s: start is read straight after runAction, atHalf after
  // 30 frames and atEnd after 60.
  struct Case {
    const char* what;
    std::function<Action*()> make;
    std::function<float(Node*)> read;
    float start, atHalf, atEnd;
    // The FadeIn row is the one that sets it: from 55 to 255, half way is 55 + 200 / 2 = 155. A
    // fade that began at 0 would show about 127 there.
    std::uint8_t opacity = 255;  // the node's opacity before the action
  } cases[] = {
      {"MoveTo x",
       [] {
         return MoveTo::create(1, {160, 0});
       },
       [](Node* n) { return n->positionX(); }, 100, 130, 160},
      {"MoveBy x",
       [] {
         return MoveBy::create(1, {-40, 0});
       },
       [](Node* n) { return n->positionX(); }, 100, 80, 60},
      {"ScaleTo uniform", [] { return ScaleTo::create(1, 3); }, [](Node* n) { return n->scaleY(); }, 1, 2, 3},
      {"ScaleTo per axis", [] { return ScaleTo::create(1, 1.0f, 0.5f); }, [](Node* n) { return n->scaleY(); }, 1, 0.75f,
       0.5f},
      {"RotateTo", [] { return RotateTo::create(1, -30); }, [](Node* n) { return n->rotation(); }, 0, -15, -30},
      {"FadeTo", [] { return FadeTo::create(1, 55); }, [](Node* n) { return float(n->opacity()); }, 255, 155, 55},
      {"FadeOut", [] { return FadeOut::create(1); }, [](Node* n) { return float(n->opacity()); }, 255, 127, 0},
      {"FadeIn from where it stands", [] { return FadeIn::create(1); }, [](Node* n) { return float(n->opacity()); }, 55,
       155, 255, 55},
      {"JumpTo lands",
       [] {
         // Two jumps fill 1 s, so at 0.5 s the first has just landed and y is back at 50, the same
         // as at the end.
         return JumpTo::create(1, {200, 50}, 30, 2);
       },
       [](Node* n) { return n->positionY(); }, 50, 50, 50},
  };
  for (const auto& c : cases) {
    // The rows share one node, so whatever an earlier row left running or changed is undone before
    // the next action takes its start value.
    node->stopAllActions();
    node->setPosition(100, 50);
    node->setScale(1);
    node->setRotation(0);
    node->setOpacity(c.opacity);
    node->runAction(c.make());
    EXPECT_NEAR(c.read(node), c.start, 1e-3) << c.what << " before any frame";
    frames(30);
    // The wide tolerance allows for opacity being a whole number: FadeOut passes 127.5 here and
    // the table expects 127.
    EXPECT_NEAR(c.read(node), c.atHalf, 1.01) << c.what << " at 0.5 s";
    frames(30);
    EXPECT_NEAR(c.read(node), c.atEnd, 1e-3) << c.what << " at 1 s";
    EXPECT_EQ(node->numberOfRunningActions(), 0u) << c.what << " is done after 60 frames";
  }
}

TEST_F(ActionsTest, StartValuesAreTakenWhenTheActionStarts) {
  node->setPosition(0, 0);
  node->runAction(Sequence::create({DelayTime::create(0.5f), MoveTo::create(0.5f, {100, 0})}));
  frames(10);
  node->setPosition(50, 0);  // moved while the delay runs: the move starts from here
  frames(35);
  // 45 frames are 0.75 s, half way through the move: from 50 to 100 that is about 75. A start
  // value taken when the action was made would be 0 and give about 50.
  EXPECT_GT(node->positionX(), 50);
  EXPECT_LT(node->positionX(), 100);
  frames(20);
  EXPECT_FLOAT_EQ(node->positionX(), 100);
}

TEST_F(ActionsTest, TinyAndZeroDurationsFinishInTheFrameThatStartsThem) {
  for (float d : {0.0f, 1e-8f, 0.0001f, 0.001f}) {
    node->setPosition(0, 0);
    node->setScale(1);
    // The touch is sent before the layer that handles it exists, so touchesBegan runs when
    // frames(1) delivers it.
    touchDown(0, 1, 1);  // start from inside a touch handler, like the game does
    struct Starter : Layer {
      Node* target;
      float duration;
      void touchesBegan(const TouchSet&) override {
        target->runAction(MoveTo::create(duration, {10, 20}));
        target->runAction(ScaleTo::create(duration, 1e-8f));
      }
    };
    // new hands this test one reference and addChild takes another; release gives up the first, so
    // removeFromParent below can free the layer.
    auto* starter = new Starter();
    starter->init();
    starter->target = node;
    starter->duration = d;
    starter->setTouchEnabled(true);
    layer->addChild(starter);
    starter->release();
    frames(1);
    EXPECT_EQ(node->position(), Vec2(10, 20)) << d;
    EXPECT_FLOAT_EQ(node->scaleX(), 1e-8f) << d;
    EXPECT_EQ(node->numberOfRunningActions(), 0u) << d;
    // Taking the layer out keeps it from answering the next duration's touch, and touchUp ends
    // this one so that id 0 can be pressed again.
    starter->removeFromParent();
    touchUp(0, 1, 1);
    frames(1);
  }
}

TEST_F(ActionsTest, TheLaterStartedActionWinsAndAFinishingOneDoesNotOverride) {
  node->setPosition(0, 0);
  node->runAction(MoveTo::create(0.5f, {100, 0}));
  frames(15);
  node->runAction(MoveTo::create(1.0f, {0, 0}));  // the reverse fold, started mid-way
  // The second move starts at x = 50 and falls to 0 over 60 frames. The first one ends while this
  // loop runs, at i = 14, where its own value would be 100; the bound of 50 catches such a write.
  for (int i = 0; i < 20; ++i) {
    frames(1);
    EXPECT_LT(node->positionX(), 50) << "frame " << i;
  }
  frames(60);
  EXPECT_FLOAT_EQ(node->positionX(), 0);
}

TEST_F(ActionsTest, ActionsWaitUntilTheirNodeRuns) {
  auto* offstage = Sprite::create();
  RefPtr<Node> hold(offstage);  // its actions do not keep it: a node that is not running is its owner's
  offstage->setPosition(0, 0);
  offstage->runAction(MoveTo::create(0.5f, {100, 0}));
  frames(60);
  EXPECT_EQ(offstage->positionX(), 0);  // not in the running scene: no progress
  layer->addChild(offstage);
  frames(15);
  // Time starts on entering: 15 of 30 frames lead from 0 to 50, with nothing made up for the 60
  // frames spent waiting.
  EXPECT_NEAR(offstage->positionX(), 50, 1e-3);
}

TEST_F(ActionsTest, SequenceCarriesLeftoverTimeAndRunsInstantsTogether) {
  std::vector<std::string> calls;
  node->setPosition(0, 0);
  // One frame is about 0.0167 s, so both 0.001 s moves, the zero delay and the two calls fit into
  // it, provided that each member passes its unused time on. Running move twice adds 10 + 10 = 20.
  auto* move = MoveBy::create(0.001f, {10, 0});
  node->runAction(Sequence::create(CallFunc::create([&] { calls.push_back("a"); }),
                                   CallFuncN::create([&](Node* n) { calls.push_back(n == node ? "n" : "?"); }), move,
                                   DelayTime::create(0), move,  // the same action twice: restarted
                                   nullptr));
  EXPECT_TRUE(calls.empty());  // nothing before the node's next action step
  frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "n"}));
  EXPECT_FLOAT_EQ(node->positionX(), 20);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RepeatsRestartTheirMemberWithFreshStartValues) {
  node->setPosition(0, 0);
  // Three rounds of 0.5 s take 90 frames. A MoveBy that kept its first start value would end at 10
  // each time instead of adding up to 30.
  node->runAction(Repeat::create(MoveBy::create(0.5f, {10, 0}), 3));
  frames(90);
  EXPECT_NEAR(node->positionX(), 30, 1e-3);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);

  node->setRotation(0);
  node->runAction(RepeatForever::create(Sequence::create({RotateTo::create(0.5f, 30), RotateTo::create(0.5f, -30)})));
  // 330 frames are 5.5 s: five full cycles end at -30 and the half cycle after them turns back to
  // 30. Only the first cycle starts from 0.
  frames(60 * 5 + 30);
  EXPECT_NEAR(node->rotation(), 30, 1e-3);  // each cycle starts from where the last one ended
  EXPECT_EQ(node->numberOfRunningActions(), 1u);

  int count = 0;
  node->stopAllActions();
  // A member of zero length uses up no time, so a repeat that ran until the frame's time was spent
  // would not return.
  node->runAction(RepeatForever::create(CallFunc::create([&] { ++count; })));
  frames(5);
  EXPECT_EQ(count, 5);  // a member of no length runs once per frame
}

TEST_F(ActionsTest, OverlappingJumpsReturnToRest) {
  node->setPosition(100, 100);
  node->runAction(JumpBy::create(0.5f, {0, 0}, 40, 1));
  frames(10);
  // The second jump starts in the air, after 10 of the first one's 30 frames. If it took that
  // height as its rest position, the node would finish above 100; by frame 55 both are over and y
  // must be 100.
  node->runAction(JumpBy::create(0.5f, {0, 0}, 40, 1));
  frames(15);
  EXPECT_GT(node->positionY(), 100);
  frames(30);
  EXPECT_NEAR(node->positionY(), 100, 1e-3);
  EXPECT_NEAR(node->positionX(), 100, 1e-3);
}

TEST_F(ActionsTest, EasingsEndExactlyAndShapeTheWay) {
  // ease maps the elapsed share of time to progress. It has to give 0 and 1 at the ends for the
  // wrapped action to land on its target, while values in between may go past 1.
  EXPECT_FLOAT_EQ(EaseBounceOut::ease(0), 0);
  EXPECT_NEAR(EaseBounceOut::ease(1), 1, 1e-5);
  EXPECT_GT(EaseBackOut::ease(0.7f), 1);  // overshoot
  node->setPosition(0, 0);
  node->runAction(EaseBounceOut::create(MoveTo::create(1, {100, 0})));
  frames(30);
  EXPECT_GT(node->positionX(), 50);  // bounce-out is past half way at half time
  frames(30);
  EXPECT_FLOAT_EQ(node->positionX(), 100);
  node->runAction(EaseBackOut::create(MoveTo::create(1, {0, 0})));
  frames(60);
  EXPECT_FLOAT_EQ(node->positionX(), 0);
}

TEST_F(ActionsTest, StopByTagByActionAndAll) {
  auto* a = MoveTo::create(1, {100, 0});
  a->setTag(7);
  node->runAction(a);
  auto* b = ScaleTo::create(1, 2);
  node->runAction(b);
  node->runAction(RotateTo::create(1, 90));
  EXPECT_EQ(node->getActionByTag(7), a);
  node->stopActionByTag(7);
  EXPECT_EQ(node->getActionByTag(7), nullptr);
  node->stopAction(b);
  // The move went by tag and the scale by pointer, which leaves the rotation.
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
  node->stopAllActions();
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  frames(60);
  // No frame passed between starting and stopping, so position and scale still hold their first
  // values.
  EXPECT_EQ(node->positionX(), 0);
  EXPECT_EQ(node->scaleX(), 1);
}

TEST_F(ActionsTest, ACallbackMayRemoveItsOwnNodeWithCleanup) {
  int after = 0;
  auto* doomed = Sprite::create();
  layer->addChild(doomed);
  doomed->runAction(Sequence::create(CallFuncN::create([](Node* n) { n->removeFromParent(true); }),
                                     CallFunc::create([&] { ++after; }), nullptr));
  // A second action on the same node: the removal happens while actions are being stepped, and the
  // cleanup has to take this one out as well.
  doomed->runAction(RepeatForever::create(MoveBy::create(1, {1, 0})));
  // Without this reference the node could be freed by its own removal, and the checks below would
  // read a dead object.
  RefPtr<Node> watch(doomed);
  frames(1);
  EXPECT_EQ(doomed->parent(), nullptr);
  EXPECT_EQ(doomed->numberOfRunningActions(), 0u);  // cleanup stopped the rest
  EXPECT_EQ(after, 0);
  EXPECT_EQ(watch->refCount(), 1u);  // only our watch holds it now
}

TEST_F(ActionsTest, CallbacksWithDataAndObject) {
  void* seen = nullptr;
  Ref* object = nullptr;
  int data = 3;
  auto* target = Node::create();
  node->runAction(Sequence::create(CallFuncND::create([&](Node*, void* d) { seen = d; }, &data),
                                   CallFuncO::create([&](Ref* o) { object = o; }, target), nullptr));
  frames(2);  // the target was kept alive by the action past the first drain
  EXPECT_EQ(seen, &data);
  EXPECT_EQ(object, target);
}

class AnimateTest : public ActionsTest {
 protected:
  // Makes pictures of 10x5, 20x10 and 30x15, so the node's content size tells which one is shown,
  // and keeps the same pointers in textures for comparison.
  Animation* threeFrames(float delay) {
    std::vector<TexturePtr> frames;
    for (int i = 1; i <= 3; ++i) {
      frames.push_back(
          std::make_shared<Texture2D>(10 * i, 5 * i, std::vector<std::uint8_t>(Image::rgbaBytes(10 * i, 5 * i), 255)));
    }
    textures = frames;
    return Animation::create(frames, delay);
  }
  std::vector<TexturePtr> textures;
};

TEST_F(AnimateTest, ShowsFrameByElapsedTimeEvenWhileHiddenAndKeepsTheLastOne) {
  node->setVisible(false);
  node->runAction(Animate::create(threeFrames(0.1f)));
  EXPECT_EQ(node->texture(), nullptr);
  // frames counts on from the previous step, giving totals of 1, 5, 6, 11, 12 and 22. A picture
  // lasts 6 frames, so total 6 shows index 1, total 12 shows index 2, and 22 lies past the end at
  // 18.
  struct Step {
    int frames;
    int shown;
  } steps[] = {{1, 0}, {4, 0}, {1, 1}, {5, 1}, {1, 2}, {10, 2}};  // frame = floor(elapsed / 0.1)
  for (const auto& s : steps) {
    this->frames(s.frames);
    EXPECT_EQ(node->texture(), textures[static_cast<std::size_t>(s.shown)]);
    const auto scale = static_cast<float>(s.shown + 1);
    EXPECT_EQ(node->contentSize(), Size(10.0f * scale, 5.0f * scale));
  }
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  EXPECT_EQ(node->texture(), textures[2]);  // no restore of an original frame
}

TEST_F(AnimateTest, StoppedAnimationKeepsItsFrameAndSetsFramesOnlyOnChange) {
  node->runAction(RepeatForever::create(Animate::create(threeFrames(0.1f))));
  // 7 frames are about 0.117 s, so index floor(1.17) = 1 is shown, and the next frame is still
  // index 1.
  frames(7);
  EXPECT_EQ(node->texture(), textures[1]);
  node->setTexture(textures[0]);  // the game swapped the picture; the same frame index writes nothing
  frames(1);
  EXPECT_EQ(node->texture(), textures[0]);
  // Stopping must leave the picture as it stands; the 30 frames after it would show a change if
  // the animation still ran.
  node->stopAllActions();
  frames(30);
  EXPECT_EQ(node->texture(), textures[0]);
}
