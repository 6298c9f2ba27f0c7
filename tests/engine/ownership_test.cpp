// Reference counting and the autorelease pool: who frees what, and when.
#include "StageTest.h"

using namespace stage;

namespace {
int g_alive = 0;
// Each construction adds one and each destruction takes one away, so `g_alive` tells exactly when
// a node is freed; a double destruction would take it below the expected value.
struct Counted : Node {
  Counted() { ++g_alive; }
  ~Counted() override { --g_alive; }
};
}  // namespace

class OwnershipTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    g_alive = 0;
  }
};

TEST_F(OwnershipTest, CreatedObjectIsFreedAtFrameEndUnlessRetained) {
  stage::create<Counted>();
  auto* kept = stage::create<Counted>();
  auto* parent = stage::create<Counted>();
  parent->addChild(kept);
  parent->retain();
  EXPECT_EQ(g_alive, 3);
  // One reference is the pool's and one the parent's. The frame's end drops the pool's, which
  // frees the first node, since nothing else holds it, and leaves `kept` to its parent.
  EXPECT_EQ(kept->refCount(), 2u);
  frames(1);
  EXPECT_EQ(g_alive, 2);
  EXPECT_EQ(kept->refCount(), 1u);
  parent->release();  // frees the tree
  EXPECT_EQ(g_alive, 0);
}

TEST_F(OwnershipTest, PlainlyConstructedNodeEndsWithItsParentAsOnlyOwner) {
  auto* parent = stage::create<Counted>();
  parent->retain();
  auto* plain = new Counted();
  plain->init();
  parent->addChild(plain);
  // A node made with new is not in the pool, so its first reference belongs to the maker. addChild
  // raises the count to 2 and this release brings it to 1; without it the node would outlive its
  // parent.
  plain->release();  // the maker's reference
  frames(1);
  EXPECT_EQ(plain->refCount(), 1u);
  EXPECT_EQ(g_alive, 2);
  parent->release();
  EXPECT_EQ(g_alive, 0);
}

TEST_F(OwnershipTest, RemovalReleasesAndRefPtrKeepsAlive) {
  auto* parent = stage::create<Counted>();
  RefPtr<Node> keepParent(parent);
  auto* child = stage::create<Counted>();
  parent->addChild(child);
  frames(1);
  {
    // The earlier frame emptied the pool, so the parent was the sole owner. This reference keeps
    // the removed child alive until the block ends, where it is freed at once.
    RefPtr<Node> hold(child);
    child->removeFromParent();
    EXPECT_EQ(g_alive, 2);
    EXPECT_EQ(child->parent(), nullptr);
  }
  EXPECT_EQ(g_alive, 1);
}

TEST_F(OwnershipTest, FailedInitYieldsNullAndFreesTheObject) {
  struct Failing : Counted {
    bool init() override { return false; }
  };
  EXPECT_EQ(stage::create<Failing>(), nullptr);
  EXPECT_EQ(g_alive, 0);
  // An empty pool shows that the failed object was freed directly and not left there for a later
  // frame to release again.
  EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
}

TEST_F(OwnershipTest, ANodeThatRemovesItselfWhileLeavingIsFreedOnce) {
  struct SelfRemover : Counted {
    void onExit() override {
      Counted::onExit();
      removeFromParent();  // a second removal from inside the first
    }
  };
  auto* layer = Layer::create();
  runLayer(layer);
  for (bool cleanup : {true, false}) {
    auto* leaving = stage::create<SelfRemover>();
    layer->addChild(leaving);
    frames(1);
    EXPECT_EQ(g_alive, 1);
    layer->removeChild(leaving, cleanup);
    EXPECT_EQ(layer->childrenCount(), 0u) << cleanup;
    // No frame runs after removeChild, so the node must be freed by the removal itself, and once
    // despite the nested call.
    EXPECT_EQ(g_alive, 0) << cleanup;
  }
}

TEST_F(OwnershipTest, ActionsAndSchedulesDoNotKeepANodeThatIsNotRunning) {
  auto* layer = Layer::create();
  runLayer(layer);
  auto* loose = stage::create<Counted>();  // made, never added
  loose->runAction(RepeatForever::create(MoveBy::create(1, {1, 0})));
  loose->schedule("tick", [](float) {});
  auto* removed = stage::create<Counted>();
  layer->addChild(removed);
  removed->runAction(RepeatForever::create(MoveBy::create(1, {1, 0})));
  auto* moved = stage::create<Counted>();
  layer->addChild(moved);
  moved->runAction(MoveBy::create(1, {60, 0}));
  frames(1);
  EXPECT_EQ(g_alive, 2);             // the loose one went with the pool
  removed->removeFromParent(false);  // no cleanup, and no one else holds it
  EXPECT_EQ(g_alive, 1);
  {
    RefPtr<Node> hold(moved);  // one that is held keeps its actions for when it comes back
    moved->removeFromParent(false);
    frames(30);
    // The move covers 60 units in one second, so its first frame gave 1. The 30 frames off the
    // tree add nothing, and the 59 after its return add the rest.
    EXPECT_NEAR(moved->positionX(), 1, 1e-3);
    layer->addChild(moved);
  }
  frames(59);
  EXPECT_NEAR(moved->positionX(), 60, 1e-3);
  EXPECT_EQ(stage::ActionManager::instance().count(), 0u);
  EXPECT_EQ(Director::instance().scheduler().count(), 0u);
}
