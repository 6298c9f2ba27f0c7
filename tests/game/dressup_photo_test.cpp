// The done button's photo, drawn by the real GLES2 renderer over fixture pictures of known colours:
// the file's format, what it shows and hides, and how it is replaced.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "DressupPhoto.h"
#include "GameGlobals.h"
#include "dressup_fixture.h"
#include "stage/render/egl/EglRenderer.h"

namespace {

using stage::Vec2;
using C = DressupCategory;

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

void PrintTo(const Rgb& c, std::ostream* os) { *os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")"; }

constexpr Rgb kBackgroundTop{40, 80, 160};
constexpr Rgb kBackgroundBottom{200, 180, 40};
constexpr Rgb kFrame{240, 240, 240};
constexpr Rgb kBody{120, 60, 20};
constexpr Rgb kDressOne{0, 200, 0};
constexpr Rgb kDressThree{0, 0, 220};
constexpr int kFrameBorder = 40;

// A w x h picture, coloured per pixel by `paint(x, y)` (y from the bottom), fully transparent where
// `paint` says so.
template <class Paint>
stage::Image picture(int w, int h, Paint paint) {
  std::vector<std::uint8_t> px;
  px.reserve(static_cast<std::size_t>(w * h * 4));
  for (int row = 0; row < h; ++row)
    for (int x = 0; x < w; ++x) {
      const auto [rgb, opaque] = paint(x, h - 1 - row);
      px.insert(px.end(), {static_cast<std::uint8_t>(opaque ? rgb.r : 0), static_cast<std::uint8_t>(opaque ? rgb.g : 0),
                           static_cast<std::uint8_t>(opaque ? rgb.b : 0), static_cast<std::uint8_t>(opaque ? 255 : 0)});
    }
  return stage::Image(w, h, std::move(px));
}

stage::Image solid(int w, int h, Rgb c) {
  return picture(w, h, [c](int, int) { return std::pair{c, true}; });
}

class DressupPhotoTest : public DressupTest {
 protected:
  void SetUp() override {
    DressupTest::SetUp();
    std::string why;
    auto renderer = stage::createEglRenderer(768, 1024, why);
    ASSERT_TRUE(renderer) << why;
    stage::Director::instance().setRenderer(std::move(renderer));
    addFixturePictures();
  }

  // Under the names the scene loads. The done button drops the ones no node holds, so a test puts
  // them back before it opens the next dress-up.
  static void addFixturePictures() {
    auto& cache = stage::TextureCache::instance();
    // The background is two-coloured top and bottom, so a flipped photo shows.
    cache.addImage(picture(768, 1024,
                           [](int, int y) {
                             return std::pair{y >= 512 ? kBackgroundTop : kBackgroundBottom, true};
                           }),
                   "dressup_bg.png");
    cache.addImage(picture(768, 1024,
                           [](int x, int y) {
                             const bool border = x < kFrameBorder || y < kFrameBorder || x >= 768 - kFrameBorder ||
                                                 y >= 1024 - kFrameBorder;
                             return std::pair{kFrame, border};
                           }),
                   "Main_Photo_Frame.png");
    for (int i = 1; i <= 7; ++i) cache.addImage(solid(200, 300, kBody), "tiger_normal_" + std::to_string(i) + ".png");
    cache.addImage(solid(120, 120, kDressOne), "dressup_tiger_dress_1.png");
    cache.addImage(solid(120, 120, kDressThree), "dressup_tiger_dress_3.png");
    // Everything else (buttons, bar, panels) is the missing-picture magenta: any of it in the photo shows.
  }

  static stage::Image readPhoto() {
    stage::Image image;
    std::string error;
    EXPECT_TRUE(image.loadPng(DressupPhoto::path(), &error)) << error;
    return image;
  }
  // The colour at design point (x, y) of a top-row-first picture.
  static Rgb at(const stage::Image& image, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(image.height() - 1 - y) * static_cast<std::size_t>(image.width()) +
                           static_cast<std::size_t>(x)) *
                          4;
    const auto& px = image.pixels();
    return {px[i], px[i + 1], px[i + 2]};
  }
  static std::vector<char> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Taps done where it is drawn (a banner squashes the scene toward its bottom edge).
  void takePhoto(float bannerScale = 1) {
    tap(563, 775 * bannerScale);
    frames(1);
  }
};

std::uint32_t bigEndian(const std::vector<char>& b, std::size_t at) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

