// The comb: one stroke per pick, a hair burst for every move over the animal, the hair pictures in
// their running order.
#include "salon_fixture.h"
#include "stage/scene/MenuItem.h"

namespace {

using stage::Vec2;

class CombOfEverySalon : public EverySalon {
 protected:
  // A finger point where the combing comb meets `target` and, when `avoid` is given, not `avoid`.
  Vec2 combPointOver(const stage::Node* target, const stage::Node* avoid = nullptr) {
    stage::Sprite* comb = salon->comb;
    const Vec2 was = at(comb);
    const float rotation = comb->rotation();
    comb->setRotation(-45);
    Vec2 found{-1, -1};
    const stage::Rect box = target->boundingBox();
    for (float y = box.minY(); y <= box.maxY() && found.x < 0; y += 5) {
      for (float x = box.minX(); x <= box.maxX() && found.x < 0; x += 5) {
        comb->setPosition(x, y);
        const bool meetsTarget = comb->boundingBox().intersectsRect(box);
        const bool meetsAvoid = avoid && comb->boundingBox().intersectsRect(avoid->boundingBox());
        if (meetsTarget && !meetsAvoid) found = {x, y};
      }
    }
    comb->setPosition(was);
    comb->setRotation(rotation);
    return found;
  }
};

bool toolsEnabled(const HairSalon* salon) {
  return salon->haircutItem->isEnabled() && salon->combItem->isEnabled() && salon->nailItem->isEnabled();
}

TEST_P(CombOfEverySalon, ThePickingLiftLeavesTheCombInHandAndATapPutsItAway) {
  open(GetParam());
  pickComb();
  ASSERT_EQ(salon->toolMode, SalonToolComb);
  EXPECT_EQ(salon->combOn, 1);
  EXPECT_EQ(at(salon->comb), Vec2(264, 83));
  EXPECT_FALSE(toolsEnabled(salon));

  tap(600, 900);  // no move: no hair
  EXPECT_TRUE(bursts().empty());
  EXPECT_EQ(salon->toolMode, SalonToolNone);
  EXPECT_EQ(at(salon->comb), Vec2(1000000, 1000000));
  EXPECT_EQ(salon->comb->rotation(), 45);
  EXPECT_EQ(salon->comb->zOrder(), 0);
  EXPECT_TRUE(toolsEnabled(salon));
  EXPECT_EQ(salon->particleIndex, 0);
  EXPECT_EQ(salon->particleTexture, nullptr);
}

TEST_P(CombOfEverySalon, EveryMoveOverTheFaceShedsTheNextHairPicture) {
  open(GetParam());
  pickComb();
  const Vec2 over = combPointOver(salon->face);
  ASSERT_GE(over.x, 0);
  fingerDown(over);
  std::vector<std::string> shed;
  for (int move = 0; move < 9; ++move) {
    fingerMove(over + Vec2(static_cast<float>(move % 2), 0));
    EXPECT_EQ(salon->comb->rotation(), -45);
    EXPECT_EQ(salon->comb->zOrder(), 5);
    shed.push_back(salon->particleTexture->name());
  }
  // One single-hair burst per move, at the comb, each showing the picture of its move.
  const auto made = bursts();
  ASSERT_EQ(made.size(), shed.size());
  for (std::size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(made[i]->texture()->name(), shed[i]);
    EXPECT_EQ(made[i]->totalParticles(), 1u);
    EXPECT_EQ(made[i]->scaleX(), 4);
    EXPECT_EQ(made[i]->scaleY(), 4);
  }
  EXPECT_EQ(made.back()->position(), at(salon->comb));
  std::vector<std::string> expected;
  for (int number : {0, 1, 2, 3, 4, 5, 6, 6, 1}) expected.push_back(animal().particlePicture(number));
  EXPECT_EQ(shed, expected);
  expectNoMissingPicture();

  fingerUp(over);
  EXPECT_EQ(salon->toolMode, SalonToolNone);
  EXPECT_TRUE(toolsEnabled(salon));

  // A new pick goes on with the pictures where they stood.
  pickComb();
  fingerDown(over);
  fingerMove(over);
  EXPECT_EQ(salon->particleTexture->name(), animal().particlePicture(2));
}

TEST_P(CombOfEverySalon, TheBodyAloneShedsHairOnlyWhereTheAnimalCombsItsBody) {
  open(GetParam());
  pickComb();
  const Vec2 bodyOnly = combPointOver(salon->body, salon->face);
  ASSERT_GE(bodyOnly.x, 0);
  fingerDown(bodyOnly);
  fingerMove(bodyOnly);
  fingerMove(bodyOnly + Vec2(1, 0));
  const bool combsBody = animal().combTargets == CombTargets::FaceOrBody;
  EXPECT_EQ(salon->particleIndex, combsBody ? 2 : 0);
  EXPECT_EQ(bursts().size(), combsBody ? 2u : 0u);
  fingerUp(bodyOnly);
  EXPECT_EQ(salon->toolMode, SalonToolNone);  // the lift puts the comb away all the same
}

// The stroke is per finger: a finger already down at the pick neither draws the comb nor puts it
// away; the finger that went down after the pick strokes on and ends it.
TEST_P(CombOfEverySalon, AFingerDownBeforeThePickLeavesTheStrokeToTheNextFinger) {
  open(GetParam());
  const Vec2 early{740, 20};
  touchDown(1, early.x, early.y);
  frames();
  pickComb();
  const Vec2 over = combPointOver(salon->face);
  ASSERT_GE(over.x, 0);
  fingerDown(over);
  fingerMove(over);
  ASSERT_EQ(bursts().size(), 1u);

  touchMove(1, early.x - 5, early.y);
  frames();
  EXPECT_EQ(at(salon->comb), over) << "the early finger does not carry the comb";
  EXPECT_EQ(bursts().size(), 1u);
  touchUp(1, early.x - 5, early.y);
  frames();
  EXPECT_EQ(salon->toolMode, SalonToolComb) << "the early finger's lift leaves the comb in hand";
  EXPECT_EQ(salon->combOn, 1);

  fingerMove(over + Vec2(1, 0));
  EXPECT_EQ(at(salon->comb), over + Vec2(1, 0));
  EXPECT_EQ(salon->comb->rotation(), -45);
  EXPECT_EQ(bursts().size(), 2u);
  fingerUp(over + Vec2(1, 0));
  EXPECT_EQ(salon->toolMode, SalonToolNone);
  EXPECT_EQ(at(salon->comb), Vec2(1000000, 1000000));
  EXPECT_TRUE(toolsEnabled(salon));
}

TEST_F(SalonTest, BurstsLeaveTheLayerOnceTheirHairHasFadedAway) {
  open(&makeSalon<Tiger_HairSalon>);
  pickComb();
  const Vec2 face = centerOf(salon->face);
  fingerDown(face);
  for (int move = 0; move < 60; ++move) fingerMove(face + Vec2(static_cast<float>(move % 7), 0));
  fingerUp(face);
  ASSERT_EQ(bursts().size(), 60u);
  seconds(5);  // emitted and falling: still there
  EXPECT_EQ(bursts().size(), 60u);
  seconds(60);  // a hair lives at most 60 s
  EXPECT_TRUE(bursts().empty());
}

TEST_F(SalonTest, ABurstLeansByTheCombsSideOfTheWindow) {
  open(&makeSalon<Rhino_HairSalon>);
  pickComb();
  const Vec2 face = centerOf(salon->face);
  fingerDown(face);
  fingerMove(face);
  ASSERT_EQ(bursts().size(), 1u);
  EXPECT_EQ(bursts()[0]->gravity(), HairSalon::burstGravity(face.x, face.y, {0, -1}));
  EXPECT_NE(bursts()[0]->gravity(), Vec2(0, -1));
}

struct GravityCase {
  float combX;
  float touchY;
  Vec2 gravity;
};

class BurstGravity : public ::testing::TestWithParam<GravityCase> {};

TEST_P(BurstGravity, LeansAwayFromTheMiddleOfTheDesignWidth) {
  const Vec2 snowKind{0, -1};
  EXPECT_EQ(HairSalon::burstGravity(GetParam().combX, GetParam().touchY, snowKind), GetParam().gravity);
}

INSTANTIATE_TEST_SUITE_P(Salon, BurstGravity,
                         ::testing::Values(GravityCase{384, 500, {0, -1}}, GravityCase{200, 450, {-100, -450}},
                                           GravityCase{500, 450, {400, -450}}, GravityCase{50, 300, {50, -300}},
                                           GravityCase{383.5f, 10, {-283.5f, -10}}));

INSTANTIATE_TEST_SUITE_P(Salon, CombOfEverySalon, ::testing::ValuesIn(kSalons), salonName);

}  // namespace
