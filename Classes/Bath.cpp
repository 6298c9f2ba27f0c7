/*
 * Builds and runs the bath scene for one animal record. A tool button clears the previous tool's
 * flags, locks the buttons and sets activeTool; moves are then routed by activeTool, and a lift or
 * a cancelled touch ends in putToolAway. The shower runs beside the tools under its own showerOn
 * flag, and the two meet in the button lock and in the foam, whose opacity is the record of how
 * much lather is left. Set-up has to create the sprites before it starts the loops that run on
 * them.
 */
#include "Bath.h"

#include <cmath>
#include <string>

#include "IdleLoop.h"
#include "MenuTouchDown.h"
#include "PictureName.h"
#include "stage/action/Actions.h"
#include "stage/audio/Audio.h"
#include "stage/base/Log.h"
#include "stage/platform/Random.h"
#include "stage/render/TextureCache.h"

namespace {

using stage::Vec2;

// The tool buttons down the left edge, and the spot beside each where its tool shows up.
constexpr Vec2 kShampooButton{48, 783};
constexpr Vec2 kSoapButton{48, 593};
constexpr Vec2 kTowelButton{48, 405};
constexpr Vec2 kDryerButton{48, 215};
constexpr Vec2 kBottleStart{48, 800};
constexpr Vec2 kBrushStart{48, 595};
constexpr Vec2 kTowelStart{48, 402};
constexpr Vec2 kDryerStart{48, 201};

constexpr const char* kBrushSound = "bubble brush.mp3";
constexpr const char* kDryerSound = "dryer.mp3";
constexpr const char* kShowerSound = "Having A Shower.mp3";

// 255 is 85 steps of 3, so foam opacity climbs and falls through multiples of 3 and lands exactly
// on both 255 and 0. A step that does not divide 255 would jump past those end checks and wrap the
// byte.
constexpr int kFoamStep = 3;
constexpr std::uint8_t kFoamFull = 255;
constexpr std::uint8_t kPatchOpacity = 150;
constexpr int kDripFrames = 30;
constexpr int kBlowFrames = 5;

}  // namespace

// The record is kept by reference, so it must outlive the scene.
Bath::Bath(const BathAnimal& animal) : animal_(animal) {}

Vec2 Bath::design(Vec2 p) const { return designPoint(p.x, p.y); }

Vec2 Bath::topRow(Vec2 p) const { return design(p) + Vec2(0, static_cast<float>(I5_Height)); }

// The position is used as given: callers scale it through design or topRow first, and the
// picture's own size is scaled here.
stage::Sprite* Bath::addSpriteAt(const char* picture, Vec2 at, int z) {
  stage::Sprite* sprite = stage::Sprite::create(picture);
  sprite->setPosition(at);
  applyDesignScale(sprite);
  addChild(sprite, z);
  return sprite;
}

// The item and its menu share one index. The menu is what productEnabled and productDisabled
// switch.
stage::Menu* Bath::addToolButton(std::size_t index, const char* picture, void (Bath::*action)(), Vec2 at) {
  toolItems[index] = makeButton(picture, picture, [this, action] { (this->*action)(); });
  toolButtons[index] = MenuTouchDown::create({toolItems[index]});
  toolButtons[index]->setPosition(design(at));
  addChild(toolButtons[index], 0);
  return toolButtons[index];
}

// ---- set-up ----

