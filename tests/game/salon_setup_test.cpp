// Every animal's salon as it opens: its pictures where its record puts them, the counts of tufts and
// nails, the tail or none, the idle loops running and the option column folded in.
#include "GameGlobals.h"
#include "salon_fixture.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Menu.h"

namespace {

using stage::Vec2;

// The empty subclass gives these tests a suite of their own, so the instantiation at the end of
// the file binds kSalons to them alone and each one runs once per animal.
class SetUpOfEverySalon : public EverySalon {};

TEST_P(SetUpOfEverySalon, OpensWithTheAnimalsPicturesAndCounts) {
  open(GetParam());
  expectNoMissingPicture();
  EXPECT_EQ(salon->className(), animal().className);

  EXPECT_EQ(salon->face->texture()->name(), animal().face.picture);
  EXPECT_EQ(at(salon->face), animal().face.position);
  EXPECT_EQ(salon->face->anchorPoint(), Vec2(0.5f, 0));
  EXPECT_EQ(salon->body->texture()->name(), animal().body.picture);
  EXPECT_EQ(at(salon->body), animal().body.position);
  // Exactly one action, the idle loop: set-up starting it twice would show here as 2.
  EXPECT_EQ(salon->face->numberOfRunningActions(), 1u);

  if (animal().tail) {
    ASSERT_NE(salon->tail, nullptr);
    EXPECT_EQ(salon->tail->texture()->name(), animal().tail->picture);
    EXPECT_EQ(at(salon->tail), animal().tail->position);
    EXPECT_EQ(salon->tail->anchorPoint(), animal().tail->anchor);
    EXPECT_EQ(salon->tail->numberOfRunningActions(), 1u);
  } else {
    EXPECT_EQ(salon->tail, nullptr);
    salon->faceTailRotation();  // nothing to swing, nothing to crash on
  }

  ASSERT_EQ(salon->hairTufts.size(), animal().tufts.size());
  ASSERT_EQ(salon->tuftCut.size(), animal().tufts.size());
  for (std::size_t i = 0; i < salon->hairTufts.size(); ++i) {
    // Pictures are numbered from 1 and the vector from 0, so the tuft at index 0 must show
    // tuftPicture(1). The nails below follow the same rule.
    EXPECT_EQ(salon->hairTufts[i]->texture()->name(), HairSalonAnimal::tuftPicture(static_cast<int>(i) + 1));
    EXPECT_EQ(salon->hairTufts[i]->rotation(), 90);
    EXPECT_GT(at(salon->hairTufts[i]).x, 10000);  // parked until the scissors come
  }
  ASSERT_EQ(salon->nails.size(), animal().nails.size());
  ASSERT_EQ(salon->nailHitBoxes.size(), animal().nails.size());
  for (std::size_t k = 0; k < salon->nails.size(); ++k) {
    EXPECT_EQ(salon->nails[k]->texture()->name(), animal().nailPicture(static_cast<int>(k) + 1));
    EXPECT_FALSE(salon->nailHitBoxes[k]->isVisible());
  }
  EXPECT_EQ(salon->pawZoom->texture()->name(), animal().zoom.picture);
  EXPECT_EQ(salon->toolMode, SalonToolNone);
  EXPECT_EQ(salon->particleIndex, 0);
}

TEST_P(SetUpOfEverySalon, OpensWithTheColumnFoldedInUnderTheOptionButton) {
  open(GetParam());
  EXPECT_EQ(salon->menuOpen(), 0);
  // Folded in, these four menus share the option button's point, so they have to be disabled for a
  // tap there to mean only the option button.
  for (stage::Menu* menu :
       {salon->topBar.nextMenu, salon->topBar.soundMenu, salon->topBar.levelMenu, salon->topBar.homeMenu}) {
    EXPECT_EQ(at(menu), Vec2(710, 812));
    EXPECT_FALSE(menu->isEnabled());
  }
  EXPECT_TRUE(salon->topBar.optionMenu->isEnabled());
  EXPECT_EQ(at(salon->previousMenu), Vec2(50, 812));
  EXPECT_TRUE(salon->previousMenu->isEnabled());
}

TEST_P(SetUpOfEverySalon, TheFaceLoopShowsTheAnimalsFramesThenItsFill) {
  open(GetParam());
  const std::vector<std::string> loop = animal().idleLoop();
  // The length has to be right before sampling, because the number of samples and the expected
  // list both come from this loop.
  ASSERT_EQ(loop.size(), animal().idle.frames.size() + static_cast<std::size_t>(animal().idle.fillCount));
  // Sample the middle of every frame of two whole cycles.
  std::vector<std::string> shown;
  int frame = 0;
  for (std::size_t i = 0; i < 2 * loop.size(); ++i) {
    // Each picture lasts 6 frames, so the samples fall at frames 3, 9, 15 and so on, well away
    // from the moments of change. A loop of 17 pictures gives 34 samples, the last at 33 * 6 + 3 =
    // 201.
    const int middle = static_cast<int>(i) * 6 + 3;
    frames(middle - frame);
    frame = middle;
    shown.push_back(salon->face->texture()->name());
  }
  // The loop is written out twice, so the step from its last picture back to its first is checked
  // too.
  std::vector<std::string> expected(loop);
  expected.insert(expected.end(), loop.begin(), loop.end());
  EXPECT_EQ(shown, expected);
}

// The idle loops' lengths and fills, as the animals' artwork has them.
struct LoopCase {
  HairSalon* (*create)();
  std::size_t frames;
  // The picture that must stand last in the loop.
  const char* fill;
};

// Built on SalonTest with its own parameter type, because each case carries expected values as
// well as the salon to open.
class IdleLoop : public SalonTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(IdleLoop, HasTheAnimalsLengthAndFill) {
  open(GetParam().create);
  // The expected values are literals. The test above takes its expectation from the animal's own
  // record, so a wrong length or fill in that record would pass there and is caught here.
  EXPECT_EQ(animal().idleLoop().size(), GetParam().frames);
  EXPECT_EQ(animal().idleLoop().back(), GetParam().fill);
}

INSTANTIATE_TEST_SUITE_P(
    Salon, IdleLoop,
    ::testing::Values(LoopCase{&makeSalon<Giraffe_HairSalon>, 17, "hairview_giraffe_normal.png"},
                      LoopCase{&makeSalon<Duck_HairSalon>, 17, "hairview_duck_eye_animation_1.png"},
                      LoopCase{&makeSalon<Elephant_HairSalon>, 20, "hairview_elephant_eye_animation1.png"},
                      LoopCase{&makeSalon<Hippo_HairSalon>, 20, "hairview_hippo_normal.png"},
                      LoopCase{&makeSalon<Rhino_HairSalon>, 20, "hairview_rhino_normal.png"},
                      LoopCase{&makeSalon<Tiger_HairSalon>, 21, "hairview_tigar_eye_animation4.png"}));

class SalonSound : public SalonTest, public ::testing::WithParamInterface<int> {};

TEST_P(SalonSound, TheSoundButtonShowsTheSwitchAtSetUp) {
  const int before = check;
  // Set before the salon opens, because set-up reads the switch to choose the picture and the line
  // it logs.
  check = GetParam();
  open(&makeSalon<Giraffe_HairSalon>);
  EXPECT_TRUE(logged(GetParam() == 1 ? "on : 1" : "off : 0"));
  expectNoMissingPicture();
  // The switch is a global that outlives the test, so the old value is put back. The checks above
  // don't end the test when they fail, so this line is still reached.
  check = before;
}

INSTANTIATE_TEST_SUITE_P(Salon, SalonSound, ::testing::Values(1, 0));

INSTANTIATE_TEST_SUITE_P(Salon, SetUpOfEverySalon, ::testing::ValuesIn(kSalons), salonName);

}  // namespace
