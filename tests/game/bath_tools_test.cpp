// The four tools, picked up at touch-down and driven by the same finger through the real dispatcher.
#include <algorithm>
#include <map>

#include "BathTest.h"

namespace {

using stage::AudioOp;
using stage::Vec2;

enum { kShampoo, kSoap, kTowel, kDryer };

struct Head {
  float x0, x1, y0, y1;
  Vec2 rest;
  bool snaps;  // the bottle jumps onto the rest spot as it enters the head
};

const Head& headOf(const std::string& name) {
  static const std::map<std::string, Head> heads = {
      {"Tiger_Bath", {335, 460, 515, 620, {356, 610}, false}},
      {"Elephant_Bath", {335, 460, 515, 620, {356, 610}, false}},
      {"Duck_Bath", {290, 465, 520, 765, {262, 670}, true}},
      {"Rhino_Bath", {335, 460, 515, 620, {356, 610}, false}},
      {"Giraffe_Bath", {335, 460, 550, 650, {356, 730}, false}},
      {"Hippo_Bath", {335, 460, 620, 740, {356, 740}, false}},
  };
  return heads.at(name);
}

bool allToolsEnabled(const Bath* b, bool enabled) {
  return std::all_of(b->toolButtons.begin(), b->toolButtons.end(),
                     [enabled](const stage::Menu* m) { return m->isEnabled() == enabled; });
}

// Whether effect `id` was started and then stopped, by its id or by a stop-all.
bool stopped(unsigned id) {
  bool started = false;
  for (const auto& call : stage::Audio::shared().recorder()->calls()) {
    if (call.op == AudioOp::PlayEffect && call.id == id) started = true;
    if (started && ((call.op == AudioOp::StopEffect && call.id == id) || call.op == AudioOp::StopAllEffects)) {
      return true;
    }
  }
  return false;
}
bool playing(unsigned id) { return id != 0 && !stopped(id); }

std::size_t countOf(AudioOp op, const std::string& file = "") {
  std::size_t n = 0;
  for (const auto& call : stage::Audio::shared().recorder()->callsOf(op)) n += file.empty() || call.file == file;
  return n;
}

// ---- shampoo ----

TEST_P(EveryBath, ShampooDraggedIntoTheHeadStaysAndPoursOnATap) {
  const Head& head = headOf(GetParam().name);
  Bath* b = open(GetParam().scene);
  const Vec2 valve = centreOf(b->showerValve);

  // Pressed and let go without a move: the bottle waits at its button and blocks the valve.
  tap(toolButton(kShampoo));
  EXPECT_EQ(b->activeTool, ToolShampoo);
  EXPECT_EQ(b->shampooStep, ShampooDragging);
  EXPECT_EQ(b->shampooBottle->position(), Vec2(48, 800));
  EXPECT_TRUE(allToolsEnabled(b, false));
  tap(valve);
  EXPECT_EQ(b->showerOn, 0);

  // The next finger that moves picks it up anywhere; it lies over the tub's front from then on.
  down({600, 900});
  move({600, 880});
  EXPECT_EQ(b->shampooBottle->position(), Vec2(600, 880));
  EXPECT_EQ(b->shampooBottle->zOrder(), 5);
  // Entering on the head's corner (bounds included) puts it on the head.
  move({head.x0, head.y0});
  EXPECT_EQ(b->shampooStep, ShampooOnHead);
  const Vec2 onHead = head.snaps ? head.rest : Vec2(head.x0, head.y0);
  EXPECT_EQ(b->shampooBottle->position(), onHead);
  move({head.x1, head.y1});
  up({head.x1, head.y1});
  EXPECT_EQ(b->shampooBottle->position(), onHead);
  tap(valve);
  EXPECT_EQ(b->showerOn, 0);

  // Only a finger on the bottle pours; the buttons are free again at once, the valve too.
  tap({20, 20});
  EXPECT_EQ(b->shampooStep, ShampooOnHead);
  down(centreOf(b->shampooBottle));
  EXPECT_EQ(b->shampooStep, ShampooDone);
  EXPECT_TRUE(allToolsEnabled(b, true));
  up(centreOf(b->shampooBottle));
  frames(16);  // 0.3 s into the pour: the bottle tips over
  EXPECT_GT(b->shampooBottle->rotation(), 60.0f);
  frames(260);
  EXPECT_EQ(b->shampooBottle->position(), Vec2(10000, 10000));
  EXPECT_EQ(b->shampooBottle->rotation(), 0.0f);
  EXPECT_EQ(b->activeTool, ToolShampoo);
  tap(valve);
  EXPECT_EQ(b->showerOn, 1);
}

TEST_P(EveryBath, ShampooLetGoShortOfTheHeadRestsOnItsSpot) {
  const Head& head = headOf(GetParam().name);
  Bath* b = open(GetParam().scene);
  down(toolButton(kShampoo));
  move({600, 300});
  up({600, 300});
  EXPECT_EQ(b->shampooBottle->position(), head.rest);
  EXPECT_EQ(b->shampooStep, ShampooOnHead);
  EXPECT_EQ(b->shampooMoved, 0);
  EXPECT_TRUE(allToolsEnabled(b, false));
}

TEST_F(BathTest, ShampooPressedAgainMidPourKeepsTheTiltAndLetsTheDropRunOn) {
  Bath* b = open(&Hippo_Bath::scene);
  down(toolButton(kShampoo));
  move({600, 300});
  up({600, 300});
  tap(centreOf(b->shampooBottle));
  frames(8);
  const float tilt = b->shampooBottle->rotation();
  ASSERT_GT(tilt, 0.0f);
  tap(toolButton(kShampoo));
  EXPECT_EQ(b->shampooBottle->rotation(), tilt);
  EXPECT_EQ(b->shampooBottle->position(), Vec2(48, 800));
  EXPECT_EQ(b->shampooDrop->numberOfRunningActions(), 1u);
}

// ---- soap ----

TEST_F(BathTest, SoapRaisesABubbleByThreeUpToFullAndLoopsItsSoundPerStroke) {
  Bath* b = open(&Giraffe_Bath::scene);
  stage::Sprite* bubble = b->foamBubbles[0];
  const Vec2 on = bubble->position();

  down(toolButton(kSoap));
  EXPECT_EQ(b->soapBrush->position(), Vec2(48, 595));
  EXPECT_EQ(countOf(AudioOp::PlayEffect), 0u);  // not at the touch-down
  for (int i = 0; i < 84; ++i) move(on);
  EXPECT_EQ(bubble->opacity(), 252);
  EXPECT_EQ(b->soapBrush->zOrder(), 100);
  move(on);
  EXPECT_EQ(bubble->opacity(), 255);
  frames(60);  // its pulse is over
  move(on);
  EXPECT_EQ(bubble->opacity(), 255);
  EXPECT_EQ(bubble->numberOfRunningActions(), 0u);  // a full bubble no longer pulses
  ASSERT_EQ(countOf(AudioOp::PlayEffect, "bubble brush.mp3"), 1u);
  EXPECT_TRUE(playing(b->brushSoundId));

  up(on);
  EXPECT_TRUE(stopped(b->brushSoundId));
  EXPECT_EQ(b->soapBrush->position(), Vec2(1000000, 1000000));
  EXPECT_EQ(b->soapBrush->zOrder(), 0);
  EXPECT_EQ(b->activeTool, ToolNone);
  EXPECT_TRUE(allToolsEnabled(b, true));

  tap(toolButton(kSoap));  // a stroke without a move plays nothing
  EXPECT_EQ(countOf(AudioOp::PlayEffect, "bubble brush.mp3"), 1u);
  EXPECT_EQ(b->soapBrush->position(), Vec2(1000000, 1000000));
}

TEST_F(BathTest, ElephantClosesItsEyesWhileSoapedAndWakesWhenPutBack) {
  Bath* b = open(&Elephant_Bath::scene);
  EXPECT_EQ(b->animalFace->numberOfRunningActions(), 0u);  // still until first woken
  EXPECT_EQ(pictureOf(b->animalFace), "elephant_normal.png");
  down(toolButton(kSoap));
  EXPECT_EQ(pictureOf(b->animalFace), "elephant_eye_animation3.png");
  EXPECT_EQ(b->animalFace->numberOfRunningActions(), 0u);
  EXPECT_EQ(b->animalTail->numberOfRunningActions(), 0u);
  up(toolButton(kSoap));
  EXPECT_EQ(b->animalFace->numberOfRunningActions(), 2u);  // blinking and swinging
  EXPECT_EQ(b->animalTail->numberOfRunningActions(), 1u);
}

// ---- towel ----

TEST_F(BathTest, TowelWipesTheDropsItTouchesAndFadesAllTheFoam) {
  Bath* b = open(&Rhino_Bath::scene);
  tap(centreOf(b->showerValve));
  tap(centreOf(b->showerValve));  // off again; the drops stay on the body
  ASSERT_EQ(visibleCount(b->bodyDrops), 30);
  b->foamBubbles[3]->setOpacity(9);

  // Far from the animal: no drop is wiped, yet every bubble that shows fades by 3.
  down(toolButton(kTowel));
  move({700, 950});
  EXPECT_EQ(visibleCount(b->bodyDrops), 30);
  EXPECT_EQ(b->foamBubbles[3]->opacity(), 6);
  EXPECT_EQ(b->foamBubbles[4]->opacity(), 0);

  // A towel whose box only touches a drop's box at its left edge wipes it.
  stage::Sprite* drop = b->bodyDrops[13];
  const stage::Rect dropBox = drop->boundingBox();
  const float halfWidth = b->towel->boundingBox().size.width / 2;
  move({dropBox.maxX() + halfWidth + 1, dropBox.midY()});
  EXPECT_TRUE(drop->isVisible());
  move({dropBox.maxX() + halfWidth, dropBox.midY()});
  EXPECT_FALSE(drop->isVisible());
  EXPECT_EQ(drop->numberOfRunningActions(), 0u);

  up({dropBox.maxX() + halfWidth, dropBox.midY()});
  EXPECT_EQ(b->towel->position(), Vec2(1000000, 1000000));
  EXPECT_TRUE(allToolsEnabled(b, true));
}

// ---- dryer ----

TEST_P(EveryBath, DryerClearsFoamAndDropsAndShowsThePatchesItsAirMeets) {
  Bath* b = open(GetParam().scene);
  const bool duck = std::string(GetParam().name) == "Duck_Bath";
  tap(centreOf(b->showerValve));
  tap(centreOf(b->showerValve));
  for (stage::Sprite* bubble : b->foamBubbles) bubble->setOpacity(30);

  // Pressed and let go: nothing blows, nothing sounds.
  tap(toolButton(kDryer));
  EXPECT_EQ(countOf(AudioOp::PlayEffect, "dryer.mp3"), 0u);
  EXPECT_EQ(visibleCount(b->dryerPatches), 0);
  EXPECT_EQ(b->foamBubbles[0]->opacity(), 30);
  EXPECT_TRUE(allToolsEnabled(b, true));

  // The first move clears all the foam (and, but for the duck, the drops), wherever the dryer is.
  down(toolButton(kDryer));
  EXPECT_TRUE(b->dryer->isVisible());
  move({700, 950});
  EXPECT_EQ(countOf(AudioOp::PlayEffect, "dryer.mp3"), 1u);
  EXPECT_TRUE(std::all_of(b->foamBubbles.begin(), b->foamBubbles.end(),
                          [](const stage::Sprite* s) { return s->opacity() == 0; }));
  EXPECT_EQ(visibleCount(b->bodyDrops), duck ? GetParam().drops : 0);
  EXPECT_EQ(b->airBox->position(), Vec2(530, 980));

  // The air box sits 170 left of and 30 above the finger; a patch it only touches at an edge shows.
  stage::Sprite* patch = b->dryerPatches.back();
  const stage::Rect patchBox = patch->boundingBox();
  const float airHalf = b->airBox->boundingBox().size.width / 2;
  const Vec2 finger{patchBox.minX() - airHalf + 170, patchBox.midY() - 30};
  move(finger);
  EXPECT_TRUE(patch->isVisible());
  for (stage::Sprite* p : b->dryerPatches) {
    EXPECT_EQ(p->isVisible(), b->airBox->boundingBox().intersectsRect(p->boundingBox()));
  }
  move({finger.x - 1, finger.y});
  EXPECT_FALSE(patch->isVisible());

  const unsigned blowing = b->dryerSoundId;
  up(finger);
  EXPECT_TRUE(stopped(blowing));
  EXPECT_EQ(visibleCount(b->dryerPatches), 0);
  EXPECT_EQ(b->dryer->position(), Vec2(1000000, 1000000));
  EXPECT_EQ(b->dryer->isVisible(), std::string(GetParam().name) != "Tiger_Bath");
  EXPECT_TRUE(allToolsEnabled(b, true));
}

// ---- one tool at a time, a second finger, a lost finger ----

TEST_F(BathTest, ASecondFingerOnTheValveDoesNotFreeTheButtonsOrSilenceTheShower) {
  Bath* b = open(&Tiger_Bath::scene);
  down(toolButton(kSoap), 0);
  move({400, 400}, 0);
  down(toolButton(kTowel), 1);  // the buttons are taken while a tool is held
  EXPECT_EQ(b->activeTool, ToolSoap);
  up(toolButton(kTowel), 1);
  down(centreOf(b->showerValve), 1);
  up(centreOf(b->showerValve), 1);
  ASSERT_EQ(b->showerOn, 1);
  const unsigned shower = b->showerSoundId;
  const unsigned brush = b->brushSoundId;

  up({400, 400}, 0);
  EXPECT_TRUE(stopped(brush));
  EXPECT_TRUE(playing(shower));
  EXPECT_TRUE(allToolsEnabled(b, false));  // the shower still runs
  EXPECT_EQ(countOf(AudioOp::StopAllEffects), 0u);
}

TEST_F(BathTest, ElephantIdlesOnceAfterSoapShowerSoapLiftShowerOff) {
  Bath* b = open(&Elephant_Bath::scene);
  down(toolButton(kSoap), 0);
  down(centreOf(b->showerValve), 1);
  up(centreOf(b->showerValve), 1);
  up(toolButton(kSoap), 0);  // wakes the elephant while the shower runs
  down(centreOf(b->showerValve), 1);
  up(centreOf(b->showerValve), 1);  // the shower's end wakes it again
  EXPECT_EQ(b->animalFace->numberOfRunningActions(), 2u);
  EXPECT_EQ(b->animalTail->numberOfRunningActions(), 1u);
}

TEST_F(BathTest, ACancelledFingerPutsItsToolAwayWithItsSound) {
  Bath* b = open(&Duck_Bath::scene);
  down(toolButton(kDryer));
  move({500, 500});
  const unsigned blowing = b->dryerSoundId;
  ASSERT_TRUE(playing(blowing));
  cancel({500, 500});
  EXPECT_TRUE(stopped(blowing));
  EXPECT_EQ(b->activeTool, ToolNone);
  EXPECT_EQ(b->dryer->position(), Vec2(1000000, 1000000));
  EXPECT_TRUE(allToolsEnabled(b, true));
}

// Left mid-stroke by the back key, the brush and the dryer stop their own loops; nothing else is stopped.
TEST_F(BathTest, LeavingByTheBackKeyMidStrokeStopsTheToolsLoop) {
  struct Case {
    int tool;
    unsigned Bath::*sound;
  };
  for (const Case& c : {Case{kSoap, &Bath::brushSoundId}, Case{kDryer, &Bath::dryerSoundId}}) {
    SCOPED_TRACE(c.tool);
    TearDown();
    SetUp();
    Bath* b = open(&Rhino_Bath::scene);
    down(toolButton(c.tool));
    move({400, 400});
    const unsigned loop = b->*c.sound;
    ASSERT_TRUE(playing(loop));
    const unsigned other = stage::Audio::shared().playEffect("Scissor.m4a", true);  // not the bath's own
    backKey();
    frames(2);
    EXPECT_EQ(sceneName(), "Levelscreen");
    EXPECT_TRUE(stopped(loop));
    EXPECT_TRUE(playing(other));
    EXPECT_EQ(countOf(AudioOp::StopAllEffects), 0u);
  }
}

// With a banner the scene is squashed toward its bottom edge: the valve and the tools answer where
// they are drawn, and a held tool sits under the finger.
TEST_F(BathTest, UnderABannerEverythingAnswersWhereItIsDrawn) {
  storeBannerRequest(50);
  Bath* b = open(&Giraffe_Bath::scene);
  ASSERT_LT(b->scaleY(), 0.6f);
  const auto drawn = [b](Vec2 layerPoint) { return b->convertToWorldSpace(layerPoint); };

  tap(b->showerValve->position());  // where the valve would stand unsquashed
  EXPECT_EQ(b->showerOn, 0);
  tap(drawn(b->showerValve->position()));
  EXPECT_EQ(b->showerOn, 1);
  tap(drawn(b->showerValve->position()));
  ASSERT_EQ(b->showerOn, 0);

  down(drawn(toolButton(kSoap)));
  ASSERT_EQ(b->activeTool, ToolSoap);
  move({400, 300});
  const Vec2 brush = drawn(b->soapBrush->position());
  EXPECT_NEAR(brush.x, 400, 0.01f);
  EXPECT_NEAR(brush.y, 300, 0.01f);
  up({400, 300});
}

TEST_F(BathTest, OnlyTheTigerWritesItsTouchEnds) {
  open(&Tiger_Bath::scene);
  tap({384, 512});
  EXPECT_TRUE(logged("--->  X : 384  Y : 512"));
  stage::Director::resetForTests();
  SetUp();
  open(&Giraffe_Bath::scene);
  tap({384, 512});
  EXPECT_FALSE(logged("--->"));
}

}  // namespace