bool Bath::init() {
  if (!openActivityFrame(animal_.analyticsName)) return false;

  bathBackground = addSpriteAt("bath_bg.png", windowCenter(), 0);
  // Set before the top row is placed, since topRow, the option column and the rain all read it.
  I5_Height = 0;
  for (std::size_t i = 0; i < kFlyBubbles; ++i) {
    flyBubbles[i] = addSpriteAt("bath_fly_bubble_1.png", design(flyBubblePoints[i]), 0);
  }

  topBar.addColumn(
      *this, {.home = [this] { homeAction(); }, .level = [this] { levelAction(); }, .next = [this] { nextAction(); }},
      static_cast<float>(I5_Height));
  topBar.addOptionButton([this] { selectAction(); });

  addToolButton(0, "bath_button_shampoo.png", &Bath::shampooAction, kShampooButton);
  addToolButton(1, "bath_button_soap.png", &Bath::shoapAction, kSoapButton);
  addToolButton(2, "bath_button_napkin.png", &Bath::towelAction, kTowelButton);
  addToolButton(3, "bath_button_dryer.png", &Bath::dryerAction, kDryerButton);

  tubBack = addSpriteAt("bath_tub2.png", design({384, 242}), 0);
  tubWater = addSpriteAt("bath_water_tub_2.png", design({386, 209}), 0);
  // Layer 3 puts the tub's front over the animal on layer 0, so the animal appears to sit inside.
  tubFront = addSpriteAt("bath_tub1.png", design({384, 242}), 3);
  showerHead = addSpriteAt("bath_shower.png", topRow({393, 923}), 0);
  showerValve = addSpriteAt("bath_shower_valve.png", topRow({212, 864}), 0);

  if (const auto& tail = animal_.tail) {
    animalTail = addSpriteAt(tail->picture, design(tail->position), 0);
    animalTail->setAnchorPoint(tail->anchor);
  }
  animalBody = addSpriteAt(animal_.bodyPicture, design(animal_.bodyPoint), 0);
  animalFace = addSpriteAt(animal_.facePicture, design(animal_.facePoint), 0);
  // With the anchor at the bottom centre, facePoint marks the lower edge of the face and the swing
  // pivots there.
  animalFace->setAnchorPoint({0.5f, 0.0f});

  // Counted from the shared list, never past its end.
  const std::size_t drops =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(animal_.bodyDropCount, 0)), bodyDropPoints.size());
  // The count is clamped at both ends: 55 gives the 40 points of the list, and -3 gives no drops.
  bodyDrops.assign(drops, nullptr);
  for (std::size_t i = 0; i < drops; ++i) {
    bodyDrops[i] = addSpriteAt("Water_Drop1_animation.png", design(bodyDropPoints[i]), 6);
    bodyDrops[i]->setVisible(false);
  }

  createWaterDrop();
  shampooCreate();
  shoapCreate();
  towelCreate();
  dryerCreate();
  // Without idleAtSetup the face stays still until the shower is turned off or, for an animal with
  // a soap face, the brush is put down.
  if (animal_.idleAtSetup) tigerAnimation();
  // Patches are numbered from 1 here, and dryerCreate must already have filled the vector. Each
  // loop starts now and its patch is hidden until the dryer's air meets it.
  for (int k = 1; k <= static_cast<int>(dryerPatches.size()); ++k) dryerAnimation(k);
  if (animal_.idleAtSetup) faceTailRotation();
  flyBubbleAction();
  // The interval equals the 4-second move, so a bubble gets its next target about when it arrives.
  // The direct call above gives it the first one.
  schedule(&Bath::flyBubbleAction, 4.0f);

  topBar.column.foldIn();
  return true;
}

// ---- option column and navigation ----

void Bath::selectAction() { topBar.column.toggle(); }

void Bath::nextAction() { goNeighbour(animal_.animalId, Activity::Bath, Step::Next, Effects::StopAll); }

void Bath::homeAction() { goHome(Effects::StopAll); }

void Bath::levelAction() { goLevel(Effects::StopAll); }

void Bath::onExit() {
  // However the scene is left (the back key too), its own loops end with it; other effects play on.
  auto& audio = stage::Audio::shared();
  audio.stopEffect(showerSoundId);
  audio.stopEffect(brushSoundId);
  audio.stopEffect(dryerSoundId);
  SceneFrame::onExit();
}

// ---- idle loops and flying bubbles ----

void Bath::tigerAnimation() { IdleLoop::play(animalFace, animal_.idle.pictures(), kIdleFaceTag); }

