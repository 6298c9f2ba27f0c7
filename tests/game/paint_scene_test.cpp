// The paint scene over the real dispatcher: set-up and its background, tabs, pencils, brush shapes,
// where touches go, stickers (flight, pick, drag, mirror, pinch, clear-all) and the ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "GameApplication.h"
#include "OrvoImage.h"
#include "paint_fixture.h"
#include "stage/render/Image.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/RenderTexture.h"

namespace {

using stage::Vec2;

std::vector<OrvoScroll*> allStrips() {
  return {Paint1_Button_Panel_Menu, Paint2_Button_Panel_Menu, Brush_Button_Panel_Menu, Buttons_Button_Panel_Menu,
          Stickers_Button_Panel_Menu};
}

void writePhoto(const std::string& path, int w, int h, std::uint8_t grey = 200) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h * 4), grey);
  ASSERT_TRUE(stage::Image::savePngRgb(path, w, h, px));
}

TEST_F(PaintTest, SetUp) {
  GameApplication app;  // the full-screen ad goes through the application
  Design* d = open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(java->methodNames(), (std::vector<std::string>{"showInterstitialAd", "hideMore", "mainScreenFalse"}));
  EXPECT_EQ(pictureOf(d->background), "Background_Drawing.png");
  EXPECT_EQ(d->background->position(), Vec2(384, 512));
  EXPECT_EQ(d->canvas->pixelWidth(), 768);
  EXPECT_EQ(d->canvas->pixelHeight(), 1024);
  EXPECT_EQ(d->brush->zOrder(), -1);
  EXPECT_EQ(pictureOf(d->brush), "Main_Brush_1.png");
  EXPECT_EQ(d->brush->color(), (stage::Color3B{255, 0, 0}));
  EXPECT_EQ(d->brush->blendFunc(), stage::BlendFunc::premultiplied());
  EXPECT_EQ(d->homePicture->zOrder(), 10);
  EXPECT_EQ(d->homePicture->position(), Vec2(680, 750));
  EXPECT_EQ(d->pencilColour, (PaintColour{38, 43, 26}));
  EXPECT_EQ(d->rainbowColour, (PaintColour{255, 0, 0}));
  EXPECT_EQ(d->rainbowPhase, 1);
  EXPECT_EQ(d->rainbowOn, 0);
  EXPECT_EQ(d->touchMode, 1);
  EXPECT_EQ(d->stickerCount, 0);

  // Drawn order: photo, canvas, backdrops, the strips and the tab bar, the home picture last.
  const auto& kids = d->children();
  auto indexOf = [&](const stage::Node* n) { return std::find(kids.begin(), kids.end(), n) - kids.begin(); };
  EXPECT_LT(indexOf(d->brush), indexOf(d->background));
  EXPECT_LT(indexOf(d->background), indexOf(d->canvas));
  EXPECT_LT(indexOf(d->canvas), indexOf(d->tabBackdrop));
  EXPECT_LT(indexOf(d->stripBackdrop), indexOf(Paint1_Button_Panel_Menu));
  EXPECT_LT(indexOf(Paint1_Button_Panel_Menu), indexOf(Paint2_Button_Panel_Menu));
  EXPECT_LT(indexOf(Paint2_Button_Panel_Menu), indexOf(d->tabBar));
  EXPECT_LT(indexOf(d->tabBar), indexOf(Stickers_Button_Panel_Menu));
  EXPECT_EQ(kids.back(), d->homePicture);

  // Only the pencils show; every strip at its start.
  for (OrvoScroll* strip : allStrips()) {
    ASSERT_NE(strip, nullptr);
    const bool pencils = strip == Paint1_Button_Panel_Menu || strip == Paint2_Button_Panel_Menu;
    EXPECT_EQ(strip->menu->isVisible(), pencils);
    EXPECT_EQ(strip->menu->isEnabled(), pencils);
    EXPECT_EQ(strip->menu->position(), strip->startPosition());
  }
  // The display pencils carry their colours; the touchable ones sit untinted on top, tagged.
  EXPECT_EQ(pictureOf(d->pencilDisplayItems[5]), "pencil-icon01.png");
  EXPECT_EQ(d->pencilDisplayItems[5]->color(), (stage::Color3B{100, 150, 236}));
  EXPECT_EQ(d->pencilDisplayItems[24]->color(), (stage::Color3B{38, 43, 26}));
  EXPECT_EQ(pictureOf(d->pencilItems[1]), "eraser.png");
  EXPECT_EQ(pictureOf(d->pencilItems[2]), "multicolor.png");
  EXPECT_EQ(pictureOf(d->pencilItems[5]), "pencil-icon02.png");
  EXPECT_EQ(d->pencilItems[5]->color(), (stage::Color3B{255, 255, 255}));
  EXPECT_EQ(d->pencilItems[24]->tag(), 2024);
  EXPECT_EQ(centreOf(d->pencilItems[7]), centreOf(d->pencilDisplayItems[7]));
  expectNoMissingPicture();
}

