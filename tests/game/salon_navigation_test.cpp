// The top bar: the option column folding out and back, the sound switch in it, and where every button
// and the back key lead (the animal's bath before, its dress-up after).
#include <string>

#include "GameGlobals.h"
#include "salon_fixture.h"
#include "stage/core/Director.h"
#include "stage/scene/Menu.h"

namespace {

using stage::AudioOp;
using stage::Vec2;

std::string runningLayer() {
  const stage::Scene* scene = stage::Director::instance().runningScene();
  return scene && !scene->children().empty() ? scene->children().front()->className() : "";
}

constexpr Vec2 kOption{710, 812};

TEST_F(SalonTest, TheOptionButtonFoldsTheColumnOutAndBackIn) {
  open(&makeSalon<Hippo_HairSalon>);
  tap(kOption.x, kOption.y);
  EXPECT_EQ(salon->menuOpen(), 1);
  seconds(0.55f);
  EXPECT_EQ(at(salon->topBar.nextMenu), Vec2(710, 642));
  EXPECT_EQ(at(salon->topBar.soundMenu), Vec2(710, 492));
  EXPECT_EQ(at(salon->topBar.levelMenu), Vec2(710, 342));
  EXPECT_EQ(at(salon->topBar.homeMenu), Vec2(710, 192));

  // Out, the sound button answers.
  tap(710, 492);
  EXPECT_EQ(check, 0);
  EXPECT_TRUE(logged("off : 1"));

  tap(kOption.x, kOption.y);
  EXPECT_EQ(salon->menuOpen(), 0);
  seconds(0.55f);
  for (stage::Menu* menu :
       {salon->topBar.nextMenu, salon->topBar.soundMenu, salon->topBar.levelMenu, salon->topBar.homeMenu}) {
    EXPECT_EQ(at(menu), kOption);
    EXPECT_FALSE(menu->isEnabled());
  }
  // In, a tap where the next button stood reaches the scene, not the button.
  tap(710, 642);
  frames();
  EXPECT_EQ(runningLayer(), "Hippo_HairSalon");
  EXPECT_TRUE(logged("--->  X : 710  Y : 642"));
  check = 1;
}

TEST_F(SalonTest, ASecondPressMidFoldSendsTheColumnBack) {
  open(&makeSalon<Duck_HairSalon>);
  tap(kOption.x, kOption.y);
  seconds(0.2f);
  EXPECT_GT(at(salon->topBar.homeMenu).y, 192);
  EXPECT_LT(at(salon->topBar.homeMenu).y, 812);
  tap(kOption.x, kOption.y);
  seconds(0.6f);
  EXPECT_EQ(at(salon->topBar.homeMenu), kOption);
  EXPECT_EQ(at(salon->topBar.nextMenu), kOption);
}

// Where each button leads, for every animal; all of them stop the sound effects first.
struct Target {
  const char* button;
  Vec2 at;
  bool inColumn;
};

const Target kTargets[] = {
    {"previous", {50, 812}, false},
    {"next", {710, 642}, true},
    {"level", {710, 342}, true},
    {"home", {710, 192}, true},
};

std::string expectedTarget(const std::string& button, const std::string& animal) {
  if (button == "previous") return animal + "_Bath";
  if (button == "next") return animal + "_Dressup";
  if (button == "level") return "ChooseViewScreen";
  return "HelloWorld";
}

class NavigationOfEverySalon : public EverySalon {};

TEST_P(NavigationOfEverySalon, EveryButtonStopsTheEffectsAndLeadsToItsScene) {
  for (const Target& target : kTargets) {
    SCOPED_TRACE(target.button);
    open(GetParam());
    pickHaircut();  // a scissor loop is playing
    const unsigned scissors = salon->scissorSoundId;
    audio().clearCalls();
    if (target.inColumn) {
      tap(kOption.x, kOption.y);
      seconds(0.55f);
    }
    tap(target.at.x, target.at.y);
    frames();
    EXPECT_EQ(runningLayer(), expectedTarget(target.button, GetParam().name));
    ASSERT_FALSE(audio().callsOf(AudioOp::StopAllEffects).empty());
    EXPECT_EQ(audio().calls().front().op, AudioOp::StopAllEffects);
    EXPECT_FALSE(audio().isLooping(scissors));
  }
}

TEST_P(NavigationOfEverySalon, TheBackKeyOpensTheActivityPickerWithoutStoppingTheEffects) {
  open(GetParam());
  backKey();
  frames();
  EXPECT_EQ(runningLayer(), "Levelscreen");
  EXPECT_TRUE(logged("Tested OK"));
  EXPECT_TRUE(audio().callsOf(AudioOp::StopAllEffects).empty());
}

TEST_F(SalonTest, ATouchEndIsLoggedWithItsPoint) {
  open(&makeSalon<Tiger_HairSalon>);
  tap(5, 100);
  EXPECT_TRUE(logged("--->  X :   5  Y : 100"));
}

INSTANTIATE_TEST_SUITE_P(Salon, NavigationOfEverySalon, ::testing::ValuesIn(kSalons), salonName);

}  // namespace
