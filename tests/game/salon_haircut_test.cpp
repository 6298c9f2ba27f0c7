// The scissors: picked by the haircut button, they snip tuft by tuft with the scissor loop playing
// until the touch that follows the last cut lifts.
#include "salon_fixture.h"
#include "stage/scene/MenuItem.h"

namespace {

using stage::AudioOp;
using stage::Vec2;

class HaircutOfEverySalon : public EverySalon {};

bool toolsEnabled(const HairSalon* salon) {
  return salon->haircutItem->isEnabled() && salon->combItem->isEnabled() && salon->nailItem->isEnabled();
}
// Not the opposite of toolsEnabled: with only some of the buttons enabled, both functions return
// false.
bool toolsDisabled(const HairSalon* salon) {
  return !salon->haircutItem->isEnabled() && !salon->combItem->isEnabled() && !salon->nailItem->isEnabled();
}

TEST_P(HaircutOfEverySalon, TheHaircutGoesOnUntilTheLastTuftIsCut) {
  open(GetParam());
  pickHaircut();
  ASSERT_EQ(salon->toolMode, SalonToolHaircut);
  EXPECT_EQ(at(salon->scissor), Vec2(170, 183));
  EXPECT_EQ(salon->scissor->numberOfRunningActions(), 1u);  // snipping
  EXPECT_TRUE(toolsDisabled(salon));
  const auto plays = audio().callsOf(AudioOp::PlayEffect);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].file, "Scissor.m4a");
  EXPECT_TRUE(plays[0].loop);
  EXPECT_EQ(salon->scissorSoundId, plays[0].id);
  for (std::size_t i = 0; i < salon->hairTufts.size(); ++i) EXPECT_EQ(at(salon->hairTufts[i]), animal().tufts[i].spot);

  // One tuft left: lifting the finger keeps the scissors in hand, snipping, with the loop on.
  fingerDown();
  // Cuts with the finger held down, so no lift comes between the tufts.
  cutUntil(1);
  ASSERT_EQ(tuftsCut(), static_cast<int>(animal().tufts.size()) - 1);
  const Vec2 left = at(salon->scissor);
  // The lift is reported at fingerUp's default point, away from the scissors. Their unchanged
  // position shows that a lift does not carry them along.
  fingerUp();
  EXPECT_EQ(salon->toolMode, SalonToolHaircut);
  EXPECT_EQ(at(salon->scissor), left);
  EXPECT_TRUE(audio().isLooping(salon->scissorSoundId));
  EXPECT_TRUE(audio().callsOf(AudioOp::StopAllEffects).empty());

  // The last tuft: the lift that follows ends the haircut.
  fingerDown();
  // The last cut alone ends nothing: the loop must still play while this finger stays down.
  cutUntil(0);
  ASSERT_EQ(tuftsCut(), static_cast<int>(animal().tufts.size()));
  EXPECT_TRUE(audio().isLooping(salon->scissorSoundId));
  // Empties the record so that the calls checked below come from the lift alone, where both their
  // number and their order matter.
  audio().clearCalls();
  fingerUp();
  EXPECT_EQ(salon->toolMode, SalonToolNone);
  EXPECT_EQ(salon->scissorOn, 0);
  EXPECT_EQ(at(salon->scissor), Vec2(10000, 10000));
  EXPECT_EQ(salon->scissor->numberOfRunningActions(), 0u);
  EXPECT_TRUE(toolsEnabled(salon));
  // The end of the haircut also resets tufts that are still falling or shrinking. An action left
  // running would go on moving or scaling a parked tuft, and a leftover scale would show at the
  // next pick.
  for (std::size_t i = 0; i < salon->hairTufts.size(); ++i) {
    EXPECT_EQ(salon->tuftCut[i], 0);
    EXPECT_EQ(at(salon->hairTufts[i]), Vec2(100000, 100000));
    EXPECT_EQ(salon->hairTufts[i]->scaleX(), 1);
    EXPECT_EQ(salon->hairTufts[i]->numberOfRunningActions(), 0u);
  }
  const auto calls = audio().calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].op, AudioOp::StopAllEffects);
  EXPECT_EQ(calls[1].op, AudioOp::StopEffect);
  EXPECT_EQ(calls[1].id, salon->scissorSoundId);
  EXPECT_FALSE(audio().isLooping(salon->scissorSoundId));

  // A new pick brings every tuft back uncut to its spot.
  pickHaircut();
  EXPECT_EQ(tuftsCut(), 0);
  EXPECT_EQ(at(salon->hairTufts[0]), animal().tufts[0].spot);
}

