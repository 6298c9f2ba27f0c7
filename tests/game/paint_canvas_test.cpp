// What painting leaves in the canvas, on the real GL renderer: dots and lines in the pencil's colour,
// the rainbow stamp by stamp, the eraser, a new brush shape ending the eraser, and clear-all. The
// brush is a 1 x 1 white stamp here, so a stamp at (x + 0.5, y + 0.5) covers exactly pixel (x, y).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "paint_fixture.h"
#include "stage/render/Image.h"
#include "stage/render/egl/EglRenderer.h"
#include "stage/scene/RenderTexture.h"

namespace {

struct Rgba {
  int r, g, b, a;
};

::testing::AssertionResult near(const Rgba& got, const Rgba& want) {
  if (std::abs(got.r - want.r) <= 1 && std::abs(got.g - want.g) <= 1 && std::abs(got.b - want.b) <= 1 &&
      std::abs(got.a - want.a) <= 1)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b << "," << got.a << ") want ("
                                       << want.r << "," << want.g << "," << want.b << "," << want.a << ")";
}

constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kPhoto{20, 120, 220, 255};

class PaintCanvasTest : public PaintTest {
 protected:
  void SetUp() override {
    PaintTest::SetUp();
    std::string why;
    auto renderer = stage::createEglRenderer(768, 1024, why);
    ASSERT_TRUE(renderer) << why;
    gl = renderer.get();
    stage::Director::instance().setRenderer(std::move(renderer));
    auto& cache = stage::TextureCache::instance();
    for (const char* name : {"Main_Brush_1.png", "Main_Brush_2.png"})
      cache.addImage(stage::Image(1, 1, {255, 255, 255, 255}), name);
    std::vector<std::uint8_t> photo;
    for (int i = 0; i < 768 * 1024; ++i)
      photo.insert(photo.end(), {static_cast<std::uint8_t>(kPhoto.r), static_cast<std::uint8_t>(kPhoto.g),
                                 static_cast<std::uint8_t>(kPhoto.b), 255});
    ASSERT_TRUE(stage::Image::savePngRgb(writableDir() + "Image_Save.png", 768, 1024, photo));
    d = open();
    ASSERT_NE(d, nullptr);
  }

  static Rgba pixelOf(const std::vector<std::uint8_t>& px, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(1023 - y) * 768 + static_cast<std::size_t>(x)) * 4;
    return {px[i], px[i + 1], px[i + 2], px[i + 3]};
  }
  Rgba canvasAt(int x, int y) const { return pixelOf(d->canvas->exportRgba(), x, y); }
  Rgba screenAt(int x, int y) {
    frames(1);
    int w = 0, h = 0;
    const auto px = gl->readFrame(w, h);
    EXPECT_EQ(w, 768);
    EXPECT_EQ(h, 1024);
    return pixelOf(px, x, y);
  }

  // A stroke along y from x0 to x1 (integers: the pixels), one move.
  void line(int x0, int x1, int y) {
    touchDown(0, static_cast<float>(x0) + 0.5f, static_cast<float>(y) + 0.5f);
    frames(1);
    touchMove(0, static_cast<float>(x1) + 0.5f, static_cast<float>(y) + 0.5f);
    frames(1);
    touchUp(0, static_cast<float>(x1) + 0.5f, static_cast<float>(y) + 0.5f);
    frames(1);
  }
  void dot(int x, int y) { tap(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f); }
  void brushShape(int i) {
    auto* item = stage::MenuItem::create();
    item->setTag(Design::kBrushTagBase + i);
    d->Brush_Menu_Touch(item);
  }

  stage::Renderer* gl = nullptr;
  Design* d = nullptr;
};

TEST_F(PaintCanvasTest, DotsAndLinesInThePencilColour) {
  EXPECT_TRUE(near(canvasAt(300, 600), kClear));  // transparent when made
  dot(300, 600);
  EXPECT_TRUE(near(canvasAt(300, 600), kRed));
  EXPECT_TRUE(near(canvasAt(301, 600), kClear));
  EXPECT_TRUE(near(canvasAt(300, 601), kClear));

  line(400, 410, 600);  // 11 stamps, one per unit
  for (int x = 400; x <= 410; ++x) EXPECT_TRUE(near(canvasAt(x, 600), kRed)) << x;
  EXPECT_TRUE(near(canvasAt(411, 600), kClear));
  EXPECT_TRUE(near(canvasAt(399, 600), kClear));

  tapOn(d->pencilItems[5]);
  dot(500, 700);
  EXPECT_TRUE(near(canvasAt(500, 700), {100, 150, 236, 255}));
  // The photo lies under the canvas, the paint over it.
  EXPECT_TRUE(near(screenAt(500, 700), {100, 150, 236, 255}));
  EXPECT_TRUE(near(screenAt(520, 700), kPhoto));
  expectNoMissingPicture();
}

TEST_F(PaintCanvasTest, RainbowChangesColourStampByStamp) {
  tapOn(d->pencilItems[2]);
  line(300, 304, 700);
  // The dot and the first stamp of the line in the colour the pencil tap gave, then one step each.
  EXPECT_TRUE(near(canvasAt(300, 700), {38, 43, 26, 255}));
  EXPECT_TRUE(near(canvasAt(301, 700), {255, 0, 1, 255}));
  EXPECT_TRUE(near(canvasAt(302, 700), {255, 0, 2, 255}));
  EXPECT_TRUE(near(canvasAt(304, 700), {255, 0, 4, 255}));
  EXPECT_EQ(d->rainbowColour, (PaintColour{255, 0, 5}));
}

TEST_F(PaintCanvasTest, EraserRemovesPaintOnly) {
  line(300, 310, 600);
  tapOn(d->pencilItems[1]);
  dot(305, 600);
  EXPECT_TRUE(near(canvasAt(305, 600), kClear));
  EXPECT_TRUE(near(canvasAt(304, 600), kRed));
  EXPECT_TRUE(near(canvasAt(306, 600), kRed));
  dot(305, 650);  // nothing there: stays transparent
  EXPECT_TRUE(near(canvasAt(305, 650), kClear));
  // The photo shows through where the paint went; the paint stays where it was not erased.
  EXPECT_TRUE(near(screenAt(305, 600), kPhoto));
  EXPECT_TRUE(near(screenAt(304, 600), kRed));
}

TEST_F(PaintCanvasTest, AnotherBrushShapeEndsTheEraser) {
  line(300, 310, 600);
  tapOn(d->pencilItems[1]);
  brushShape(1);  // the shape in use: still the eraser
  dot(301, 600);
  EXPECT_TRUE(near(canvasAt(301, 600), kClear));
  brushShape(2);  // another picture: paints again, in pencilColour
  dot(302, 650);
  EXPECT_TRUE(near(canvasAt(302, 650), {38, 43, 26, 255}));
  EXPECT_TRUE(near(canvasAt(303, 600), kRed));
}

TEST_F(PaintCanvasTest, ClearAllEmptiesTheCanvas) {
  line(100, 600, 500);
  dot(50, 900);
  tapOn(tab(5));
  const auto px = d->canvas->exportRgba();
  EXPECT_TRUE(std::all_of(px.begin(), px.end(), [](std::uint8_t v) { return v == 0; }));
  EXPECT_TRUE(near(screenAt(300, 500), kPhoto));
}

}  // namespace
