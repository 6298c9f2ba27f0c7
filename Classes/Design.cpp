/*
 * Builds the paint scene and turns touches into strokes or sticker moves. init() makes the canvas,
 * the brush and the strips that the handlers depend on. Strip callbacks turn an item's tag back
 * into its number, then change the brush's picture, tint or blend, or add a sticker. Painting
 * stamps that one brush into the canvas, so earlier taps decide how the next stroke looks. A touch
 * on a sticker sets selectedSticker, and moves then drag or pinch it instead of painting until a
 * touch ends or is cancelled.
 */
#include "Design.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "GoogleAnalytics.h"
#include "OrvoImage.h"
#include "PictureName.h"
#include "demoClass.h"
#include "stage/action/JumpBy.h"
#include "stage/action/MoveTo.h"
#include "stage/action/Sequence.h"
#include "stage/audio/Audio.h"
#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/MenuItemPicture.h"
#include "stage/scene/RenderTexture.h"
#include "stage/scene/Sprite.h"

OrvoScroll* Paint1_Button_Panel_Menu = nullptr;
OrvoScroll* Paint2_Button_Panel_Menu = nullptr;
OrvoScroll* Brush_Button_Panel_Menu = nullptr;
OrvoScroll* Buttons_Button_Panel_Menu = nullptr;
OrvoScroll* Stickers_Button_Panel_Menu = nullptr;

namespace {
constexpr const char* kTapSound = "Button.m4a";
constexpr const char* kPhotoFile = "Image_Save.png";
constexpr const char* kFallbackBackground = "Background_Drawing.png";
constexpr float kBackdropScaleX = 1.2f;
constexpr float kBackdropScaleY = 1.15f;
constexpr float kPencilJumpSeconds = 0.15f;
constexpr float kPencilJumpRise = 25;
constexpr float kPencilJumpHeight = 15;

// Items 1 and 2 look the same on both strips. From 3 on, the display strip gets one icon, which
// addStrips() tints, and the touchable strip the other.
const char* pencilPicture(int i, bool display) {
  if (i == 1) return "eraser.png";
  if (i == 2) return "multicolor.png";
  return display ? "pencil-icon01.png" : "pencil-icon02.png";
}

// The casts keep the low eight bits and do not clamp, so each channel must already be within 0 to
// 255; 256 would become 0.
stage::Color3B toColor(const PaintColour& c) {
  return {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.b)};
}

// The photo by its full path. The file is read each time; while its bytes are those of the photo shown
// last and the cache still holds that texture, it is shown again without a decode or an upload (the costly part
// of coming back to this scene). Any other bytes are decoded afresh, so a new photo under the same
// name is never hidden by an earlier one; a file that does not decode falls back.
stage::TexturePtr photoTexture(const std::string& path) {
  // Both statics outlive the scene, which is what lets a later visit reuse the texture. The weak
  // pointer does not keep the texture alive by itself.
  static std::vector<std::uint8_t> shownBytes;
  static std::weak_ptr<stage::Texture2D> shown;
  std::vector<std::uint8_t> bytes;
  // A failed read counts as an empty file: it matches no shown photo, because shownBytes is filled
  // only after a successful decode.
  if (!stage::FileUtils::instance().readFile(path, bytes)) bytes.clear();
  auto& cache = stage::TextureCache::instance();
  if (stage::TexturePtr same = shown.lock(); same && same == cache.textureForKey(path) && bytes == shownBytes)
    return same;
  // Forgotten before decoding, so a file that fails here leaves no earlier photo to be matched on
  // the next call.
  shown.reset();
  stage::Image image;
  std::string why;
  if (!image.loadPngFromMemory(bytes.data(), bytes.size(), &why)) {
    stage::log("error: the photo %s does not decode (%s); showing %s", path.c_str(), why.c_str(), kFallbackBackground);
    return nullptr;
  }
  stage::TexturePtr photo = cache.addImage(std::move(image), path);
  // Moved only now, because the decoder above still had to read the bytes.
  shownBytes = std::move(bytes);
  shown = photo;
  return photo;
}

bool fileExists(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}
}  // namespace

