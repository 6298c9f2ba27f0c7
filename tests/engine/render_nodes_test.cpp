// Nodes drawn by the real GLES2 renderer through the director: sprites, colour layers, render targets.
#include <png.h>

#include <cstdio>
#include <filesystem>

#include "render_fixture.h"
#include "stage/core/Director.h"
#include "stage/render/Image.h"
#include "stage/scene/Layer.h"
#include "stage/scene/LayerColor.h"
#include "stage/scene/RenderTexture.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"

namespace {

using namespace render_test;
using stage::Director;

// Draws through the real renderer on a 32 x 32 surface. Frame and design size are equal, so one
// design unit is one pixel and the tests can name pixels by node position.
class NodeRenderTest : public ::testing::Test {
 protected:
  static constexpr int kSize = 32;

  void SetUp() override {
    Director::resetForTests();
    std::string why;
    auto r = stage::createEglRenderer(kSize, kSize, why);
    ASSERT_TRUE(r) << why;
    // Keeps a plain pointer for reading frames back, because the next line moves ownership to the
    // director. It is valid only until the director is reset.
    renderer = r.get();
    Director::instance().setRenderer(std::move(r));
    Director::instance().view().setFrameSize(kSize, kSize);
    Director::instance().view().setDesignResolutionSize(kSize, kSize, stage::ResolutionPolicy::ExactFit);
    scene = stage::Scene::create();
    Director::instance().runWithScene(scene);
  }
  void TearDown() override { Director::resetForTests(); }

  std::vector<std::uint8_t> drawFrame() {
    // Advances the director by 1/60 s and draws; the pixels must be read after this, as they show
    // the frame just drawn.
    Director::instance().drawFrame(1.0f / 60);
    int w = 0, h = 0;
    auto px = renderer->readFrame(w, h);
    // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that returns
    // a value.
    EXPECT_EQ(w, kSize);
    EXPECT_EQ(h, kSize);
    return px;
  }
  // Here y counts upwards from the bottom row, as node positions do.
  Rgba frameAt(const std::vector<std::uint8_t>& px, int x, int y) { return at(px, kSize, kSize, x, y); }

  stage::GlesRenderer* renderer = nullptr;
  stage::Scene* scene = nullptr;
};

TEST_F(NodeRenderTest, TintedSpriteOverColourLayer) {
  scene->addChild(stage::LayerColor::create({0, 0, 255, 255}, kSize, kSize));
  auto* sprite = stage::Sprite::createWithTexture(solidTexture(8, 8, {255, 255, 255, 255}));
  // Centred on (16, 16), the 8 x 8 picture covers 12 to 19 on both axes, so pixel 11 is the first
  // one outside.
  sprite->setPosition(16, 16);
  sprite->setColor({255, 128, 0});
  sprite->setOpacity(128);
  scene->addChild(sprite);
  const auto px = drawFrame();
  // S = white x (255,128,0) x 128/255 premultiplied; D' = S + blue x (1 - 128/255)
  EXPECT_TRUE(near(frameAt(px, 16, 16), {128, 64, 127, 255}));
  EXPECT_TRUE(near(frameAt(px, 11, 16), {0, 0, 255, 255}));  // the sprite spans 12..19
  EXPECT_TRUE(near(frameAt(px, 12, 19), {128, 64, 127, 255}));
}

TEST_F(NodeRenderTest, RotationIsClockwiseAndFlipMirrors) {
  struct Case {
    const char* name;
    float rotation;
    bool flipX;
    // The fourth corner needs no check: the three others already tell all the turns and flips
    // below apart.
    Rgba topLeft, topRight, bottomLeft;
  };
  const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
  // The flip applies before the turn. In the last case the flip gives green, red over white, blue;
  // a clockwise quarter turn then brings white to the top left, green to the top right and blue to
  // the bottom left.
  const Case cases[] = {
      {"plain", 0, false, red, green, blue},          {"flip", 0, true, green, red, white},
      {"90 clockwise", 90, false, blue, red, white},  {"180", 180, false, white, blue, green},
      {"flip then 90", 90, true, white, green, blue},
  };
  auto* sprite = stage::Sprite::createWithTexture(cornersTexture());
  // The square covers 8 to 23 with its colours meeting at 16, so the samples at 10 and 21 lie well
  // inside one colour.
  sprite->setScale(8);  // 16 x 16 over the middle of the surface
  sprite->setPosition(16, 16);
  scene->addChild(sprite);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One sprite serves all cases, so rotation and flip are both set each time; otherwise a case
    // would inherit the flip of the one before.
    sprite->setRotation(c.rotation);
    sprite->setFlipX(c.flipX);
    const auto px = drawFrame();
    EXPECT_TRUE(near(frameAt(px, 10, 21), c.topLeft));
    EXPECT_TRUE(near(frameAt(px, 21, 21), c.topRight));
    EXPECT_TRUE(near(frameAt(px, 10, 10), c.bottomLeft));
  }
}