TEST_F(PaintTest, BackgroundIsThePhotoOrTheFallback) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> prepare;
    bool photo;
  };
  const Case cases[] = {
      {"no photo", [](const std::string&) {}, false},
      {"the dress-up's photo", [](const std::string& p) { writePhoto(p, 768, 1024); }, true},
      {"a torn file", [](const std::string& p) { std::ofstream(p, std::ios::binary) << "\x89PNG\r\n\x1a\nrest"; },
       false},
      {"an empty file", [](const std::string& p) { std::ofstream(p, std::ios::binary).flush(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = writableDir() + "Image_Save.png";
    std::filesystem::remove(path);
    stage::TextureCache::instance().removeUnusedTextures();
    c.prepare(path);
    Design* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(pictureOf(d->background), c.photo ? path : "Background_Drawing.png");
    EXPECT_EQ(d->background->contentSize(), (stage::Size{768, 1024}));
    EXPECT_EQ(d->background->position(), Vec2(384, 512));
  }
  expectNoMissingPicture();
}

TEST_F(PaintTest, PhotoDecodedAgainOnlyWhenItChanged) {
  // Back in the scene, the photo it showed last is shown again as it is (no decode, no upload); a new
  // photo under the same name, or one the cache let go, is read from the file.
  const std::string path = writableDir() + "Image_Save.png";
  writePhoto(path, 768, 1024, 200);
  stage::TexturePtr shown = open()->background->texture();
  struct Case {
    const char* name;
    std::function<void()> before;
    bool same;
    std::uint8_t grey;
  };
  const Case cases[] = {
      {"back again", [] {}, true, 200},
      {"the same photo written again", [&] { writePhoto(path, 768, 1024, 200); }, true, 200},
      {"a new photo", [&] { writePhoto(path, 768, 1024, 90); }, false, 90},
      {"dropped from the cache", [&] { stage::TextureCache::instance().removeTextureForKey(path); }, false, 90},
      {"a photo that no longer decodes", [&] { std::ofstream(path, std::ios::binary) << "\x89PNG\r\n\x1a\nrest"; },
       false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    Design* d = open();
    ASSERT_NE(d, nullptr);
    const stage::TexturePtr& t = d->background->texture();
    EXPECT_EQ(t == shown, c.same);
    if (c.grey != 0) {
      EXPECT_EQ(pictureOf(d->background), path);
      ASSERT_FALSE(t->pixels().empty());
      EXPECT_EQ(t->pixels()[0], c.grey);
    } else {
      EXPECT_EQ(pictureOf(d->background), "Background_Drawing.png");
    }
    shown = t;
  }
}

TEST_F(PaintTest, NoCanvasNoScene) {
  // A renderer that cannot make the canvas's target: the paint scene is not made, the dress-up stays.
  struct NoTargets : stage::NullRenderer {
    std::unique_ptr<stage::RenderTargetData> createTarget(int, int) override { return nullptr; }
  };
  stage::Layer* running = stage::Layer::create();
  runLayer(running);
  stage::Director::instance().setRenderer(std::make_unique<NoTargets>());
  EXPECT_EQ(route(Destination::Design)(), nullptr);
  EXPECT_TRUE(logged("error: the paint canvas (768 x 1024) could not be made"));
  frames(2);
  EXPECT_EQ(stage::Director::instance().runningScene()->mainLayer(), running);
}

TEST_F(PaintTest, TabsShowOneStripAndClearAllLeavesIt) {
  Design* d = open();
  struct Case {
    int tab;
    std::vector<OrvoScroll*> shown;
  };
  const Case cases[] = {
      {2, {Brush_Button_Panel_Menu}},
      {3, {Buttons_Button_Panel_Menu}},
      {4, {Stickers_Button_Panel_Menu}},
      {5, {Stickers_Button_Panel_Menu}},  // clear-all keeps the strip shown
      {1, {Paint1_Button_Panel_Menu, Paint2_Button_Panel_Menu}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    watchStamps();
    const std::size_t sounds = tapSounds();
    tapOn(tab(c.tab));
    EXPECT_EQ(tapSounds(), sounds + 1);
    EXPECT_FALSE(stamped());  // a tab tap never paints
    for (OrvoScroll* strip : allStrips()) {
      const bool shown = std::find(c.shown.begin(), c.shown.end(), strip) != c.shown.end();
      EXPECT_EQ(strip->menu->isVisible(), shown);
      EXPECT_EQ(strip->menu->isEnabled(), shown);
      EXPECT_EQ(strip->touchDisabled, !shown);
    }
  }
  (void)d;
}

TEST_F(PaintTest, PencilTabSnapsBothPencilStripsBack) {
  open();
  // Drag the pencils left (they move together), then tap the pencil tab at once.
  touchDown(0, 400, 190);
  frames(1);
  for (int x = 380; x >= 200; x -= 20) {
    touchMove(0, static_cast<float>(x), 190);
    frames(1);
  }
  touchMove(0, 200, 190);
  frames(1);
  touchUp(0, 200, 190);
  frames(1);
  EXPECT_FLOAT_EQ(Paint1_Button_Panel_Menu->menu->positionX(), 792 - 200);
  EXPECT_FLOAT_EQ(Paint2_Button_Panel_Menu->menu->positionX(), 792 - 200);
  tapOn(tab(1));
  EXPECT_EQ(Paint1_Button_Panel_Menu->menu->position(), Paint1_Button_Panel_Menu->startPosition());
  EXPECT_EQ(Paint2_Button_Panel_Menu->menu->position(), Paint2_Button_Panel_Menu->startPosition());
}

TEST_F(PaintTest, PencilTaps) {
  struct Case {
    int pencil;
    PaintColour colour;
    bool eraser;
    int rainbow;
  };
  // In order on one scene: the first taps find pencilColour still pencil 24's.
  const Case cases[] = {
      {2, {38, 43, 26}, false, 1},    {1, {38, 43, 26}, true, 0}, {5, {100, 150, 236}, false, 0},
      {2, {100, 150, 236}, false, 1}, {11, {0, 0, 0}, false, 0},
  };
  Design* d = open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pencil);
    stage::MenuItem* item = d->pencilItems[static_cast<std::size_t>(c.pencil)];
    watchStamps();
    const std::size_t sounds = tapSounds();
    tapOn(item);
    EXPECT_FALSE(stamped());  // the touchable pencil took the touch
    EXPECT_EQ(tapSounds(), sounds + 1);
    EXPECT_EQ(d->pencilColour, c.colour);
    EXPECT_EQ(d->brush->color(),
              (stage::Color3B{static_cast<std::uint8_t>(c.colour.r), static_cast<std::uint8_t>(c.colour.g),
                              static_cast<std::uint8_t>(c.colour.b)}));
    EXPECT_EQ(d->brush->blendFunc(), c.eraser ? stage::BlendFunc::eraser() : stage::BlendFunc::premultiplied());
    EXPECT_EQ(d->rainbowOn, c.rainbow);
  }
  // Numbers outside 1 to 24 only sound.
  for (int tag : {2000, 2025}) {
    const PaintColour before = d->pencilColour;
    auto* stray = stage::MenuItem::create();
    stray->setTag(tag);
    d->Paint1_Menu_Touch(stray);
    EXPECT_EQ(d->pencilColour, before);
  }
}

TEST_F(PaintTest, TappedPencilsJumpAndLandInPlace) {
  Design* d = open();
  stage::MenuItem* shown = d->pencilDisplayItems[4];
  stage::MenuItem* touchable = d->pencilItems[4];
  const Vec2 rest = touchable->position();
  ASSERT_EQ(shown->position(), rest);
  tapOn(touchable);
  frames(2);
  EXPECT_GT(touchable->positionY(), rest.y);
  EXPECT_GT(shown->positionY(), rest.y);
  tapOn(touchable);  // again in mid-jump
  frames(20);
  EXPECT_EQ(touchable->position(), rest);
  EXPECT_EQ(shown->position(), rest);
}

TEST_F(PaintTest, WhereTouchesGo) {
  Design* d = open();
  // A gap between two pencils (items 56 wide, 10 apart: pencil 2 spans 71..127, pencil 3 137..193).
  watchStamps();
  tap(132, 190);
  EXPECT_TRUE(stamped());
  EXPECT_EQ(d->brush->position(), Vec2(132, 190));
  // Anywhere on the photo.
  tap(300, 600);
  EXPECT_EQ(d->brush->position(), Vec2(300, 600));
  // A drag that starts on a pencil drags both pencil strips and fires nothing.
  watchStamps();
  const PaintColour before = d->pencilColour;
  touchDown(0, 297, 190);
  frames(1);
  touchMove(0, 277, 190);
  frames(1);
  touchMove(0, 257, 190);
  frames(1);
  EXPECT_FLOAT_EQ(Paint2_Button_Panel_Menu->menu->positionX(), 752);
  EXPECT_FLOAT_EQ(Paint1_Button_Panel_Menu->menu->positionX(), 752);
  touchUp(0, 257, 190);
  frames(20);
  EXPECT_FALSE(stamped());
  EXPECT_EQ(d->pencilColour, before);
}

TEST_F(PaintTest, BrushShapes) {
  Design* d = open();
  tapOn(tab(2));
  // After the eraser, the shape in use keeps erasing and another shape paints again.
  d->Paint1_Menu_Touch(d->pencilItems[1]);
  tapOn(itemOf(Brush_Button_Panel_Menu, 1));
  EXPECT_EQ(d->brush->blendFunc(), stage::BlendFunc::eraser());
  EXPECT_EQ(pictureOf(d->brush), "Main_Brush_1.png");
  tapOn(itemOf(Brush_Button_Panel_Menu, 3));
  EXPECT_EQ(d->brush->blendFunc(), stage::BlendFunc::premultiplied());
  EXPECT_EQ(pictureOf(d->brush), "Main_Brush_3.png");
  EXPECT_EQ(d->brush->color(), (stage::Color3B{38, 43, 26}));
  EXPECT_EQ(d->brush->contentSize(), (stage::Size{64, 64}));
  EXPECT_EQ(tapSounds(), 4u);  // the tab, the eraser, two shapes
}

TEST_F(PaintTest, StickersFlyInFromTheirItem) {
  Design* d = open();
  tapOn(tab(4));
  stage::MenuItem* third = itemOf(Stickers_Button_Panel_Menu, 3);
  const Vec2 at = centreOf(third);
  tapOn(third);
  stage::Sprite* s = d->sticker(0);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->tag(), 999999);
  EXPECT_EQ(pictureOf(s), "Category2_Clip_Art_3.png");
  EXPECT_EQ(d->stickerCount, 1);
  EXPECT_FLOAT_EQ(getposX, at.x);
  EXPECT_NE(s->position(), Vec2(370, 450));  // on its way
  frames(31);
  EXPECT_EQ(s->position(), Vec2(370, 450));
  // Drawn above the strips and under the home picture.
  EXPECT_EQ(d->children().back(), d->homePicture);
  EXPECT_EQ(d->children()[d->children().size() - 2], s);

  tapOn(tab(3));
  tapOn(itemOf(Buttons_Button_Panel_Menu, 1));
  ASSERT_NE(d->sticker(1), nullptr);
  EXPECT_EQ(d->sticker(1)->tag(), 1000000);
  EXPECT_EQ(pictureOf(d->sticker(1)), "Category1_Clip_Art_1.png");
  expectNoMissingPicture();
}

TEST_F(PaintTest, ClearAllParksStickersEvenInFlight) {
  Design* d = open();
  tapOn(tab(4));
  tapOn(itemOf(Stickers_Button_Panel_Menu, 1));
  frames(40);
  tapOn(itemOf(Stickers_Button_Panel_Menu, 2));  // still flying at the clear
  tapOn(tab(5));
  frames(40);
  for (int n : {0, 1}) {
    SCOPED_TRACE(n);
    EXPECT_GT(d->sticker(n)->positionX(), 1e7f);
    EXPECT_GT(d->sticker(n)->positionY(), 1e9f);
  }
  EXPECT_EQ(d->stickerCount, 2);
  // Parked stickers are never picked: a touch at their old spot paints.
  watchStamps();
  tap(370, 450);
  EXPECT_TRUE(stamped());
  EXPECT_EQ(d->selectedSticker, 0);
  // The next one continues the tags.
  tapOn(itemOf(Stickers_Button_Panel_Menu, 5));
  EXPECT_EQ(d->sticker(2)->tag(), 999999 + 2);
}

class StickerTest : public PaintTest {
 protected:
  // Two stickers resting on each other at (370, 450).
  Design* openWithStickers() {
    Design* d = open();
    tapOn(tab(4));
    tapOn(itemOf(Stickers_Button_Panel_Menu, 1));
    tapOn(itemOf(Stickers_Button_Panel_Menu, 2));
    frames(40);
    return d;
  }
};

TEST_F(StickerTest, TopmostIsPickedAndDraggedAboveTheFloor) {
  Design* d = openWithStickers();
  stage::Sprite* top = d->sticker(1);
  stage::Sprite* under = d->sticker(0);
  watchStamps();
  touchDown(0, 380, 460);
  frames(1);
  EXPECT_EQ(d->selectedSticker, top->tag());
  EXPECT_FALSE(stamped());
  struct Step {
    Vec2 to;
    Vec2 expected;
    bool flipped;
  };
  const Step steps[] = {
      {{400, 500}, {400, 500}, true},                                   // right: mirrored
      {{390, 600}, {390, 600}, false},                                  // left
      {{390, 650}, {390, 650}, false},                                  // straight up: not mirrored
      {{420, 311}, {420, 311}, true},  {{430, 310}, {420, 311}, true},  // at the floor: stays, still mirrors
      {{300, 200}, {420, 311}, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.to.y);
    touchMove(0, s.to.x, s.to.y);
    frames(1);
    EXPECT_EQ(top->position(), s.expected);
    EXPECT_EQ(top->isFlipX(), s.flipped);
  }
  EXPECT_FALSE(stamped());
  EXPECT_EQ(under->position(), Vec2(370, 450));
  touchUp(0, 300, 200);
  frames(1);
  EXPECT_EQ(d->selectedSticker, 0);
  EXPECT_EQ(d->touchMode, 1);
  // Free again: a stroke paints.
  drag(500, 700, 520, 700, 2);
  EXPECT_EQ(d->brush->position(), Vec2(520, 700));
}

TEST_F(StickerTest, PinchScalesBetweenOneAndThree) {
  struct Case {
    const char* name;
    std::vector<float> spreads;  // half the distance between the fingers, at the touch-down and each move
    float scale;
  };
  // The first finger stays on the sticker (box 322..418 at scale 1), as a pinch needs.
  const Case cases[] = {
      {"twice apart", {20, 40}, 2},
      {"five times apart: capped", {8, 40}, 3},
      {"grown, then a fifth apart: floored", {20, 40, 8}, 1},
      {"grown, then shrunk back a little", {20, 40, 30}, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Design* d = openWithStickers();
    stage::Sprite* s = d->sticker(1);
    touches(stage::TouchPhase::Began, {{0, {370 - c.spreads[0], 450}}, {1, {370 + c.spreads[0], 450}}});
    frames(1);
    EXPECT_EQ(d->touchMode, 2);
    EXPECT_EQ(d->selectedSticker, s->tag());
    for (std::size_t i = 1; i < c.spreads.size(); ++i) {
      touches(stage::TouchPhase::Moved, {{0, {370 - c.spreads[i], 450}}, {1, {370 + c.spreads[i], 450}}});
      frames(1);
    }
    EXPECT_FLOAT_EQ(s->scaleX(), c.scale);
    EXPECT_FLOAT_EQ(s->scaleY(), c.scale);
    EXPECT_NEAR(s->positionX(), 370, 1e-3f);  // the fingers' midpoint stays put
    EXPECT_NEAR(s->positionY(), 450, 1e-3f);
    EXPECT_FALSE(s->isFlipX());  // a pinch neither drags nor mirrors
  }
}

TEST_F(StickerTest, LiftingOneFingerEndsThePinchAndTheOtherPaints) {
  Design* d = openWithStickers();
  touches(stage::TouchPhase::Began, {{0, {360, 450}}, {1, {380, 450}}});
  frames(1);
  touches(stage::TouchPhase::Moved, {{0, {350, 450}}, {1, {390, 450}}});
  frames(1);
  const Vec2 pinched = d->sticker(1)->position();
  touchUp(1, 390, 450);
  frames(1);
  EXPECT_EQ(d->selectedSticker, 0);
  EXPECT_EQ(d->touchMode, 1);
  watchStamps();
  touchMove(0, 340, 450);
  frames(1);
  EXPECT_EQ(d->brush->position(), Vec2(340, 450));
  EXPECT_EQ(d->sticker(1)->position(), pinched);
}

TEST_F(StickerTest, CancelledTouchLetsGo) {
  Design* d = openWithStickers();
  touchDown(0, 370, 450);
  frames(1);
  ASSERT_NE(d->selectedSticker, 0);
  touchCancel(0, 370, 450);
  frames(1);
  EXPECT_EQ(d->selectedSticker, 0);
  EXPECT_EQ(d->touchMode, 1);
  // The next stroke elsewhere paints and leaves the sticker alone.
  drag(600, 700, 610, 700, 2);
  EXPECT_EQ(d->sticker(1)->position(), Vec2(370, 450));
  EXPECT_EQ(d->brush->position(), Vec2(610, 700));
}

TEST_F(PaintTest, RainbowStepsOncePerStamp) {
  Design* d = open();
  tapOn(d->pencilItems[2]);
  EXPECT_EQ(d->brush->color(), (stage::Color3B{38, 43, 26}));
  touchDown(0, 300, 600);  // a dot: no step
  frames(1);
  EXPECT_EQ(d->rainbowColour, (PaintColour{255, 0, 0}));
  touchMove(0, 304, 600);  // 5 stamps
  frames(1);
  EXPECT_EQ(d->rainbowColour, (PaintColour{255, 0, 5}));
  touchMove(0, 304, 600);  // no distance: one stamp, one step
  frames(1);
  EXPECT_EQ(d->rainbowColour, (PaintColour{255, 0, 6}));
  EXPECT_EQ(d->brush->color(), (stage::Color3B{255, 0, 6}));
  touchUp(0, 304, 600);
  frames(1);
  // Another pencil stops the rainbow; its state stays for the next time.
  tapOn(d->pencilItems[3]);
  drag(300, 700, 320, 700, 2);
  EXPECT_EQ(d->rainbowColour, (PaintColour{255, 0, 6}));
  EXPECT_EQ(d->brush->color(), (stage::Color3B{235, 0, 0}));
}

TEST_F(PaintTest, HomePictureAndBackKey) {
  stage::RefPtr<Design> d(open());  // kept past the scene change to look at its brush
  watchStamps();
  tap(680, 750);
  EXPECT_FALSE(d->brush->position() == kNoStamp);  // the touch went on to the rest of the handler
  EXPECT_EQ(tapSounds(), 1u);
  EXPECT_EQ(runningSceneName(), "HelloWorld");
  EXPECT_TRUE(audio().callsOf(stage::AudioOp::StopAllEffects).empty());

  open();
  stage::clearLoggedLines();
  backKey();
  frames(2);
  EXPECT_EQ(runningSceneName(), "Levelscreen");
  EXPECT_TRUE(logged("Tested OK"));
  EXPECT_TRUE(audio().callsOf(stage::AudioOp::StopAllEffects).empty());
}

TEST_F(PaintTest, StripPointersGoWithTheScene) {
  open();
  ASSERT_NE(Paint1_Button_Panel_Menu, nullptr);
  stage::Director::instance().replaceScene(stage::Scene::create());
  frames(2);
  for (OrvoScroll* strip : allStrips()) EXPECT_EQ(strip, nullptr);
}

TEST_F(PaintTest, UnderABannerTouchesLandWhereTheLayerIsDrawn) {
  storeBannerRequest(50);  // the layer squashed onto its bottom half
  Design* d = open();
  EXPECT_FLOAT_EQ(d->scaleY(), 0.5f);
  watchStamps();
  tap(384, 300);
  EXPECT_EQ(d->brush->position(), Vec2(384, 600));
}

}  // namespace
