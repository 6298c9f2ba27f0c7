// Rectangles, transforms, bounding boxes, node-space conversion and child order.
#include <cmath>

#include "StageTest.h"

using namespace stage;

class GeometryTest : public StageTest {};

TEST_F(GeometryTest, RectTestsAreInclusive) {
  const Rect r(10, 20, 30, 40);  // x 10..40, y 20..60
  struct Case {
    Vec2 p;
    bool inside;
  } cases[] = {{{10, 20}, true},      {{40, 60}, true},      {{25, 40}, true}, {{9.99f, 30}, false},
               {{40.01f, 30}, false}, {{20, 60.01f}, false}, {{10, 60}, true}};
  for (const auto& c : cases) EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;

  struct Pair {
    Rect other;
    bool meets;
  } pairs[] = {{{40, 60, 5, 5}, true},                                // corner only
               {{40, 30, 5, 5}, true},                                // edge only
               {{40.5f, 30, 5, 5}, false}, {{0, 0, 100, 100}, true},  // contains
               {{15, 25, 1, 1}, true},                                // contained
               {{10, 61, 5, 5}, false}};
  for (const auto& p : pairs) {
    // Meeting must not depend on which rectangle asks, so each pair is tried both ways round.
    EXPECT_EQ(r.intersectsRect(p.other), p.meets) << p.other.minX() << "," << p.other.minY();
    EXPECT_EQ(p.other.intersectsRect(r), p.meets);
  }
}

TEST_F(GeometryTest, BoundingBoxFollowsAnchorScaleRotation) {
  // The boxes follow from a size of 100 x 40 at (100, 100). With anchor (0.3, 0.2) the left edge
  // is 100 - 0.3 x 100 = 70 and the bottom is 100 - 0.2 x 40 = 92. Turned by 90 about the centre,
  // the half sides 50 and 20 swap, which gives x 80..120 and y 50..150.
  struct Case {
    const char* what;
    Vec2 anchor;
    float sx, sy, rot;
    Rect box;
    bool hidden = false;
  } cases[] = {
      {"centre anchor", {0.5f, 0.5f}, 1, 1, 0, {50, 80, 100, 40}},
      {"bottom-left anchor", {0, 0}, 1, 1, 0, {100, 100, 100, 40}},
      {"top-right anchor", {1, 1}, 1, 1, 0, {0, 60, 100, 40}},
      {"anchor (0.3, 0.2)", {0.3f, 0.2f}, 1, 1, 0, {70, 92, 100, 40}},
      {"scale 2 about centre", {0.5f, 0.5f}, 2, 2, 0, {0, 60, 200, 80}},
      {"90 clockwise swaps sides", {0.5f, 0.5f}, 1, 1, 90, {80, 50, 40, 100}},
      {"bottom anchor, scale y 0.5", {0.5f, 0}, 1, 0.5f, 0, {50, 100, 100, 20}},
      {"degenerate scale", {0.5f, 0.5f}, 1e-8f, 1e-8f, 0, {100, 100, 0, 0}},
      {"hidden keeps its box", {0.5f, 0.5f}, 1, 1, 0, {50, 80, 100, 40}, true},
  };
  for (const auto& c : cases) {
    auto* n = Node::create();
    n->setContentSize({100, 40});
    n->setPosition(100, 100);
    n->setAnchorPoint(c.anchor);
    n->setScale(c.sx, c.sy);
    n->setRotation(c.rot);
    n->setVisible(!c.hidden);
    const Rect b = n->boundingBox();
    // Compared with a tolerance: a quarter turn goes through rounded sine and cosine, and scale
    // 1e-8 would leave a width of about 1e-6 where the row says 0.
    EXPECT_NEAR(b.minX(), c.box.minX(), 1e-3) << c.what;
    EXPECT_NEAR(b.minY(), c.box.minY(), 1e-3) << c.what;
    EXPECT_NEAR(b.size.width, c.box.size.width, 1e-3) << c.what;
    EXPECT_NEAR(b.size.height, c.box.size.height, 1e-3) << c.what;
  }
}

TEST_F(GeometryTest, RotationIsClockwise) {
  auto* n = Node::create();
  n->setRotation(90);
  // The node's +x axis points down the screen after a clockwise quarter turn.
  const Vec2 p = n->convertToWorldSpace({10, 0});
  EXPECT_NEAR(p.x, 0, 1e-4);
  EXPECT_NEAR(p.y, -10, 1e-4);
}