// animalTail exists exactly when the record has a tail, so the record's test also guards the
// sprite.
void Bath::faceTailRotation() {
  if (animal_.tail) IdleLoop::swing(animalTail, animal_.tail->swing(), kTailSwingTag);
  IdleLoop::swing(animalFace, {5, 0}, kFaceSwingTag);
}

void Bath::flyBubbleAction() {
  for (stage::Sprite* bubble : flyBubbles) {
    // The remainders give x from 0 to 767 and y from 0 to 1023.
    std::uint32_t r1 = stage::random::arc4random();
    std::uint32_t r2 = stage::random::arc4random();
    // Anywhere in the design space, as it stands: no design scales, no top-row offset.
    bubble->runAction(stage::MoveTo::create(4.0f, Vec2(static_cast<float>(r1 % 768), static_cast<float>(r2 % 1024))));
  }
}

// ---- tool controller ----

void Bath::resetflag() {
  // Clears only the tool state. showerOn, playSound and the button lock are left alone, so each
  // caller handles those it needs.
  activeTool = ToolNone;
  shampooStep = ShampooIdle;
  shampooMoved = 0;
  soapOn = 0;
  dryerOn = 0;
  towelOn = 0;
}

void Bath::productEnabled() {
  for (stage::Menu* button : toolButtons) button->setEnabled(true);
}

// The lock lasts until the tool is put down, and for shampoo until it is poured. Putting a tool
// down under a running shower leaves the lock to the valve.
void Bath::productDisabled() {
  for (stage::Menu* button : toolButtons) button->setEnabled(false);
}

// The bottle goes from dragging to on the head, then a touch on it pours. A lift without any move
// leaves the step at dragging, so the bottle waits beside its button for a later drag.
void Bath::shampooAction() {
  resetflag();
  productDisabled();
  activeTool = ToolShampoo;
  shampooStep = ShampooDragging;
  // An earlier pour may still be gliding the bottle away and would pull it from its start spot.
  shampooBottle->stopAllActions();
  shampooBottle->setPosition(design(kBottleStart));
}

void Bath::shoapAction() {
  resetflag();
  productDisabled();
  activeTool = ToolSoap;
  soapOn = 1;
  // A one-time request: the first soapMove starts the looping sound and clears it, so a tap
  // without a move stays silent and later moves do not stack loops.
  playSound = 1;
  soapBrush->stopAllActions();
  soapBrush->setPosition(design(kBrushStart));
  if (animal_.soapFace) {
    animalFace->setTexture(stage::TextureCache::instance().addImage(animal_.soapFace));
    // The idle loop would go on replacing the soap face with its own pictures.
    animalFace->stopAllActions();
    if (animalTail) animalTail->stopAllActions();
  }
}

void Bath::towelAction() {
  resetflag();
  productDisabled();
  activeTool = ToolTowel;
  towelOn = 1;
  towel->stopAllActions();
  towel->setPosition(design(kTowelStart));
}

void Bath::dryerAction() {
  resetflag();
  productDisabled();
  activeTool = ToolDryer;
  dryerOn = 1;
  playSound = 1;
  dryer->stopAllActions();
  dryer->setVisible(true);
  dryer->setPosition(design(kDryerStart));
  // The patches stay at their parking spot until the dryer is first picked up, and only here reach
  // their places on the animal.
  for (std::size_t k = 0; k < dryerPatches.size(); ++k) dryerPatches[k]->setPosition(design(animal_.patchPoints[k]));
}

// ---- touches ----

void Bath::touchesBegan(const stage::TouchSet& touches) {
  storeTouchPoint(touches);
  // The valve answers whatever tool is in hand, but never while the shampoo is on its way to the head.
  if (showerValve->boundingBox().containsPoint(touchPoint) &&
      (shampooStep == ShampooIdle || shampooStep == ShampooDone)) {
    if (showerOn != 0) {
      productEnabled();
      showerOff();
      showerOn = 0;
    } else {
      productDisabled();
      showerAnimation1();
      showerOn = 1;
    }
  }
  // Tested after the valve and apart from it. Pouring lasts only for this call, because
  // shampooAniamtion sets the step to done before it returns.
  if (activeTool == ToolShampoo && shampooStep == ShampooOnHead &&
      shampooBottle->boundingBox().containsPoint(touchPoint)) {
    shampooStep = ShampooPouring;
    shampooAniamtion();
  }
}