// An RGB PNG of the design space, whatever the surface: 768 x 1024, 8 bits, colour type 2, not interlaced.
TEST_F(DressupPhotoTest, WritesAnRgbPngOfTheDesignSpace) {
  setSurface(1080, 1920);
  open(AnimalTiger);
  takePhoto();
  EXPECT_EQ(runningSceneName(), "Design");
  ASSERT_TRUE(std::filesystem::exists(writableDir() + "Image_Save.png"));
  EXPECT_EQ(DressupPhoto::path(), writableDir() + "Image_Save.png");
  const std::vector<char> png = fileBytes(DressupPhoto::path());
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(std::string(png.begin(), png.begin() + 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
  EXPECT_EQ(bigEndian(png, 16), 768u);
  EXPECT_EQ(bigEndian(png, 20), 1024u);
  EXPECT_EQ(png[24], 8);  // bit depth
  EXPECT_EQ(png[25], 2);  // RGB, no alpha
  EXPECT_EQ(png[28], 0);  // not interlaced
  EXPECT_FALSE(std::filesystem::exists(writableDir() + "Image_Save.png.tmp"));
}

struct Probe {
  const char* what;
  Vec2 at;
  Rgb colour;
};

// The animal as dressed and the frame are in the photo, top row first; buttons, column, bar and
// panels are not.
TEST_F(DressupPhotoTest, ShowsTheDressedAnimalInItsFrameWithoutTheInterface) {
  open(AnimalTiger);
  frames(60);
  takePhoto();
  const stage::Image photo = readPhoto();
  ASSERT_EQ(photo.width(), 768);
  ASSERT_EQ(photo.height(), 1024);
  const Probe probes[] = {
      {"frame bottom left", {10, 10}, kFrame},
      {"frame top", {384, 1015}, kFrame},
      {"frame right", {760, 500}, kFrame},
      {"background high", {150, 950}, kBackgroundTop},
      {"background low", {150, 60}, kBackgroundBottom},
      {"first category button", {70, 775}, kBackgroundTop},
      {"last category button", {70, 175}, kBackgroundBottom},
      {"option button", {710, 775}, kBackgroundTop},
      {"done button", {563, 775}, kBackgroundTop},
      {"bottom bar", {384, 50}, kBackgroundBottom},
      {"item panel", {600, 60}, kBackgroundBottom},
      {"body", {375, 500}, kBody},
      {"dress", {401, 266}, kDressOne},
  };
  for (const Probe& p : probes)
    EXPECT_EQ(at(photo, static_cast<int>(p.at.x), static_cast<int>(p.at.y)), p.colour) << p.what;
}

// A banner that squashed the scene does not squash the photo.
TEST_F(DressupPhotoTest, CoversTheWholeDesignSpaceUnderABanner) {
  ScalePixels = 50;
  Dressup* scene = open(AnimalTiger);
  ASSERT_FLOAT_EQ(scene->scaleY(), 0.5f);
  takePhoto(0.5f);
  const stage::Image photo = readPhoto();
  EXPECT_EQ(at(photo, 150, 950), kBackgroundTop);
  EXPECT_EQ(at(photo, 384, 1015), kFrame);
  EXPECT_EQ(at(photo, 375, 500), kBody);
  EXPECT_EQ(at(photo, 401, 266), kDressOne);
}

// The next photo replaces the file, and a reader that loads it through the texture cache by its path
// (as the paint scene does) gets the new picture, not a cached copy of the old one.
TEST_F(DressupPhotoTest, ASecondPhotoReplacesTheFirstForItsReader) {
  open(AnimalTiger);
  takePhoto();
  ASSERT_EQ(at(stage::Image(readPhoto()), 401, 266), kDressOne);
  {
    const stage::TexturePtr first = stage::TextureCache::instance().addImage(DressupPhoto::path());
    ASSERT_FALSE(first->isPlaceholder());
  }
  backKey();
  frames(2);
  addFixturePictures();
  open(AnimalTiger);
  tapItem(C::Dress, 3);
  frames(190);  // the pick's stars are gone again
  takePhoto();
  ASSERT_EQ(runningSceneName(), "Design");
  EXPECT_EQ(at(readPhoto(), 401, 266), kDressThree);
  const stage::TexturePtr second = stage::TextureCache::instance().addImage(DressupPhoto::path());
  const stage::Image shown(second->width(), second->height(), second->pixels());
  EXPECT_EQ(at(shown, 401, 266), kDressThree);
}

// A photo that cannot be written leaves the previous one whole; the paint scene opens all the same.
TEST_F(DressupPhotoTest, AFailedWriteKeepsThePreviousPhoto) {
  open(AnimalTiger);
  takePhoto();
  const std::vector<char> before = fileBytes(DressupPhoto::path());
  ASSERT_FALSE(before.empty());
  // The file the photo is first written to cannot be made.
  std::filesystem::create_directory(writableDir() + "Image_Save.png.tmp");

  backKey();
  frames(2);
  addFixturePictures();
  open(AnimalTiger);
  tapItem(C::Dress, 3);
  stage::clearLoggedLines();
  takePhoto();
  EXPECT_EQ(runningSceneName(), "Design");
  EXPECT_TRUE(logged("error: the photo was not written to "));
  EXPECT_EQ(fileBytes(DressupPhoto::path()), before);
}

// Once done has fired, fingers that lift in the same frame, before the scene change, act on nothing;
// nor does the back key.
TEST_F(DressupPhotoTest, AfterDoneNoOtherFingerActs) {
  const stage::RefPtr<Dressup> scene(open(AnimalTiger));  // kept to look at once it is gone
  frames(60);
  tap(710, 775);  // the column folds out
  frames(40);
  const Dressup::Category& dress = categoryOf(scene.get(), C::Dress);
  const Vec2 item = itemCentre(dress.items[3]);
  const std::size_t stopsBefore = audio().callsOf(stage::AudioOp::StopAllEffects).size();

  touches(stage::TouchPhase::Began, {{1, {710, 295}}, {2, {710, 535}}, {3, item}});  // home, sound, an item
  frames(1);
  touchDown(0, 563, 775);  // done
  frames(1);
  touchUp(0, 563, 775);
  touches(stage::TouchPhase::Ended, {{1, {710, 295}}, {2, {710, 535}}, {3, item}});
  touchDown(4, 70, 655);  // and a category button, tapped at once
  touchUp(4, 70, 655);
  backKey();  // and the back key
  frames(1);

  EXPECT_TRUE(scene->isInert());
  EXPECT_EQ(runningSceneName(), "Design");
  EXPECT_EQ(check, SoundOn);
  EXPECT_EQ(audio().callsOf(stage::AudioOp::StopAllEffects).size(), stopsBefore);
  EXPECT_EQ(pictureOf(dress.accessory), "dressup_tiger_dress_1.png");
  EXPECT_EQ(scene->currentCategory, 1);
  for (const Dressup::Category& c : scene->categories()) {
    EXPECT_FALSE(c.panel->isTouchEnabled());
    EXPECT_EQ(c.panel->positionY(), 1000000);
  }
}

}  // namespace
