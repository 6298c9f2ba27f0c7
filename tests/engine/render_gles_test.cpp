// Pixels and draw calls of the GLES2 renderer, fed quads directly.
#include "render_fixture.h"

namespace {

using namespace render_test;
using stage::BlendFunc;

TEST_F(EglTest, TintedTranslucentSpriteOverColourLayer) {
  begin();
  const auto layer = rectQuad(0, 0, kW, kH, {0, 0, 200, 255});
  renderer->drawQuads(nullptr, BlendFunc::premultiplied(), &layer, 1);
  // Texel (128,128,128,128) is white at half alpha, premultiplied; tint (255,128,0) at full opacity.
  auto tex = solidTexture(4, 4, {128, 128, 128, 128});
  // The sprite covers pixels 4 to 7 on both axes. There the blue below becomes 200 * 127/255 =
  // 99.6, about 100, and the alpha 128 + 127 = 255, so the surface stays opaque.
  const auto sprite = rectQuad(4, 4, 8, 8, {255, 128, 0, 255});
  renderer->drawQuads(tex.get(), BlendFunc::premultiplied(), &sprite, 1);
  const auto px = frame();
  // S = (128, 64, 0, 128); D' = S + D * (1 - 128/255)
  EXPECT_TRUE(near(at(px, frameW, frameH, 5, 5), {128, 64, 100, 255}));
  EXPECT_TRUE(near(at(px, frameW, frameH, 1, 1), {0, 0, 200, 255}));
  EXPECT_TRUE(near(at(px, frameW, frameH, 8, 8), {0, 0, 200, 255}));  // the sprite ends before pixel 8
  // An opacity of 64 scales every channel of the premultiplied texel.
  begin();
  auto opaque = solidTexture(2, 2, {200, 100, 40, 255});
  // Colours are premultiplied, so opacity goes into all four vertex channels and not into alpha
  // alone: 200 * 64/255 is about 50, 100 gives 25, 40 gives 10 and 255 gives 64. The frame was
  // cleared to transparent, so nothing below adds to this.
  const auto faded = rectQuad(0, 0, kW, kH, {64, 64, 64, 64});
  renderer->drawQuads(opaque.get(), BlendFunc::premultiplied(), &faded, 1);
  EXPECT_TRUE(near(at(frame(), kW, kH, 3, 3), {50, 25, 10, 64}));
}

TEST_F(EglTest, RowsComeBackTopFirstAndTexturesShowTheRightWayUp) {
  begin();
  auto tex = cornersTexture();
  const auto q = rectQuad(0, 0, kW, kH);
  renderer->drawQuads(tex.get(), BlendFunc::premultiplied(), &q, 1);
  const auto px = frame();
  // This has to stop the test on a wrong size, because at() indexes the bytes without a bounds
  // check.
  ASSERT_EQ(px.size(), std::size_t{kW * kH * 4});
  // Four texels are stretched over 16 x 16 pixels, and filtering mixes them towards the middle.
  // The corner pixels are the places to find the pure colours.
  EXPECT_TRUE(near(at(px, kW, kH, 0, kH - 1), {255, 0, 0, 255}));  // top-left: red
  EXPECT_TRUE(near(at(px, kW, kH, kW - 1, kH - 1), {0, 255, 0, 255}));
  EXPECT_TRUE(near(at(px, kW, kH, 0, 0), {0, 0, 255, 255}));  // bottom-left: blue
  EXPECT_TRUE(near(at(px, kW, kH, kW - 1, 0), {255, 255, 255, 255}));
  // The first bytes of the readback are the top row.
  EXPECT_EQ(px[0], 255);
  // With the bottom row first the readback would begin with the blue texel, giving 0 in px[0] and
  // 255 in px[2].
  EXPECT_EQ(px[2], 0);
}

TEST_F(EglTest, RotatedAndFlippedCornersMoveTheTexture) {
  auto tex = cornersTexture();
  struct Case {
    const char* name;
    stage::Quad quad;
    Rgba topLeft, bottomLeft;
  };
  auto q = rectQuad(0, 0, kW, kH);
  stage::Quad flipped = q;  // horizontal flip: u mirrored
  std::swap(flipped.bl.u, flipped.br.u);
  std::swap(flipped.tl.u, flipped.tr.u);
  // Turned 90 degrees clockwise: the picture's top-left corner goes to the top-right of the screen.
  stage::Quad turned = q;
  turned.tl.x = kW, turned.tl.y = kH;  // picture top-left
  turned.tr.x = kW, turned.tr.y = 0;   // picture top-right
  turned.bl.x = 0, turned.bl.y = kH;   // picture bottom-left
  turned.br.x = 0, turned.br.y = 0;    // picture bottom-right
  const Case cases[] = {
      {"flip", flipped, {0, 255, 0, 255}, {255, 255, 255, 255}},
      {"turn", turned, {0, 0, 255, 255}, {255, 255, 255, 255}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    begin();
    renderer->drawQuads(tex.get(), BlendFunc::premultiplied(), &c.quad, 1);
    const auto px = frame();
    EXPECT_TRUE(near(at(px, kW, kH, 0, kH - 1), c.topLeft));
    EXPECT_TRUE(near(at(px, kW, kH, 0, 0), c.bottomLeft));
  }
}

TEST_F(EglTest, SurfaceStretchesTheDesignSpaceOnEachAxis) {
  begin(32, 8);  // twice as wide, half as tall as the 16 x 16 design space
  // In pixels the quad covers x 0..16 and y 0..4, since x is doubled and y halved. Pixel (15, 3)
  // is therefore the last one inside, while x = 16 and y = 4 are the first ones outside.
  const auto q = rectQuad(0, 0, 8, 8, {255, 0, 0, 255});
  renderer->drawQuads(nullptr, BlendFunc::premultiplied(), &q, 1);
  const auto px = frame();
  ASSERT_EQ(frameW, 32);
  ASSERT_EQ(frameH, 8);
  EXPECT_TRUE(near(at(px, 32, 8, 15, 3), {255, 0, 0, 255}));
  EXPECT_TRUE(near(at(px, 32, 8, 16, 3), {0, 0, 0, 0}));
  EXPECT_TRUE(near(at(px, 32, 8, 15, 4), {0, 0, 0, 0}));
}

TEST_F(EglTest, EraserClearsWhereTheStampIsOpaqueAndScalesWhereItIsNot) {
  auto target = renderer->createTarget(8, 8);
  ASSERT_TRUE(near(at(renderer->readTarget(*target), 8, 8, 3, 3), {0, 0, 0, 0}));  // transparent when made
  auto opaque = solidTexture(2, 2, {255, 255, 255, 255});
  auto half = solidTexture(2, 2, {128, 128, 128, 128});
  renderer->beginTarget(*target);
  // In bytes the target starts as (204, 102, 51, 255). The opaque stamp multiplies it by 0; the
  // half stamp multiplies it by 127/255, which gives about (102, 51, 25, 127).
  renderer->clearTarget(0.8f, 0.4f, 0.2f, 1.0f);
  const auto left = rectQuad(0, 0, 4, 8, {17, 99, 250, 255});  // colour plays no part in erasing
  renderer->drawQuads(opaque.get(), BlendFunc::eraser(), &left, 1);
  const auto right = rectQuad(4, 0, 8, 8);
  renderer->drawQuads(half.get(), BlendFunc::eraser(), &right, 1);
  renderer->endTarget();
  const auto px = renderer->readTarget(*target);
  EXPECT_TRUE(near(at(px, 8, 8, 1, 1), {0, 0, 0, 0}));
  EXPECT_TRUE(near(at(px, 8, 8, 6, 6), {102, 51, 25, 127}));  // D * (1 - 128/255)
}

TEST_F(EglTest, TargetDrawsAtOnceInItsOwnPixelsAndShowsTheRightWayUp) {
  begin();
  auto target = renderer->createTarget(4, 4);
  renderer->beginTarget(*target);
  auto tex = cornersTexture();
  const auto q = rectQuad(0, 0, 4, 4);
  renderer->drawQuads(tex.get(), BlendFunc::premultiplied(), &q, 1);
  const auto dot = rectQuad(0, 0, 1, 1, {9, 9, 9, 255});
  renderer->drawQuads(tex.get(), BlendFunc::premultiplied(), &dot, 1);  // same texture: still its own draw
  // The count is read before endTarget, so both draws must have been issued by then. On the main
  // surface two such quads with the same texture and blend would be merged into one call.
  EXPECT_EQ(renderer->drawCalls(), 2u);
  renderer->endTarget();
  const auto t = renderer->readTarget(*target);
  // The corners read here avoid pixel (0, 0), which the dot has painted over.
  EXPECT_TRUE(near(at(t, 4, 4, 0, 3), {255, 0, 0, 255}));
  EXPECT_TRUE(near(at(t, 4, 4, 3, 0), {255, 255, 255, 255}));
  // Shown on the main surface through a sprite quad, the target keeps its orientation.
  const auto shown = rectQuad(0, 0, kW, kH);
  renderer->drawQuads(target->texture.get(), BlendFunc::premultiplied(), &shown, 1);
  const auto px = frame();
  EXPECT_TRUE(near(at(px, kW, kH, 1, kH - 1), {255, 0, 0, 255}));
  EXPECT_TRUE(near(at(px, kW, kH, kW - 1, 0), {255, 255, 255, 255}));
}

TEST_F(EglTest, QuadsSharingTextureAndBlendGoInOneDrawCall) {
  auto a = solidTexture(2, 2, {255, 0, 0, 255});
  auto b = solidTexture(2, 2, {0, 255, 0, 255});
  std::vector<stage::Quad> quads;
  for (int i = 0; i < 300; ++i) {
    // The quads are 1 x 1 and stay within x 0..16 and y 0..13. None covers the whole surface, so
    // none can hide earlier quads and change the number of calls.
    const auto x = static_cast<float>(i % 16), y = static_cast<float>(i % 13);
    quads.push_back(rectQuad(x, y, x + 1, y + 1));
  }
  struct Case {
    const char* name;
    int expectedCalls;
    std::function<void()> draw;
  };
  // Only neighbours in drawing order may share a call, since moving quads past others could change
  // the picture. The order a, b, a, b thus needs four calls although there are two textures, and a
  // change of blend and back needs three.
  const Case cases[] = {
      {"one texture, one call per quad", 1,
       [&] {
         for (const auto& q : quads) renderer->drawQuads(a.get(), BlendFunc::premultiplied(), &q, 1);
       }},
      {"alternating textures", 4,
       [&] {
         for (auto* t : {a.get(), b.get(), a.get(), b.get()})
           renderer->drawQuads(t, BlendFunc::premultiplied(), quads.data(), quads.size());
       }},
      {"blend change splits", 3,
       [&] {
         renderer->drawQuads(a.get(), BlendFunc::premultiplied(), quads.data(), 10);
         renderer->drawQuads(a.get(), BlendFunc::eraser(), quads.data(), 10);
         renderer->drawQuads(a.get(), BlendFunc::premultiplied(), quads.data(), 10);
       }},
      {"colour quads batch together", 1,
       [&] {
         for (std::size_t i = 0; i < 5; ++i) renderer->drawQuads(nullptr, BlendFunc::premultiplied(), &quads[i], 1);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    begin();
    renderer->resetStats();
    c.draw();
    // Ending the frame issues the batch that is still waiting, so the count has to be read after
    // this.
    frame();
    EXPECT_EQ(renderer->drawCalls(), static_cast<std::size_t>(c.expectedCalls));
  }
}

// What fills nothing is left out and opaque pictures skip blending; the pixels stay what blending
// every quad gives. Each case starts from a clear to red and reads the pixel at (2, 2).
TEST_F(EglTest, FillsOnlyWhatShowsWithTheSamePixels) {
  auto opaque = solidTexture(2, 2, {200, 100, 40, 255});
  auto half = solidTexture(2, 2, {0, 64, 0, 128});
  const auto whole = rectQuad(0, 0, kW, kH);
  const auto corner = rectQuad(0, 0, 8, 8);
  // Returns a copy of the quad with one colour on its four corners, leaving the shared `whole` and
  // `corner` as they are.
  auto quad = [](const stage::Quad& q, Rgba c) {
    stage::Quad out = q;
    for (auto* v : {&out.bl, &out.br, &out.tl, &out.tr})
      v->r = static_cast<std::uint8_t>(c.r), v->g = static_cast<std::uint8_t>(c.g),
      v->b = static_cast<std::uint8_t>(c.b), v->a = static_cast<std::uint8_t>(c.a);
    return out;
  };
  struct Case {
    const char* name;
    std::function<void()> draw;
    Rgba pixel;
    int drawCalls;
  };
  // At opacity 128 the opaque texel becomes about (100, 50, 20, 128) and the red below keeps
  // 127/255, so red ends as 100 + 127. The half texel over the opaque picture leaves (100, 50, 20)
  // of it and adds 64 to green. In the last case, treating the eraser as a cover would show the
  // picture's own colour instead of clearing.
  const Case cases[] = {
      {"an opaque picture shows as it is",
       [&] { renderer->drawQuads(opaque.get(), BlendFunc::premultiplied(), &corner, 1); },
       {200, 100, 40, 255},
       1},
      {"an opaque picture at opacity 128 is blended",
       [&] {
         const auto faded = quad(corner, {128, 128, 128, 128});
         renderer->drawQuads(opaque.get(), BlendFunc::premultiplied(), &faded, 1);
       },
       {100 + 127, 50, 20, 255},
       1},
      {"a whole-surface opaque picture hides the clear and what came before",
       [&] {
         renderer->drawQuads(half.get(), BlendFunc::premultiplied(), &corner, 1);
         renderer->drawQuads(opaque.get(), BlendFunc::premultiplied(), &whole, 1);
       },
       {200, 100, 40, 255},
       1},
      {"what comes after it still shows",
       [&] {
         renderer->drawQuads(opaque.get(), BlendFunc::premultiplied(), &whole, 1);
         renderer->drawQuads(half.get(), BlendFunc::premultiplied(), &corner, 1);
       },
       {100, 50 + 64, 20, 255},
       2},
      {"a faded whole-surface picture hides nothing",
       [&] {
         const auto faded = quad(whole, {128, 128, 128, 128});
         renderer->drawQuads(opaque.get(), BlendFunc::premultiplied(), &faded, 1);
       },
       {100 + 127, 50, 20, 255},
       1},
      {"a colour layer of alpha 0 draws nothing",
       [&] {
         const auto clear = quad(whole, {0, 0, 0, 0});
         renderer->drawQuads(nullptr, BlendFunc::premultiplied(), &clear, 1);
         renderer->drawQuads(opaque.get(), BlendFunc::premultiplied(), &clear, 1);
       },
       {255, 0, 0, 255},
       0},
      {"alpha 0 under a blend that scales the destination by the source still draws",
       [&] {
         // Alpha 0 may be skipped only where the blend leaves the destination alone. Here the
         // destination is multiplied by the source alpha, so the quad turns the red surface into
         // transparent black and must be drawn.
         const auto clear = quad(whole, {0, 0, 0, 0});
         renderer->drawQuads(nullptr, BlendFunc{stage::BlendFactor::Zero, stage::BlendFactor::SrcAlpha}, &clear, 1);
       },
       {0, 0, 0, 0},
       1},
      {"the eraser is never a cover",
       [&] { renderer->drawQuads(opaque.get(), BlendFunc::eraser(), &whole, 1); },
       {0, 0, 0, 0},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The frame is opened by hand because begin() would clear to transparent, and the expected
    // pixels count on red below. The statistics are reset after the clear, so the count covers
    // just the case's own quads.
    renderer->beginFrame(kW, kH, kW, kH);
    renderer->clear(1, 0, 0, 1);
    renderer->resetStats();
    c.draw();
    EXPECT_TRUE(near(at(frame(), kW, kH, 2, 2), c.pixel));
    EXPECT_EQ(renderer->drawCalls(), static_cast<std::size_t>(c.drawCalls));
  }
}

// A picture unscaled on whole pixels shows each texel as it is, read with the cheaper nearest filter;
// a picture that lands between texels is still filtered.
TEST_F(EglTest, TexelsOnWholePixelsAreReadOneToOne) {
  std::vector<std::uint8_t> texels(4 * 4 * 4);
  for (std::size_t i = 0; i < 16; ++i) {
    // The 16 texels get different colours, with red rising and green falling by 16 from one to the
    // next, so a picture shifted by a texel or turned over would not pass.
    texels[i * 4] = static_cast<std::uint8_t>(i * 16);
    texels[i * 4 + 1] = static_cast<std::uint8_t>(255 - i * 16);
    texels[i * 4 + 2] = static_cast<std::uint8_t>(i * 40 % 256);
    texels[i * 4 + 3] = 255;
  }
  auto tex = std::make_shared<stage::Texture2D>(4, 4, texels);
  struct Case {
    const char* name;
    std::vector<stage::Quad> quads;  // drawn in one go; the first is checked texel by texel
    int surface;                     // pixels a side, for the 16 x 16 design space
    GLint filter;
  };
  // What counts is the size in surface pixels: a 2 x 2 quad on the doubled surface covers 4 x 4
  // pixels, one for each texel, while a 4 x 4 quad there covers 8 x 8. The filter belongs to the
  // texture and holds for a whole draw call, so one quad off the pixel grid makes its neighbour
  // filtered too.
  const Case cases[] = {
      {"on whole pixels", {rectQuad(3, 5, 7, 9)}, kW, GL_NEAREST},
      {"half a pixel over", {rectQuad(3.5f, 5, 7.5f, 9)}, kW, GL_LINEAR},
      {"twice its size", {rectQuad(2, 2, 10, 10)}, kW, GL_LINEAR},
      {"on a surface twice the design space", {rectQuad(3, 5, 7, 9)}, 2 * kW, GL_LINEAR},
      {"half its size on a surface twice the design space", {rectQuad(3, 5, 5, 7)}, 2 * kW, GL_NEAREST},
      {"two on whole pixels", {rectQuad(3, 5, 7, 9), rectQuad(10, 1, 14, 5)}, kW, GL_NEAREST},
      {"with another half a pixel over", {rectQuad(3, 5, 7, 9), rectQuad(10.5f, 1, 14.5f, 5)}, kW, GL_LINEAR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    begin(c.surface, c.surface);
    renderer->drawQuads(tex.get(), BlendFunc::premultiplied(), c.quads.data(), c.quads.size());
    const auto px = frame();
    GLint filter = 0;
    // The texture is asked after frame(), when the pending draw has been issued and its filter
    // set. The handle comes from the renderer's upload, so there is nothing to ask before a draw.
    glBindTexture(GL_TEXTURE_2D, tex->gpuHandle);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    EXPECT_EQ(filter, c.filter);
    if (c.filter != GL_NEAREST) continue;
    // Texel (tx, ty), top row first, is the pixel at the quad's corner plus (tx, 3 - ty).
    const int x0 = static_cast<int>(c.quads[0].bl.x * static_cast<float>(c.surface) / kW);
    const int y0 = static_cast<int>(c.quads[0].bl.y * static_cast<float>(c.surface) / kW);
    for (int ty = 0; ty < 4; ++ty)
      for (int tx = 0; tx < 4; ++tx) {
        const std::uint8_t* t = &texels[static_cast<std::size_t>(ty * 4 + tx) * 4];
        // The tolerance is 0: a texel read one to one must come back exactly, where filtering
        // could be off by a little.
        EXPECT_TRUE(near(at(px, frameW, frameH, x0 + tx, y0 + 3 - ty), {t[0], t[1], t[2], t[3]}, 0)) << tx << "," << ty;
      }
  }
}

TEST_F(EglTest, ReinitialiseUploadsTexturesAgainAndKeepsTargetsUsable) {
  auto tex = cornersTexture();
  auto target = renderer->createTarget(4, 4);
  auto painted = renderer->createTarget(4, 4);
  renderer->beginTarget(*painted);
  const auto stroke = rectQuad(0, 0, 2, 4, {0, 0, 255, 255});
  renderer->drawQuads(nullptr, BlendFunc::premultiplied(), &stroke, 1);
  renderer->endTarget();
  begin();
  const auto q = rectQuad(0, 0, kW, kH);
  renderer->drawQuads(tex.get(), BlendFunc::premultiplied(), &q, 1);
  frame();
  // Drawing has uploaded the texture and marked it with a generation. A different value after
  // reinitialise() shows that the next draw uploaded it again instead of using the old handle.
  const auto firstHandleGeneration = tex->gpuGeneration;

  renderer->reinitialise();
  begin();
  renderer->drawQuads(tex.get(), BlendFunc::premultiplied(), &q, 1);
  auto px = frame();
  EXPECT_NE(tex->gpuGeneration, firstHandleGeneration);
  EXPECT_TRUE(near(at(px, kW, kH, 0, kH - 1), {255, 0, 0, 255}));
  // This target was made before reinitialise() and is first painted after it, so it shows that an
  // older target still accepts drawing.
  renderer->beginTarget(*target);
  const auto dot = rectQuad(0, 0, 4, 4, {0, 255, 0, 255});
  renderer->drawQuads(nullptr, BlendFunc::premultiplied(), &dot, 1);
  renderer->endTarget();
  EXPECT_TRUE(near(at(renderer->readTarget(*target), 4, 4, 2, 2), {0, 255, 0, 255}));
  // The context survived here, so the painting did too.
  const auto kept = renderer->readTarget(*painted);
  // The stroke covered x 0..2 over the full height, so (1, 3) must still be blue and (3, 0) still
  // transparent.
  EXPECT_TRUE(near(at(kept, 4, 4, 1, 3), {0, 0, 255, 255}));
  EXPECT_TRUE(near(at(kept, 4, 4, 3, 0), {0, 0, 0, 0}));
}

TEST_F(EglTest, DroppedTexturesAndTargetsLeaveTheRendererWorking) {
  // Each round drops its texture and target at the end, so the later rounds draw after the
  // renderer has had resources to release.
  for (int round = 0; round < 3; ++round) {
    begin();
    auto tex = solidTexture(4, 4, {0, 0, 255, 255});
    auto target = renderer->createTarget(4, 4);
    const auto q = rectQuad(0, 0, kW, kH);
    renderer->drawQuads(tex.get(), BlendFunc::premultiplied(), &q, 1);
    EXPECT_TRUE(near(at(frame(), kW, kH, 3, 3), {0, 0, 255, 255}));
    // A sprite may keep showing a target after the target itself is gone.
    auto shown = target->texture;
    // `shown` still shares the texture after this. Nothing was painted into the target, so drawing
    // it over the cleared surface must give transparent black and not the blue of the frame
    // before.
    target.reset();
    begin();
    renderer->drawQuads(shown.get(), BlendFunc::premultiplied(), &q, 1);
    EXPECT_TRUE(near(at(frame(), kW, kH, 3, 3), {0, 0, 0, 0}));
  }
}

TEST_F(EglTest, TargetsOfAnotherRendererAreIgnored) {
  stage::RenderTargetData foreign;  // what a null renderer hands out
  foreign.width = foreign.height = 4;
  std::string why;
  auto other = stage::createEglRenderer(4, 4, why);
  ASSERT_TRUE(other);
  auto theirs = other->createTarget(4, 4);
  other.reset();  // its context goes; ours is current again
  // The first target has a size but nothing from a GLES renderer behind it; the second has
  // outlived the renderer that made it. In both cases clearTarget and endTarget follow a
  // beginTarget that was ignored, so they must do nothing either, and reading gives an empty
  // result.
  for (stage::RenderTargetData* t : {&foreign, theirs.get()}) {
    renderer->beginTarget(*t);
    renderer->clearTarget(1, 0, 0, 1);
    renderer->endTarget();
    EXPECT_TRUE(renderer->readTarget(*t).empty());
  }
  // Nothing went astray: the main surface still draws.
  begin();
  const auto q = rectQuad(0, 0, kW, kH, {0, 255, 0, 255});
  renderer->drawQuads(nullptr, stage::BlendFunc::premultiplied(), &q, 1);
  EXPECT_TRUE(near(at(frame(), kW, kH, 2, 2), {0, 255, 0, 255}));
}

}  // namespace

// A picture with wide transparent margins, drawn unscaled: the one texel it holds lands on its own pixel
// whichever way the picture is mirrored, and the margins leave what lies below alone.
TEST_F(EglTest, TransparentMarginsOfAnUnscaledPictureLeaveTheLayerBelow) {
  std::vector<std::uint8_t> px(8 * 8 * 4, 0);
  // The index is (2 * 8 + 1) * 4 = 68, so bytes 68 and 71 are set and the texel is opaque red. The
  // other texels stay at zero, which is transparent.
  const std::size_t texel = (2 * 8 + 1) * 4;  // column 1, row 2 from the top
  px[texel] = 255, px[texel + 3] = 255;
  auto dot = std::make_shared<stage::Texture2D>(8, 8, px);
  auto none = std::make_shared<stage::Texture2D>(8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 0));
  // The quad is 8 x 8, one pixel for each texel. Column 1 lands on x = 4 + 1 = 5, and row 2 from
  // the top on y = 4 + 7 - 2 = 9. Mirrored, the column becomes 6 and x = 10; upside down, the row
  // counts from the bottom and y = 4 + 2 = 6.
  const auto q = rectQuad(4, 4, 12, 12);
  stage::Quad mirrored = q;
  std::swap(mirrored.bl.u, mirrored.br.u), std::swap(mirrored.tl.u, mirrored.tr.u);
  stage::Quad upsideDown = q;
  std::swap(upsideDown.bl.v, upsideDown.tl.v), std::swap(upsideDown.br.v, upsideDown.tr.v);
  struct Case {
    const char* name;
    const stage::Texture2D* texture;
    stage::Quad quad;
    int x, y;  // where the texel shows, rows from the bottom; -1: nowhere
  };
  const Case cases[] = {
      {"as it is", dot.get(), q, 5, 9},
      {"mirrored", dot.get(), mirrored, 10, 9},
      {"upside down", dot.get(), upsideDown, 5, 6},
      {"wholly transparent", none.get(), q, -1, -1},
  };
  const Rgba blue{0, 0, 200, 255}, red{255, 0, 0, 255};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    begin();
    const auto layer = rectQuad(0, 0, kW, kH, blue);
    renderer->drawQuads(nullptr, BlendFunc::premultiplied(), &layer, 1);
    renderer->drawQuads(c.texture, BlendFunc::premultiplied(), &c.quad, 1);
    const auto shown = frame();
    // The whole surface is compared, so a margin cut too far, a texel shown twice or a stray edge
    // would be seen. For the transparent picture x and y are -1, which matches no pixel, so blue
    // is expected everywhere.
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        EXPECT_TRUE(near(at(shown, kW, kH, x, y), x == c.x && y == c.y ? red : blue)) << x << "," << y;
  }
}