void Bath::touchesMoved(const stage::TouchSet& touches) {
  storeTouchPoint(touches);
  switch (activeTool) {
    case ToolShampoo:
      // Once the bottle is on the head the step is no longer dragging, so further moves of the
      // same finger leave it there.
      if (shampooStep == ShampooDragging) shampooMove();
      break;
    case ToolSoap:
      if (soapOn == 1) soapMove();
      break;
    case ToolTowel:
      if (towelOn == 1) towelMove();
      break;
    case ToolDryer:
      if (dryerOn == 1) dryerMove();
      break;
    default:
      break;
  }
}

void Bath::touchesEnded(const stage::TouchSet& touches) {
  storeTouchPoint(touches);
  if (animal_.logsTouchEnd) logTouchEnd();
  putToolAway();
}

void Bath::touchesCancelled(const stage::TouchSet& touches) {
  // A finger the system took away puts its tool down like a lift.
  storeTouchPoint(touches);
  putToolAway();
}

void Bath::putToolAway() {
  auto& audio = stage::Audio::shared();
  switch (activeTool) {
    case ToolShampoo:
      // A lift anywhere after a move counts as reaching the head: the bottle jumps to the rest
      // spot and waits for the pouring touch. The tool stays active and the buttons stay locked,
      // unlike the other tools.
      if (shampooStep == ShampooDragging && shampooMoved == 1) {
        shampooBottle->setPosition(design(animal_.restSpot));
        shampooStep = ShampooOnHead;
        shampooMoved = 0;
      }
      break;
    case ToolSoap:
      if (soapOn != 1) break;
      resetflag();
      // Undoes the raise to layer 100 made by soapMove.
      reorderChild(soapBrush, 0);
      soapBrush->setPosition(kPark1M);
      // Only the brush's own loop: a shower a second finger started keeps its sound.
      audio.stopEffect(brushSoundId);
      if (animal_.soapFace) {
        tigerAnimation();
        faceTailRotation();
      }
      // While the shower runs the buttons stay locked; turning the valve off unlocks them.
      if (showerOn == 0) productEnabled();
      break;
    case ToolTowel:
      if (towelOn != 1) break;
      resetflag();
      towel->setPosition(kPark1M);
      if (showerOn == 0) productEnabled();
      break;
    case ToolDryer:
      if (dryerOn != 1) break;
      resetflag();
      if (showerOn == 0) productEnabled();
      dryer->setPosition(kPark1M);
      // dryerAction shows the dryer again at the next pick.
      if (animal_.dryerHiddenOnRelease) dryer->setVisible(false);
      for (stage::Sprite* patch : dryerPatches) patch->setVisible(false);
      audio.stopEffect(dryerSoundId);
      break;
    default:
      break;
  }
}

bool Bath::inHead(Vec2 p) const {
  // The record's rectangle is in design units, so its edges are scaled to meet the window point p.
  // With designScaleX at 2, an xFrom of 100 and an xTo of 300 accept x from 200 to 600, both ends
  // included.
  const BathRect& r = animal_.headRect;
  return p.x >= r.xFrom * designScaleX && p.x <= r.xTo * designScaleX && p.y >= r.yFrom * designScaleY &&
         p.y <= r.yTo * designScaleY;
}

// ---- shampoo ----

void Bath::shampooCreate() {
  shampooBottle = addSpriteAt("bath_shampoo.png", kPark100k, 0);
  shampooDrop = addSpriteAt("bath_shampoo_drop.png", kPark100k, 0);
}