// This body runs before the base class is torn down, so the strips can still be asked for their
// parent. The parent test leaves a pointer alone when another paint scene has already set it to
// its own strip.
Design::~Design() {
  // The process-wide strip pointers never outlive the strips they point at.
  for (OrvoScroll** global : {&Paint1_Button_Panel_Menu, &Paint2_Button_Panel_Menu, &Brush_Button_Panel_Menu,
                              &Buttons_Button_Panel_Menu, &Stickers_Button_Panel_Menu})
    if (*global && (*global)->parent() == this) *global = nullptr;
}

bool Design::init() {
  if (!stage::Layer::init()) return false;
  ScaleMyView_Init();
  scheduleBannerHook();
  sendScreenView("ChooseViewScreen");
  demoClass::ShowFullScreenAd();
  setKeypadEnabled(true);
  setBackKeyRoute(BackKeyRoute::ActivityPicker);
  demoClass::OrvoPromotion_HideMoreButton();
  demoClass::OrvoPromotion_ShowHomeScreenPopup(false);
  setTouchEnabled(true);

  readWindowSize();
  // Sticker tags start at kFirstStickerTag, so 0 is free to mean that no sticker is held. The
  // rainbow starts from pure red in phase 1.
  stickerCount = 0;
  selectedSticker = 0;
  rainbowColour = {255, 0, 0};
  rainbowPhase = 1;
  touchMode = 1;

  addBackground();

  canvas = stage::RenderTexture::create(static_cast<int>(windowSize.width), static_cast<int>(windowSize.height));
  if (!canvas) {
    // Nothing to paint into: no paint scene rather than one that crashes at the first touch.
    stage::log("error: the paint canvas (%d x %d) could not be made", static_cast<int>(windowSize.width),
               static_cast<int>(windowSize.height));
    // The touch handlers and the clear-all tab use the canvas without a null check, so init() has
    // to fail here.
    return false;
  }
  canvas->setPosition(windowCenter());
  addChild(canvas);

  brush = stage::Sprite::create("Main_Brush_1.png");
  applyDesignScale(brush);
  brush->setColor({255, 0, 0});
  // The brush is a child so that the scene holds it, but at z -1 it lies behind the photo.
  // stampAt() draws it into the canvas by hand.
  addChild(brush, -1);

  tabBackdrop = stage::Sprite::create("Mainpanel.png");
  tabBackdrop->setScale(kBackdropScaleX * designScaleX, kBackdropScaleY * designScaleY);
  tabBackdrop->setPosition(384, 64);
  addChild(tabBackdrop);
  stripBackdrop = stage::Sprite::create("panel_down.png");
  stripBackdrop->setScale(kBackdropScaleX * designScaleX, kBackdropScaleY * designScaleY);
  stripBackdrop->setPosition(384, 189);
  addChild(stripBackdrop);

  const stage::Vec2 home = designPoint(680, 750);
  homePicture = OrvoImage::imageAdd(this, "Home_More.png", home.x, home.y);
  // One averaged scale for both axes keeps the picture's proportions when the two design scales
  // differ.
  homePicture->applyScale((designScaleX + designScaleY) / 2);
  reorderChild(homePicture, 10);

  addStrips();

  // Hiding comes first because it covers all five strips, the pencils included; the pencil pair is
  // then the open one.
  Hide_All_Panel();
  showStrip(Paint1_Button_Panel_Menu);
  showStrip(Paint2_Button_Panel_Menu);
  return true;
}

void Design::addBackground() {
  const std::string path = stage::FileUtils::instance().writablePath() + kPhotoFile;
  // A missing photo and one that does not decode both end as null here, and the fallback picture
  // is used.
  stage::TexturePtr photo = fileExists(path) ? photoTexture(path) : nullptr;
  background = photo ? stage::Sprite::createWithTexture(photo) : stage::Sprite::create(kFallbackBackground);
  addChild(background);
  background->setPosition(windowCenter());
}

// All strips are created at the same design point, so they lie over each other and showing one
// means hiding the rest. A null strip is passed on to the caller; Hide_All_Panel() and showStrip()
// skip it.
OrvoScroll* Design::addStrip(const std::vector<stage::MenuItem*>& items) {
  OrvoScroll* strip =
      OrvoScroll::create(items, static_cast<int>(10 * designScaleX), designPoint(100, 190), SlideDirection1Horizontal);
  if (strip) addChild(strip);
  return strip;
}

