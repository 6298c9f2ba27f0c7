// What nodes hand the renderer: world-space quads with anchor, flip, tint x opacity (premultiplied),
// z order, hidden subtrees skipped, batching by texture and blend.
#include "StageTest.h"

using namespace stage;

class DrawingTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    layer = Layer::create();
    runLayer(layer);
    tex = std::make_shared<Texture2D>(40, 20, std::vector<std::uint8_t>(40 * 20 * 4, 255), "t");
    other = std::make_shared<Texture2D>(8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255), "o");
  }
  const std::vector<NullRenderer::DrawnQuad>& drawn() {
    frames(1);
    return nullRenderer()->lastFrame();
  }
  Layer* layer = nullptr;
  TexturePtr tex, other;
};

TEST_F(DrawingTest, SpriteQuadHonoursAnchorScaleFlipAndTint) {
  auto* s = Sprite::createWithTexture(tex);
  s->setPosition(100, 100);
  s->setScaleX(2);
  s->setColor({255, 128, 0});
  s->setOpacity(128);
  layer->addChild(s);
  auto q = drawn();
  ASSERT_EQ(q.size(), 1u);
  const Quad& quad = q[0].quad;
  EXPECT_EQ(q[0].texture, tex.get());
  EXPECT_EQ(q[0].blend, BlendFunc::premultiplied());
  EXPECT_FLOAT_EQ(quad.bl.x, 60);
  EXPECT_FLOAT_EQ(quad.bl.y, 90);
  EXPECT_FLOAT_EQ(quad.tr.x, 140);
  EXPECT_FLOAT_EQ(quad.tr.y, 110);
  EXPECT_FLOAT_EQ(quad.bl.u, 0);
  EXPECT_FLOAT_EQ(quad.bl.v, 1);  // bottom of the picture
  EXPECT_FLOAT_EQ(quad.tl.v, 0);
  EXPECT_EQ(quad.bl.r, 128);  // 255 x 128/255
  EXPECT_EQ(quad.bl.g, 64);
  EXPECT_EQ(quad.bl.b, 0);
  EXPECT_EQ(quad.bl.a, 128);
  s->setFlipX(true);
  q = drawn();
  EXPECT_FLOAT_EQ(q[0].quad.bl.u, 1);
  EXPECT_FLOAT_EQ(q[0].quad.bl.x, 60);  // flip mirrors the picture, not the box
}

TEST_F(DrawingTest, RectanglePastThePictureDrawsNothingThere) {
  auto* s = Sprite::createWithTexture(tex);
  s->setAnchorPoint({0, 0});
  s->setTexture(other);  // keeps the 40 x 20 rectangle; the new picture is 8 x 8
  layer->addChild(s);
  auto q = drawn();
  ASSERT_EQ(q.size(), 1u);
  EXPECT_FLOAT_EQ(q[0].quad.tr.u, 1);
  EXPECT_FLOAT_EQ(q[0].quad.bl.v, 1);
  EXPECT_FLOAT_EQ(q[0].quad.bl.x, 0);
  EXPECT_FLOAT_EQ(q[0].quad.bl.y, 12);  // the picture's 8 rows sit at the top of the 20-high box
  EXPECT_FLOAT_EQ(q[0].quad.tr.x, 8);
  EXPECT_FLOAT_EQ(q[0].quad.tr.y, 20);
}

TEST_F(DrawingTest, OrderHiddenAndBatching) {
  auto add = [&](TexturePtr t, int z, float x) {
    auto* s = Sprite::createWithTexture(t);
    s->setPosition(x, 0);
    layer->addChild(s, z);
    return s;
  };
  add(tex, 1, 1);
  add(tex, 0, 2);
  auto* hiddenParent = add(other, 0, 3);
  add(tex, 0, 4);
  auto* shade = LayerColor::create({0, 0, 0, 128}, 10, 10);
  hiddenParent->addChild(Sprite::createWithTexture(tex));
  layer->addChild(shade, -1);
  hiddenParent->setVisible(false);
  nullRenderer()->resetStats();
  auto q = drawn();
  std::vector<float> xs;
  for (auto& d : q) xs.push_back(d.texture ? d.quad.bl.x + 20 : -1);
  EXPECT_EQ(xs, (std::vector<float>{-1, 2, 4, 1}));  // colour layer (z -1), then z 0 in order, then z 1
  EXPECT_EQ(q[0].quad.bl.r, 0);
  EXPECT_EQ(q[0].quad.bl.a, 128);
  EXPECT_EQ(nullRenderer()->drawCalls(), 2u);  // the colour quad, then one batch of three
  hiddenParent->setVisible(true);
  nullRenderer()->resetStats();
  EXPECT_EQ(drawn().size(), 6u);
  EXPECT_EQ(nullRenderer()->drawCalls(), 4u);  // colour | tex | other | its tex child, tex, tex
}