TEST_F(NodeRenderTest, StampsGoThroughTheNodesOwnTransformOnly) {
  auto* canvas = stage::RenderTexture::create(kSize, kSize);
  ASSERT_NE(canvas, nullptr);
  canvas->setPosition(16, 16);
  auto* layer = stage::Layer::create();
  // With the anchor at the origin, scaling keeps (0, 0) in place and a layer point (x, y) shows at
  // (x / 2, y / 2).
  layer->setAnchorPoint({0, 0});
  layer->setScale(0.5f);  // a shrunk layer, as under a banner
  scene->addChild(layer);
  layer->addChild(canvas);
  auto* brush = stage::Sprite::createWithTexture(solidTexture(2, 2, {255, 255, 255, 255}));
  layer->addChild(brush);
  brush->setVisible(false);  // the brush is only ever drawn into the canvas

  canvas->begin();
  // Shown just for the visits and hidden again before end(), so that the later drawFrame() shows
  // the canvas without the brush on top.
  brush->setVisible(true);
  // A 2 x 2 brush centred on (5, 5) covers pixels 4 and 5 on each axis, which is why (4, 4) is
  // sampled.
  brush->setPosition(5, 5);
  brush->setColor({255, 0, 0});
  canvas->visit(brush);
  brush->setPosition(25, 9);  // the state at each visit is what lands
  brush->setColor({0, 255, 0});
  canvas->visit(brush);
  brush->setVisible(false);
  canvas->end();

  const auto t = canvas->exportRgba();
  ASSERT_EQ(t.size(), std::size_t{kSize * kSize * 4});
  EXPECT_TRUE(near(at(t, kSize, kSize, 4, 4), {255, 0, 0, 255}));
  EXPECT_TRUE(near(at(t, kSize, kSize, 24, 8), {0, 255, 0, 255}));
  EXPECT_TRUE(near(at(t, kSize, kSize, 2, 2), {0, 0, 0, 0}));  // not at half the point
  // If the layer's scale leaked into the stamps, the second one would land around (12.5, 4.5) and
  // colour this pixel.
  EXPECT_TRUE(near(at(t, kSize, kSize, 12, 4), {0, 0, 0, 0}));

  // The eraser clears a stamp back to (0,0,0,0); clear() empties the whole canvas.
  canvas->begin();
  brush->setVisible(true);
  brush->setPosition(5, 5);
  brush->setBlendFunc(stage::BlendFunc::eraser());
  canvas->visit(brush);
  brush->setVisible(false);
  canvas->end();
  const auto erased = canvas->exportRgba();
  EXPECT_TRUE(near(at(erased, kSize, kSize, 4, 4), {0, 0, 0, 0}));
  // The second begin() keeps the earlier content: only the stamp under the eraser is gone.
  EXPECT_TRUE(near(at(erased, kSize, kSize, 24, 8), {0, 255, 0, 255}));

  // Shown as a node inside the shrunk layer, the canvas is the right way up: pixel (24, 8) of the canvas
  // shows at (24, 8) * 0.5 on screen.
  const auto px = drawFrame();
  EXPECT_TRUE(near(frameAt(px, 12, 4), {0, 255, 0, 255}));
  // The same point with x and y swapped must show just the black background.
  EXPECT_TRUE(near(frameAt(px, 4, 12), {0, 0, 0, 255}));

  canvas->clear(0, 0, 0, 0);
  EXPECT_TRUE(near(at(canvas->exportRgba(), kSize, kSize, 24, 8), {0, 0, 0, 0}));
}