void Design::addStrips() {
  // The same picture serves as normal and pressed look. A null action leaves the callback empty
  // and tag 0 leaves the tag unset, as the display pencils need.
  auto item = [this](const std::string& picture, int tag, void (Design::*action)(stage::MenuItem*)) {
    stage::MenuItem::Callback callback;
    if (action) callback = [this, action](stage::MenuItem* sender) { (this->*action)(sender); };
    auto* made = stage::MenuItemPicture::create(picture, picture, std::move(callback));
    applyDesignScale(made);
    if (tag) made->setTag(tag);
    return made;
  };

  std::vector<stage::MenuItem*> display, touchable, tabs, brushes, clipArt1, clipArt2;
  for (int i = 1; i <= kPencilCount; ++i) {
    stage::MenuItem* shown = item(pencilPicture(i, true), 0, nullptr);
    // pencilColour keeps the last colour found, so after this loop it holds that of the last
    // pencil that has one. The brush itself stays red until a pencil is tapped.
    if (const PaintColour* colour = pencilColourOf(i)) {
      pencilColour = *colour;
      shown->setColor(toColor(pencilColour));
    }
    pencilDisplayItems[static_cast<std::size_t>(i)] = shown;
    display.push_back(shown);
  }
  Paint1_Button_Panel_Menu = addStrip(display);

  // Same count, order and place as the display strip, so index i in both arrays is the same pencil
  // and the two can be moved as a pair.
  for (int i = 1; i <= kPencilCount; ++i) {
    stage::MenuItem* pencil = item(pencilPicture(i, false), kPencilTagBase + i, &Design::Paint1_Menu_Touch);
    pencilItems[static_cast<std::size_t>(i)] = pencil;
    touchable.push_back(pencil);
  }
  Paint2_Button_Panel_Menu = addStrip(touchable);

  // Tags are base plus number, and each callback subtracts its own base again: the third tab gets
  // 103, which gives 3, TabClipArt1.
  for (int t = TabPencils; t <= TabClearAll; ++t)
    tabs.push_back(item(numberedPicture("Mainpanel_%d_paint.png", t), kTabTagBase + t, &Design::Scrolling_Menu_Touch));
  tabBar = OrvoScrollingMenu::createWithArray(tabs);
  tabBar->alignItemsHorizontallyWithPadding(35 * designScaleX);
  tabBar->setPosition(windowSize.width / 2, 65 * designScaleY);
  addChild(tabBar);

  for (int i = 1; i <= kBrushCount; ++i)
    brushes.push_back(item(numberedPicture("Main_Brush_%d.png", i), kBrushTagBase + i, &Design::Brush_Menu_Touch));
  Brush_Button_Panel_Menu = addStrip(brushes);

  for (int i = 1; i <= kClipArtCount; ++i) {
    clipArt1.push_back(
        item(numberedPicture("Category1_Clip_Art_%d.png", i), kClipArt1TagBase + i, &Design::Buttons_Menu_Touch));
    clipArt2.push_back(
        item(numberedPicture("Category2_Clip_Art_%d.png", i), kClipArt2TagBase + i, &Design::Stickers_Menu_Touch));
  }
  Buttons_Button_Panel_Menu = addStrip(clipArt1);
  Stickers_Button_Panel_Menu = addStrip(clipArt2);
}

// ---- strips and tabs ----

void Design::Hide_All_Panel() {
  // Touch is switched off along with visibility, since the strips share one place and a hidden one
  // must not answer for the one shown.
  for (OrvoScroll* strip : {Brush_Button_Panel_Menu, Paint1_Button_Panel_Menu, Paint2_Button_Panel_Menu,
                            Buttons_Button_Panel_Menu, Stickers_Button_Panel_Menu}) {
    if (!strip) continue;
    strip->applyHidden(true);
    strip->touchOff(true);
    strip->resetPosition();
  }
}

void Design::showStrip(OrvoScroll* strip) {
  if (!strip) return;
  strip->applyHidden(false);
  strip->touchOff(false);
}

void Design::playTap() { stage::Audio::shared().playEffect(kTapSound); }

