// Nail clipping in the zoomed paw view: the cutter follows the finger, snaps onto the first unclipped
// nail its probe meets (by hit box or by the nail picture, per animal) and clips it on a tap.
#include "salon_fixture.h"
#include "stage/scene/MenuItem.h"

namespace {

using stage::AudioOp;
using stage::Vec2;

class NailsOfEverySalon : public EverySalon {};

int clipSounds(stage::RecordingAudio& audio) {
  int n = 0;
  for (const auto& call : audio.callsOf(AudioOp::PlayEffect)) {
    if (call.file != "nail cut.mp3") continue;
    EXPECT_FALSE(call.loop);
    ++n;
  }
  return n;
}

TEST_P(NailsOfEverySalon, TheZoomViewOpensClipsEveryNailAndClosesOnTheLastLift) {
  open(GetParam());
  pickNails();
  ASSERT_EQ(salon->toolMode, SalonToolNails);
  EXPECT_EQ(salon->cutterState, CutterFree);
  EXPECT_FALSE(salon->nailItem->isEnabled());
  EXPECT_EQ(salon->background->texture()->name(), "nail_zoom_bg.png");
  for (const stage::Node* away :
       std::initializer_list<const stage::Node*>{salon->face, salon->body, salon->surface, salon->stand,
                                                 salon->haircutPanel, salon->combPanel, salon->nailPanel})
    EXPECT_EQ(at(away), Vec2(10000, 10000));
  EXPECT_EQ(salon->face->numberOfRunningActions(), 0u);
  if (salon->tail) {
    EXPECT_EQ(at(salon->tail), Vec2(10000, 10000));
    EXPECT_EQ(salon->tail->numberOfRunningActions(), 0u);
  }
  EXPECT_EQ(at(salon->pawZoom), animal().zoom.position);
  EXPECT_EQ(at(salon->nailCutter), Vec2(337, 100));
  for (std::size_t k = 0; k < salon->nails.size(); ++k) {
    EXPECT_EQ(at(salon->nails[k]), animal().nails[k].spot);
    EXPECT_EQ(at(salon->nailHitBoxes[k]), animal().nails[k].hitBox());
  }

  const int count = static_cast<int>(salon->nails.size());
  for (int k = 1; k <= count; ++k) {
    SCOPED_TRACE(k);
    fingerDown();
    fingerMove(cutterFor(centerOf(nailTarget(k))));
    ASSERT_EQ(salon->cutterState, CutterSnapped);
    EXPECT_EQ(at(salon->nailCutter), animal().nails[static_cast<std::size_t>(k - 1)].snap);
    fingerUp();
    EXPECT_EQ(salon->toolMode, SalonToolNails);  // a lift with nails left keeps the view
    tap(at(salon->nailCutter).x, at(salon->nailCutter).y);
    EXPECT_EQ(clipSounds(audio()), k);
    if (k < count) {
      EXPECT_EQ(salon->nailClipped[static_cast<std::size_t>(k - 1)], 1);
      EXPECT_EQ(salon->cutterState, CutterFree);
      EXPECT_EQ(salon->selectedNail, 0);
    }
  }

  // The lift of the last clipping tap brought the animal back.
  EXPECT_EQ(salon->toolMode, SalonToolNone);
  EXPECT_EQ(salon->background->texture()->name(), "bath_bg.png");
  EXPECT_EQ(at(salon->face), animal().face.position);
  EXPECT_EQ(at(salon->body), animal().body.position);
  EXPECT_EQ(salon->face->numberOfRunningActions(), 1u);
  if (salon->tail) {
    EXPECT_EQ(at(salon->tail), animal().tail->position);
    EXPECT_EQ(salon->tail->numberOfRunningActions(), 1u);
  }
  EXPECT_EQ(at(salon->surface), Vec2(379, 193));
  EXPECT_EQ(at(salon->stand), Vec2(170, 94));
  EXPECT_EQ(at(salon->haircutPanel), Vec2(171, 185));
  EXPECT_EQ(at(salon->combPanel), Vec2(286, 73));
  EXPECT_EQ(at(salon->nailPanel), Vec2(58, 273));
  EXPECT_TRUE(salon->nailItem->isEnabled() && salon->combItem->isEnabled() && salon->haircutItem->isEnabled());
  for (std::size_t k = 0; k < salon->nails.size(); ++k) {
    EXPECT_EQ(salon->nailClipped[k], 0);
    EXPECT_EQ(at(salon->nails[k]), Vec2(100000, 10000));
    EXPECT_EQ(salon->nails[k]->scaleX(), 1);
  }
  EXPECT_EQ(at(salon->pawZoom), Vec2(100000, 10000));
}

// What catches the cutter: with the other kind of target taken away, only the animal's own kind does.
TEST_P(NailsOfEverySalon, OnlyTheAnimalsKindOfTargetCatchesTheCutter) {
  open(GetParam());
  const bool byHitBox = animal().nailHitTest == NailHitTest::HitBoxes;
  pickNails();
  // Nail 1's picture and hit box apart: the probe goes onto one, the other is far away.
  salon->nails[0]->setPosition(50000, 50000);
  fingerDown();
  fingerMove(cutterFor(centerOf(salon->nailHitBoxes[0])));
  EXPECT_EQ(salon->selectedNail == 1, byHitBox);
  fingerUp();

  open(GetParam());
  pickNails();
  salon->nailHitBoxes[0]->setPosition(50000, 50000);
  fingerDown();
  fingerMove(cutterFor(centerOf(salon->nails[0])));
  EXPECT_EQ(salon->selectedNail == 1, !byHitBox);
}

TEST_F(SalonTest, ASnappedCutterWaitsForATapOnItself) {
  open(&makeSalon<Giraffe_HairSalon>);
  pickNails();
  fingerDown();
  fingerMove(cutterFor(centerOf(nailTarget(2))));
  ASSERT_EQ(salon->selectedNail, 2);
  const Vec2 snapped = at(salon->nailCutter);
  fingerMove(cutterFor(centerOf(nailTarget(5))));  // moves leave it where it is
  EXPECT_EQ(at(salon->nailCutter), snapped);
  EXPECT_EQ(salon->selectedNail, 2);
  fingerUp();

  tap(700, 900);  // outside the cutter
  EXPECT_EQ(salon->nailClipped[1], 0);
  EXPECT_EQ(salon->cutterState, CutterSnapped);
  EXPECT_EQ(clipSounds(audio()), 0);

  tap(snapped.x, snapped.y);
  EXPECT_EQ(salon->nailClipped[1], 1);
  EXPECT_EQ(salon->clipState, 2);
  EXPECT_EQ(clipSounds(audio()), 1);

  // Free again; the clipped nail no longer catches it, the next one under the probe does.
  salon->nailHitBoxes[2]->setPosition(at(salon->nailHitBoxes[1]));
  fingerDown();
  fingerMove(cutterFor(centerOf(salon->nailHitBoxes[1])));
  EXPECT_EQ(salon->selectedNail, 3);
}

TEST_F(SalonTest, TheLowerNumberedNailWinsWhereTheProbeMeetsTwo) {
  open(&makeSalon<Elephant_HairSalon>);
  pickNails();
  salon->nails[6]->setPosition(at(salon->nails[3]));  // nail 7 over nail 4
  fingerDown();
  fingerMove(cutterFor(centerOf(salon->nails[3])));
  EXPECT_EQ(salon->selectedNail, 4);
}

// A clipped nail hops in place, falls to the floor for the animal's time, then shrinks away.
struct NailFallCase {
  HairSalon* (*create)();
  float fallSeconds;
};

class NailFall : public SalonTest, public ::testing::WithParamInterface<NailFallCase> {};

TEST_P(NailFall, FallsForTheAnimalsTime) {
  open(GetParam().create);
  pickNails();
  clipNail(1);
  const stage::Sprite* nail = salon->nails[0];
  seconds(0.3f + GetParam().fallSeconds - 0.05f);
  EXPECT_GT(at(nail).y, 0);
  EXPECT_EQ(nail->scaleX(), 1);
  seconds(0.1f);
  EXPECT_EQ(at(nail), animal().nails[0].fallTarget());
  EXPECT_LT(nail->scaleX(), 1);
}

INSTANTIATE_TEST_SUITE_P(Salon, NailFall,
                         ::testing::Values(NailFallCase{&makeSalon<Duck_HairSalon>, 0.3f},
                                           NailFallCase{&makeSalon<Hippo_HairSalon>, 0.5f},
                                           NailFallCase{&makeSalon<Tiger_HairSalon>, 0.5f}));

INSTANTIATE_TEST_SUITE_P(Salon, NailsOfEverySalon, ::testing::ValuesIn(kSalons), salonName);

}  // namespace