void Bath::shampooMove() {
  // Layer 5 lifts the bottle over the tub's front on 3 but keeps it under the body drops on 6.
  reorderChild(shampooBottle, 5);
  shampooBottle->setPosition(touchPoint);
  shampooMoved = 1;
  if (inHead(touchPoint)) {
    // Without a snap point the bottle stays where the finger entered the head.
    if (animal_.headSnap) shampooBottle->setPosition(design(*animal_.headSnap));
    shampooStep = ShampooOnHead;
  }
}

void Bath::shampooAniamtion() {
  const float sx = windowSize.width / kDesignWidth;
  const float sy = windowSize.height / kDesignHeight;
  const Vec2 at = shampooBottle->position();
  // The drop falls between two points right of the bottle. At scale 1 with the bottle at (400,
  // 700) they are (474, 720) and (474, 680).
  const Vec2 spoutTop = at + Vec2(74 * sx, 20 * sy);
  const Vec2 spoutLow = at + Vec2(74 * sx, -20 * sy);
  const float dropScale = (sx + sy) / 2 * 1.2f;

  // Tips the bottle, rights it again and glides it off to the parking spot, about 3.6 seconds in
  // all.
  shampooBottle->runAction(
      stage::Sequence::create({stage::MoveTo::create(0.01f, at), stage::RotateTo::create(0.3f, 70),
                               stage::RotateTo::create(0.3f, 0), stage::MoveTo::create(3.0f, kPark10k)}));
  // A drop still falling from an earlier pour runs on beside this one.
  shampooDrop->runAction(
      stage::Sequence::create({stage::MoveTo::create(0.3f, spoutTop), stage::ScaleTo::create(0.001f, dropScale),
                               stage::MoveTo::create(0.3f, spoutLow), stage::ScaleTo::create(0.3f, 1e-8f),
                               stage::MoveTo::create(0.0001f, spoutTop)}));
  // Done is set at once, not when the actions finish, so the valve and the tool buttons already
  // answer while the bottle is still tipping.
  shampooStep = ShampooDone;
  productEnabled();
}

// ---- soap brush and foam ----

void Bath::shoapCreate() {
  soapBrush = addSpriteAt("bath_brush.png", kPark100k, 5);
  foamBubbles.assign(animal_.foamPoints.size(), nullptr);
  for (stage::Sprite*& bubble : foamBubbles) {
    bubble = addSpriteAt("bath_bubble1.png", kPark100k, 0);
    // Foam is hidden by opacity, not by visibility, because opacity is what the brush, towel,
    // shower and dryer change.
    bubble->setOpacity(0);
  }
  for (std::size_t i = 0; i < foamBubbles.size(); ++i) foamBubbles[i]->setPosition(design(animal_.foamPoints[i]));
}

void Bath::soapMove() {
  if (playSound == 1) {
    brushSoundId = stage::Audio::shared().playEffect(kBrushSound, true);
    playSound = 0;
  }
  reorderChild(soapBrush, 100);
  soapBrush->setPosition(touchPoint);
  // Taken after the brush has moved, so the test uses its new place.
  const stage::Rect brush = soapBrush->boundingBox();
  for (stage::Sprite* bubble : foamBubbles) {
    // Full bubbles are skipped, since 255 + 3 would wrap to 2. An empty bubble needs 85 touching
    // moves to fill.
    if (!brush.intersectsRect(bubble->boundingBox()) || bubble->opacity() == kFoamFull) continue;
    bubble->setOpacity(static_cast<std::uint8_t>(bubble->opacity() + kFoamStep));
    // Each contact restarts the swell, which finishes at the design scales, so a bubble cut short
    // midway still settles at its normal size.
    bubble->stopAllActions();
    bubble->runAction(stage::Sequence::create({stage::ScaleTo::create(0.7f, designScaleX + 0.1f, designScaleY + 0.1f),
                                               stage::ScaleTo::create(0.2f, designScaleX, designScaleY)}));
  }
}

// ---- towel ----

void Bath::towelCreate() { towel = addSpriteAt("bath_towel.png", kPark100k, 5); }