void Design::Scrolling_Menu_Touch(stage::MenuItem* item) {
  playTap();
  const int t = item->tag() - kTabTagBase;
  switch (t) {
    case TabClearAll:
      // Alpha 0 makes the canvas fully transparent, so the photo beneath shows again. The open
      // strip stays as it is.
      canvas->clear(0, 0, 0, 0);
      parkStickers();
      break;
    case TabPencils:
      Hide_All_Panel();
      showStrip(Paint1_Button_Panel_Menu);
      showStrip(Paint2_Button_Panel_Menu);
      break;
    case TabBrushes:
      Hide_All_Panel();
      showStrip(Brush_Button_Panel_Menu);
      break;
    case TabClipArt1:
      Hide_All_Panel();
      showStrip(Buttons_Button_Panel_Menu);
      break;
    case TabClipArt2:
      Hide_All_Panel();
      showStrip(Stickers_Button_Panel_Menu);
      break;
    default:
      break;
  }
}

// Stickers are moved away, not removed, and stickerCount is kept. New stickers therefore go on
// getting fresh tags, and sticker(n) still finds the old ones.
void Design::parkStickers() {
  for (int n = 0; n < stickerCount; ++n) {
    stage::Sprite* s = sticker(n);
    if (!s) continue;
    s->stopAllActions();  // one still flying in would fly back
    s->setPosition(kParkX, kParkY);
  }
}

void Design::Brush_Menu_Touch(stage::MenuItem* item) {
  playTap();
  const int i = item->tag() - kBrushTagBase;
  if (i < 1 || i > kBrushCount) return;
  // A new picture brings the normal blend back (the eraser stops); the picture in use changes nothing.
  brush->setTexture(stage::TextureCache::instance().addImage(numberedPicture("Main_Brush_%d.png", i)));
}

// ---- pencils and the rainbow ----

void Design::Paint1_Menu_Touch(stage::MenuItem* item) {
  playTap();
  const int i = item->tag() - kPencilTagBase;
  if (i < 1 || i > kPencilCount) return;
  const float rise = kPencilJumpRise * designScaleY;
  // The pencil and its twin on the display strip get the same jump, so the tint and the outline
  // stay together. The rise takes 0.15 s and the way back no time; at design scale 1 that is +25,
  // then -25.
  for (stage::MenuItem* pencil :
       {pencilDisplayItems[static_cast<std::size_t>(i)], pencilItems[static_cast<std::size_t>(i)]}) {
    if (!pencil) continue;
    pencil->runAction(stage::Sequence::create({
        stage::JumpBy::create(kPencilJumpSeconds, {0, rise}, kPencilJumpHeight * designScaleY, 1),
        stage::JumpBy::create(0, {0, -rise}, 0, 1),
    }));
  }
  rainbowOn = i == 2 ? 1 : 0;
  // A pencil without a colour of its own leaves pencilColour as it was, and the brush is tinted
  // with that earlier colour.
  if (const PaintColour* colour = pencilColourOf(i)) pencilColour = *colour;
  brush->setColor(toColor(pencilColour));
  // Tapping any pencil but the first also ends erasing, because the blend is set on each tap.
  brush->setBlendFunc(i == 1 ? stage::BlendFunc::eraser() : stage::BlendFunc::premultiplied());
}

// Colour and phase are stored together because the next step is computed from both. They are kept
// between strokes, so a new rainbow line goes on where the last one stopped.
void Design::Change_Color_Scheduler() {
  const RainbowState next = rainbowStep({rainbowColour, rainbowPhase});
  rainbowColour = next.colour;
  rainbowPhase = next.phase;
  brush->setColor(toColor(rainbowColour));
}

// ---- stickers ----

stage::Sprite* Design::sticker(int n) const {
  // Numbers outside the made stickers give null. The tag is the only link: sticker 0 has tag
  // 999999, sticker 1 has 1000000.
  if (n < 0 || n >= stickerCount) return nullptr;
  return dynamic_cast<stage::Sprite*>(getChildByTag(kFirstStickerTag + n));
}

void Design::makeSticker(int set, int tagBase, stage::MenuItem* item) {
  playTap();
  const int i = item->tag() - tagBase;
  if (i < 1 || i > kClipArtCount) return;
  stage::Sprite* s =
      stage::Sprite::create(numberedPicture(set == 1 ? "Category1_Clip_Art_%d.png" : "Category2_Clip_Art_%d.png", i));
  // The tap point is a window point; the sticker lives in this layer's space (they agree at full height).
  s->setPosition(convertToNodeSpace({getposX, getposY}));
  applyDesignScale(s);
  // The tag uses the count before it is raised below, so the first sticker gets number 0. Equal z
  // keeps later stickers on top of earlier ones.
  addChild(s, 0, kFirstStickerTag + stickerCount);
  s->runAction(stage::MoveTo::create(kStickerFlightSeconds, designPoint(370, 450)));
  ++stickerCount;
}