TEST_P(HaircutOfEverySalon, EveryCutTuftEndsAtItsLandingShrunkAway) {
  open(GetParam());
  pickHaircut();
  fingerDown();
  cutUntil(0);
  // Long enough for the slowest case: the tiger's 0.3 s hop and 0.5 s fall end at 0.8 s, leaving
  // 0.4 s for the shrinking. The finger stays down because a lift after the last cut would park
  // the tufts far away and reset their scale.
  seconds(1.2f);
  for (std::size_t i = 0; i < salon->hairTufts.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(at(salon->hairTufts[i]), animal().tufts[i].landing());
    // A tolerance rather than an exact zero, since the scale is the result of float arithmetic.
    EXPECT_LT(salon->hairTufts[i]->scaleX(), 1e-6f);
  }
}

// Two tufts hop somewhere else before they fall.
struct HopCase {
  // The tuft number counts from 1, so the hippo's tuft 7 is hairTufts[6]. The landing keeps the
  // hop's x and changes only y, as in {464, 236} to {464, 100}.
  HairSalon* (*create)();
  int tuft;
  Vec2 hop;
  Vec2 landing;
};

class TuftHop : public SalonTest, public ::testing::WithParamInterface<HopCase> {};

TEST_P(TuftHop, LandsWhereItsHopTookIt) {
  open(GetParam().create);
  const auto index = static_cast<std::size_t>(GetParam().tuft - 1);
  pickHaircut();
  fingerDown();
  // Cut the earlier tufts first so the probe takes this one.
  for (std::size_t i = 0; i < index; ++i) fingerMove(scissorsFor(centerOf(salon->hairTufts[i])));
  fingerMove(scissorsFor(centerOf(salon->hairTufts[index])));
  ASSERT_EQ(salon->tuftCut[index], 1);
  // Falling: the hop is over, the x is the hop's, the y on its way down.
  seconds(0.4f);
  // At 0.4 s the 0.3 s hop is done and about a third of the 0.3 s fall has passed, so y must lie
  // strictly between the hop and the landing.
  const Vec2 falling = at(salon->hairTufts[index]);
  EXPECT_FLOAT_EQ(falling.x, GetParam().hop.x);
  EXPECT_LT(falling.y, GetParam().hop.y);
  EXPECT_GT(falling.y, GetParam().landing.y);
  // Brings the total to 0.7 s, past the end of the fall at 0.6 s. Shrinking may have begun by
  // then, but it does not move the tuft.
  seconds(0.3f);
  EXPECT_EQ(at(salon->hairTufts[index]), GetParam().landing);
}

// Without a name function these cases are numbered in the order listed, so inserting one in the
// middle renames those after it.
INSTANTIATE_TEST_SUITE_P(Salon, TuftHop,
                         ::testing::Values(HopCase{&makeSalon<Hippo_HairSalon>, 7, {464, 236}, {464, 100}},
                                           HopCase{&makeSalon<Rhino_HairSalon>, 6, {357, 431}, {357, 100}},
                                           HopCase{&makeSalon<Giraffe_HairSalon>, 10, {281, 681}, {281, 250}}));

// The tiger's tufts fall for 0.5 s, the others' for 0.3 s.
struct FallCase {
  HairSalon* (*create)();
  float fallSeconds;
};

class TuftFall : public SalonTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(TuftFall, FallsForTheAnimalsTimeThenShrinks) {
  open(GetParam().create);
  pickHaircut();
  fingerDown();
  fingerMove(scissorsFor(centerOf(salon->hairTufts[0])));
  ASSERT_EQ(salon->tuftCut[0], 1);
  const stage::Sprite* tuft = salon->hairTufts[0];
  // Stops 0.05 s before the expected landing, and the next wait ends 0.05 s after it. For the
  // tiger that is 0.75 s and 0.85 s around a landing at 0.8 s, so a fall of 0.3 s would fail the
  // first check.
  seconds(0.3f + GetParam().fallSeconds - 0.05f);
  EXPECT_GT(at(tuft).y, animal().tufts[0].fallY);  // still falling
  EXPECT_EQ(tuft->scaleX(), 1);
  seconds(0.1f);
  EXPECT_EQ(at(tuft), animal().tufts[0].landing());
  EXPECT_LT(tuft->scaleX(), 1);  // shrinking
}