void Bath::towelMove() {
  towel->setPosition(touchPoint);
  const stage::Rect wipe = towel->boundingBox();
  for (stage::Sprite* drop : bodyDrops) {
    if (!wipe.intersectsRect(drop->boundingBox())) continue;
    // This ends a running drip and also cancels one still waiting in waterDropOnFace.
    drop->stopAllActions();
    drop->setVisible(false);
  }
  // Every towel move fades all foam by one step, wherever the towel is, so full foam is gone after
  // 85 moves.
  bubblesRemoveByShower();
}

// ---- dryer ----

void Bath::dryerCreate() {
  dryerPatches.assign(animal_.patchPoints.size(), nullptr);
  for (stage::Sprite*& patch : dryerPatches) {
    patch = addSpriteAt("bath_dryer_ani1_ipad.png", kPark100k, 0);
    patch->setOpacity(kPatchOpacity);
  }
  dryer = addSpriteAt("bath_dryer_ipad.png", kPark1M100k, 10);
  // The air box is the dryer's reach: its bounding box decides which patches show.
  airBox = addSpriteAt("trans_dryer.png", kPark1M100k, 0);
}

void Bath::dryerAnimation(int k) {
  // Guards the k - 1 index below: with 12 patches, 1 to 12 map to 0 to 11, while 0 and 13 are
  // logged and ignored.
  if (k < 1 || k > static_cast<int>(dryerPatches.size())) {
    stage::log("error: no dryer patch %d", k);
    return;
  }
  auto* frames = stage::Animation::create(0.04f);
  for (int n = 1; n <= kBlowFrames; ++n) frames->addFrameWithFileName(numberedPicture("bath_dryer_ani%d_ipad.png", n));
  stage::Sprite* patch = dryerPatches[static_cast<std::size_t>(k - 1)];
  // The loop keeps running while the patch is hidden, so dryerMove only has to switch visibility.
  // Five frames of 0.04 seconds make a 0.2-second cycle.
  patch->runAction(stage::RepeatForever::create(stage::Animate::create(frames)));
  patch->setVisible(false);
}

void Bath::dryerMove() {
  if (playSound == 1) {
    dryerSoundId = stage::Audio::shared().playEffect(kDryerSound, true);
    playSound = 0;
  }
  // The air clears everything at once, wherever the dryer is.
  for (stage::Sprite* bubble : foamBubbles) bubble->setOpacity(0);
  if (animal_.dryerClearsBodyDrops) {
    for (stage::Sprite* drop : bodyDrops) {
      drop->stopAllActions();
      drop->setVisible(false);
    }
  }
  dryer->setPosition(touchPoint);
  const float s = (designScaleX + designScaleY) * 0.5f;
  // The air sits left of and a little above the finger: at scale 1 a touch at (500, 400) puts it
  // at (330, 430).
  airBox->setPosition(touchPoint + Vec2(-170 * s, 30 * s));
  const stage::Rect air = airBox->boundingBox();
  // Visibility is set both ways on each move, so a patch disappears as soon as the air leaves it.
  for (stage::Sprite* patch : dryerPatches) patch->setVisible(air.intersectsRect(patch->boundingBox()));
}

// ---- shower and rain ----

void Bath::createWaterDrop() {
  for (std::size_t i = 0; i < kRainDrops; ++i) {
    showerDrops[i] = addSpriteAt("Mivora_green_dog_drop_ipad.png", kPark10k, 0);
    showerDrops[i]->setVisible(false);
  }
  // The spray points are reused in turn: with 27 of them, drop 27 starts again at point 0. The
  // loop below reads these positions, so they have to be set first.
  for (std::size_t i = 0; i < kRainDrops; ++i) showerDrops[i]->setPosition(design(sprayPoints[i % sprayPoints.size()]));

  // At least 1, so a window narrower than 4 pixels still rains.
  const int driftRange = std::max(1, static_cast<int>(windowSize.width * (1.0f / 1024) * 280));
  // The end height scales with the window: a height of 1024 gives 200.
  const float fallY = windowSize.height / 768 * 150;
  for (stage::Sprite* drop : showerDrops) {
    // Fall times run from 0.1 to 5.0 seconds in tenths, which keeps the drops from falling in
    // step.
    const float fallTime = static_cast<float>(((stage::random::arc4random() % 50) + 1) * 0.1);
    float drift = static_cast<float>((stage::random::arc4random() % static_cast<std::uint32_t>(driftRange)) + 1);
    // The flag flips for each drop, so sideways drift alternates between right and left, starting
    // to the right.
    if (driftLeft) {
      drift = -drift;
      driftLeft = false;
    } else {
      driftLeft = true;
    }
    const Vec2 at = drop->position();
    const float startY = at.y + static_cast<float>(I5_Height);
    Shower_Drop_Animation(at.x, at.x, startY, fallY, 0.001f, fallTime, drop, drift);
  }
}