TEST_F(GeometryTest, LayersArePlacedByOriginButScaleAboutTheirAnchor) {
  auto* layer = Layer::create();  // 768 x 1024, anchor ignored for position
  // Halving y about an anchor at the bottom keeps y = 0 in place, so (384, 1024) lands on (384,
  // 512). If the anchor also counted for position, x would shift by half the width, 384.
  layer->setAnchorPoint({0.5f, 0});
  layer->setScaleY(0.5f);
  auto* child = Node::create();
  layer->addChild(child);
  struct Case {
    Vec2 local, world;
  } cases[] = {{{0, 0}, {0, 0}}, {{384, 1024}, {384, 512}}, {{700, 100}, {700, 50}}};
  for (const auto& c : cases) {
    const Vec2 w = layer->convertToWorldSpace(c.local);
    EXPECT_NEAR(w.x, c.world.x, 1e-3);
    EXPECT_NEAR(w.y, c.world.y, 1e-3);
    const Vec2 back = layer->convertToNodeSpace(c.world);
    EXPECT_NEAR(back.x, c.local.x, 1e-3);
    EXPECT_NEAR(back.y, c.local.y, 1e-3);
  }
  // The default: a layer at the origin maps window points to themselves.
  auto* plain = Layer::create();
  EXPECT_EQ(plain->convertToNodeSpace({123, 456}), Vec2(123, 456));
}

TEST_F(GeometryTest, ConversionThroughAncestorsAndSingularTransforms) {
  auto* outer = Node::create();
  outer->setPosition(100, 0);
  outer->setScale(2);
  auto* inner = Node::create();
  inner->setPosition(10, 10);
  outer->addChild(inner);
  // Inner's offset is added first, then outer's scale and position: x is (1 + 10) x 2 + 100 = 122
  // and y is (1 + 10) x 2 + 0 = 22.
  EXPECT_EQ(inner->convertToWorldSpace({1, 1}), Vec2(122, 22));
  EXPECT_EQ(inner->convertToNodeSpace({122, 22}), Vec2(1, 1));

  outer->setScaleY(0);  // singular: no division by zero, and no box contains the result
  const Vec2 p = inner->convertToNodeSpace({384, 512});
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  // The rectangle covers -1e6 to 1e6 on both axes, so the finite result must lie beyond that on at
  // least one of them.
  EXPECT_FALSE(Rect(-1e6f, -1e6f, 2e6f, 2e6f).containsPoint(p));
}

TEST_F(GeometryTest, ParkedNodesNeverContainOnScreenPoints) {
  for (Vec2 park : {Vec2(1e4f, 1e4f), Vec2(1e5f, 1e6f), Vec2(1e6f, 1e6f)}) {
    auto* n = Node::create();
    n->setContentSize({300, 300});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(park);
    // Even the nearest parking place, 1e4 with a centred 300 box, spans 9850..10150 on both axes,
    // far outside the 768 x 1024 window.
    EXPECT_FALSE(n->boundingBox().containsPoint({384, 512}));
    EXPECT_FALSE(n->boundingBox().intersectsRect({0, 0, 768, 1024}));
  }
}

TEST_F(GeometryTest, ChildrenSortByZStablyAndReorderGoesLast) {
  auto* p = Node::create();
  // Tags are given in the order of adding, so the tag lists below show the z order and, within one
  // z, who came first.
  auto tagged = [&](int z, int tag) {
    auto* n = Node::create();
    p->addChild(n, z, tag);
  };
  tagged(0, 1);
  tagged(5, 2);
  tagged(0, 3);
  tagged(-1, 4);
  tagged(5, 5);
  auto tags = [&] {
    std::vector<int> t;
    for (Node* c : p->children()) t.push_back(c->tag());
    return t;
  };
  EXPECT_EQ(tags(), (std::vector<int>{4, 1, 3, 2, 5}));
  // Tag 1 joins z 5 behind 2 and 5, although it was added before both.
  p->reorderChild(p->getChildByTag(1), 5);
  EXPECT_EQ(tags(), (std::vector<int>{4, 3, 2, 5, 1}));
  // Tag 2 becomes the last of z 0, right behind 3, which is the place it already had in the list.
  // The unchanged order proves nothing alone, so its z is checked as well.
  p->reorderChild(p->getChildByTag(2), 0);
  EXPECT_EQ(tags(), (std::vector<int>{4, 3, 2, 5, 1}));
  EXPECT_EQ(p->getChildByTag(2)->zOrder(), 0);
  p->removeChildByTag(3);
  EXPECT_EQ(tags(), (std::vector<int>{4, 2, 5, 1}));
}