INSTANTIATE_TEST_SUITE_P(Salon, TuftFall,
                         ::testing::Values(FallCase{&makeSalon<Tiger_HairSalon>, 0.5f},
                                           FallCase{&makeSalon<Giraffe_HairSalon>, 0.3f},
                                           FallCase{&makeSalon<Duck_HairSalon>, 0.3f}));

TEST_F(SalonTest, AMoveCutsOnlyTheFirstUncutTuftUnderTheProbe) {
  open(&makeSalon<Elephant_HairSalon>);
  pickHaircut();
  // Lay tuft 3 over tuft 2: the probe meets both.
  salon->hairTufts[2]->setPosition(at(salon->hairTufts[1]));
  // Both tufts now share one position, so only their order in hairTufts decides which is cut
  // first.
  const Vec2 finger = scissorsFor(centerOf(salon->hairTufts[1]));
  fingerDown();
  fingerMove(finger);
  EXPECT_EQ(salon->tuftCut[1], 1);
  EXPECT_EQ(salon->tuftCut[2], 0);
  EXPECT_EQ(tuftsCut(), 1);
  // A single move cuts at most one tuft, so the second one needs another move. One unit sideways
  // keeps the probe over both.
  fingerMove(finger + Vec2(1, 0));
  EXPECT_EQ(salon->tuftCut[2], 1);
  EXPECT_EQ(tuftsCut(), 2);
  fingerMove(finger);  // only cut tufts under the probe now
  EXPECT_EQ(tuftsCut(), 2);
}

TEST_F(SalonTest, LeavingByTheBackKeyMidHaircutStopsTheScissorLoopButNotTheOthers) {
  open(&makeSalon<Rhino_HairSalon>);
  // A second loop of the same sound file, told apart only by its id. It shows that leaving stops
  // the scissors by id and not by file name.
  const unsigned other = stage::Audio::shared().playEffect("Scissor.m4a", true);
  pickHaircut();
  fingerDown();
  fingerMove(scissorsFor(centerOf(salon->hairTufts[0])));
  // The id is copied while the salon is still on screen, and nothing after the back key reads the
  // salon, which may be gone once the scene has changed.
  const unsigned scissors = salon->scissorSoundId;
  ASSERT_TRUE(audio().isLooping(scissors));
  backKey();
  frames(2);
  EXPECT_TRUE(logged("Tested OK"));
  EXPECT_EQ(stage::Director::instance().runningScene()->children().front()->className(), "Levelscreen");
  EXPECT_FALSE(audio().isLooping(scissors));
  // Unlike the lift that ends a haircut, leaving must not stop every effect, or the other loop
  // would fall silent as well.
  EXPECT_TRUE(audio().callsOf(AudioOp::StopAllEffects).empty());
  EXPECT_TRUE(audio().isLooping(other));
}

TEST_F(SalonTest, ALostTouchPutsTheScissorsAwayWithTheirSound) {
  open(&makeSalon<Duck_HairSalon>);
  pickHaircut();
  fingerDown();
  fingerMove(scissorsFor(centerOf(salon->hairTufts[0])));
  // Only one tuft is cut here, so an ordinary lift would keep the scissors in hand. A cancelled
  // touch ends the haircut however many tufts remain, and it clears the cut marks too.
  touchCancel(kFinger, 0, 0);
  frames();
  EXPECT_EQ(salon->toolMode, SalonToolNone);
  EXPECT_EQ(at(salon->scissor), Vec2(10000, 10000));
  EXPECT_FALSE(audio().isLooping(salon->scissorSoundId));
  EXPECT_TRUE(toolsEnabled(salon));
  EXPECT_EQ(tuftsCut(), 0);
}

INSTANTIATE_TEST_SUITE_P(Salon, HaircutOfEverySalon, ::testing::ValuesIn(kSalons), salonName);

}  // namespace