void Bath::Shower_Drop_Animation(float startX, float baseX, float startY, float fallY, float jumpTime, float fallTime,
                                 stage::Sprite* drop, float drift) {
  auto* jump = stage::MoveTo::create(jumpTime, Vec2(startX, startY));
  auto* fall = stage::MoveTo::create(fallTime, Vec2(baseX + drift, fallY));
  // The loop starts at set-up and runs even while the drop is hidden, so the shower only has to
  // show or hide the rain.
  drop->runAction(stage::RepeatForever::create(stage::Sequence::create({jump, fall, jump})));
}

void Bath::showerAnimation1() {
  stage::TextureCache::instance().removeUnusedTextures();
  showerSoundId = stage::Audio::shared().playEffect(kShowerSound, true);
  animalFace->setTexture(stage::TextureCache::instance().addImage(animal_.showerFace));
  // The idle pictures would otherwise replace the shower face. showerOff starts both loops again.
  animalFace->stopAllActions();
  if (animalTail) animalTail->stopAllActions();
  for (stage::Sprite* drop : showerDrops) drop->setVisible(true);
  // Keeps fading the foam until showerOff unschedules it.
  schedule(&Bath::bubblesRemoveByShower);
  waterDropOnFace();
}

void Bath::waterDropOnFace() {
  for (stage::Sprite* drop : bodyDrops) {
    // A wait of 1 to 4 whole seconds staggers the drips. The drop is visible during the wait but
    // does not animate yet.
    const long delay = (stage::random::lrand48() % 4) + 1;
    drop->setVisible(true);
    // Clears the loop left from an earlier shower, which would otherwise run beside the new one.
    drop->stopAllActions();
    drop->runAction(stage::Sequence::create(
        {stage::DelayTime::create(static_cast<float>(delay)), stage::CallFuncN::create([this](stage::Node* node) {
           WaterDropAnimation(static_cast<stage::Sprite*>(node));
         })}));
  }
}

void Bath::WaterDropAnimation(stage::Sprite* drop) {
  auto* frames = stage::Animation::create(0.1f);
  for (int n = 1; n <= kDripFrames; ++n) frames->addFrameWithFileName(numberedPicture("Water_Drop%d_animation.png", n));
  // Thirty frames of 0.1 seconds give a 3-second drip that repeats until the towel, the dryer or a
  // new shower stops it.
  drop->runAction(stage::RepeatForever::create(stage::Animate::create(frames)));
}

// The body drops are left showing, so the animal stays wet until it is wiped or dried. The caller
// clears showerOn and unlocks the buttons.
void Bath::showerOff() {
  unschedule(&Bath::bubblesRemoveByShower);
  stage::Audio::shared().stopEffect(showerSoundId);
  for (stage::Sprite* drop : showerDrops) drop->setVisible(false);
  tigerAnimation();
  faceTailRotation();
}

void Bath::bubblesRemoveByShower() {
  for (stage::Sprite* bubble : foamBubbles) {
    // Zero is skipped because 0 - 3 would wrap to 253 and bring the foam back.
    if (bubble->opacity() != 0) bubble->setOpacity(static_cast<std::uint8_t>(bubble->opacity() - kFoamStep));
  }
}