// Reads the IHDR fields of a PNG file.
struct PngHeader {
  unsigned width = 0, height = 0;
  // The -1 values match no real colour type or interlace method, so a header that could not be
  // read fails the checks instead of passing as "no interlace", which is 0.
  int bitDepth = 0, colourType = -1, interlace = -1;
};
PngHeader readHeader(const std::string& path) {
  PngHeader h;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return h;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back here with a non-zero result; the reads are then
  // skipped and control goes straight to the clean-up below.
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, f);
    png_read_info(png, info);
    h.width = png_get_image_width(png, info);
    h.height = png_get_image_height(png, info);
    h.bitDepth = png_get_bit_depth(png, info);
    h.colourType = png_get_color_type(png, info);
    h.interlace = png_get_interlace_type(png, info);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return h;
}

TEST_F(NodeRenderTest, PhotoPngIsRgbWithTheTopRowFirst) {
  // Replaces the fixture's 32 x 32 view, so the scene's design space has the same size as the
  // photo.
  Director::instance().view().setFrameSize(768, 1024);
  Director::instance().view().setDesignResolutionSize(768, 1024, stage::ResolutionPolicy::ExactFit);
  // The process id keeps test processes running at the same time out of each other's folder, which
  // the file count below relies on.
  const auto dir = std::filesystem::temp_directory_path() / ("zumiko-photo-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "Image_Save.png").string();

  auto* photo = stage::RenderTexture::create(768, 1024);
  auto* dot = stage::Sprite::createWithTexture(solidTexture(2, 2, {255, 0, 0, 255}));
  dot->setAnchorPoint({0, 0});
  dot->setPosition(100, 200);  // covers design pixels (100..101, 200..201)
  scene->addChild(dot);
  photo->begin();
  // Visits the whole scene straight into the canvas; no drawFrame() is needed first.
  photo->visit(scene);
  photo->end();
  ASSERT_TRUE(photo->saveToFile(path));

  const auto header = readHeader(path);
  EXPECT_EQ(header.width, 768u);
  EXPECT_EQ(header.height, 1024u);
  EXPECT_EQ(header.bitDepth, 8);
  EXPECT_EQ(header.colourType, PNG_COLOR_TYPE_RGB);
  EXPECT_EQ(header.interlace, PNG_INTERLACE_NONE);
  stage::Image img;
  ASSERT_TRUE(img.loadPng(path));
  // Takes the row from the top, as PNG stores it. Column 100 of row 823 starts at byte (823 * 768
  // + 100) * 4 = 2528656.
  auto pixel = [&](int column, int row) {
    const std::size_t i = stage::Image::rgbaBytes(768, row) + stage::Image::rgbaBytes(column, 1);
    return Rgba{img.pixels()[i], img.pixels()[i + 1], img.pixels()[i + 2], img.pixels()[i + 3]};
  };
  // Height 200 above the bottom is row 1023 - 200 = 823 from the top.
  EXPECT_TRUE(near(pixel(100, 1023 - 200), {255, 0, 0, 255}));
  // Row 200 is where the dot would be if the file were written upside down.
  EXPECT_TRUE(near(pixel(100, 200), {0, 0, 0, 255}));  // uncovered: black, opaque (no alpha kept)
  EXPECT_TRUE(near(pixel(102, 1023 - 200), {0, 0, 0, 255}));
  // Nothing but the photo is left in its folder (the temporary file was renamed).
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++files;
  EXPECT_EQ(files, 1u);
  std::filesystem::remove_all(dir);
}

// This test sets no renderer after the reset. Creating and drawing into a canvas must still work,
// while the export is empty and saving returns false without leaving a file.
TEST(RenderTextureNullTest, KeepsNoPixelsAndSavesNothing) {
  Director::resetForTests();
  auto* canvas = stage::RenderTexture::create(8, 8);
  ASSERT_NE(canvas, nullptr);
  canvas->begin();
  canvas->visit(stage::Sprite::createWithTexture(solidTexture(2, 2, {255, 0, 0, 255})));
  canvas->end();
  EXPECT_TRUE(canvas->exportRgba().empty());
  EXPECT_FALSE(canvas->saveToFile((std::filesystem::temp_directory_path() / "zumiko-never.png").string()));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::temp_directory_path() / "zumiko-never.png"));
  Director::resetForTests();
}

}  // namespace