void Design::Buttons_Menu_Touch(stage::MenuItem* item) { makeSticker(1, kClipArt1TagBase, item); }
void Design::Stickers_Menu_Touch(stage::MenuItem* item) { makeSticker(2, kClipArt2TagBase, item); }

// ---- painting ----

void Design::stampAt(stage::Vec2 p) {
  brush->setPosition(p);
  canvas->visit(brush);
}

void Design::paintDot(stage::Vec2 p) {
  canvas->begin();
  stampAt(p);
  canvas->end();
}

void Design::paintLine(stage::Vec2 prev, stage::Vec2 cur) {
  canvas->begin();
  // The canvas is opened once for the whole line, not per stamp. In rainbow mode the colour steps
  // after each stamp, so it follows the distance painted rather than time, and the first stamp
  // still has the tint the brush came with.
  for (stage::Vec2 p : lineStamps(prev, cur)) {
    stampAt(p);
    if (rainbowOn == 1) Change_Color_Scheduler();
  }
  canvas->end();
}

// ---- touches ----

void Design::touchesBegan(const stage::TouchSet& touches) {
  storeTouchPoint(touches);
  if (homePicture->boundingBox().containsPoint(touchPoint)) {
    playTap();
    goHome(Effects::Keep);  // the scene changes at the next frame; this handler goes on
  }
  // No break on a hit: where stickers overlap, the last one made wins, which is also the one drawn
  // on top.
  for (int n = 0; n < stickerCount; ++n) {
    stage::Sprite* s = sticker(n);
    if (s && s->boundingBox().containsPoint(touchPoint)) selectedSticker = kFirstStickerTag + n;
  }
  // Two fingers landing together never paint a dot, even with no sticker under them.
  if (touches.size() == 2) {
    touchMode = 2;
  } else if (selectedSticker == 0) {
    paintDot(touchPoint);
  }
}

void Design::touchesMoved(const stage::TouchSet& touches) {
  storeTouchPoint(touches);
  // front() below needs at least one touch.
  if (touches.empty()) return;
  const stage::Touch* first = touches.front();
  const stage::Vec2 cur = convertToNodeSpace(first->location());
  const stage::Vec2 prev = convertToNodeSpace(first->previousLocation());
  // With no sticker held, only the first finger paints, and a second one is ignored.
  if (selectedSticker == 0) {
    paintLine(prev, cur);
    return;
  }
  auto* s = dynamic_cast<stage::Sprite*>(getChildByTag(selectedSticker));
  if (!s) return;
  // The last two arguments grow with the design scales: with both at 1 they are 1 and 3.
  if (touches.size() == 2 && s->boundingBox().containsPoint(touchPoint)) {
    touchMode = 2;
    const stage::Touch* second = touches[1];
    const PinchResult pinch = pinchSticker(s->position(), s->scaleX(), cur, convertToNodeSpace(second->location()),
                                           prev, convertToNodeSpace(second->previousLocation()),
                                           0.5f * (designScaleX + designScaleY), 1.5f * (designScaleX + designScaleY));
    s->setScale(pinch.scale);
    s->setPosition(pinch.position);
  }
  // A pinch sets mode 2 just above, so the same event does not also drag. The mode stays 2 until
  // the hold ends, which keeps the sticker from jumping to one finger in between.
  if (touchMode == 1) {
    // At or below the floor (310 design points) the sticker stays where it was, clear of the
    // strips, but still turns. It is flipped while the finger moves right, and unflipped on a left
    // or purely vertical move.
    if (touchPoint.y > kStickerDragFloorY * designScaleY) s->setPosition(touchPoint);
    s->setFlipX(cur.x > prev.x);
  }
}

// Any lift ends the hold, even the first of two fingers. Clearing selectedSticker is what lets the
// next touch paint again.
void Design::endHold(const stage::TouchSet& touches) {
  storeTouchPoint(touches);
  selectedSticker = 0;
  touchMode = 1;
}

void Design::touchesEnded(const stage::TouchSet& touches) { endHold(touches); }

// A cancelled touch lets go of the sticker as a lift would.
void Design::touchesCancelled(const stage::TouchSet& touches) { endHold(touches); }
