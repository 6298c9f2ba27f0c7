// The dress-up scene around the panels: option column, navigation, body animation, tail swing and
// the touch log.
#include <gtest/gtest.h>

#include <cstdio>

#include "GameGlobals.h"
#include "dressup_fixture.h"

namespace {

using stage::AudioOp;
using stage::Vec2;

std::size_t stopAllCount() { return stage::Audio::shared().recorder()->callsOf(AudioOp::StopAllEffects).size(); }

// Folded, only the option button answers at its spot; out, the four buttons answer at once and
// stop answering at once when folded back.
TEST_F(DressupTest, OptionColumnFoldsOutAndBack) {
  Dressup* scene = open(AnimalGiraffe);
  tap(710, 775);
  EXPECT_TRUE(scene->menuOpen());
  EXPECT_EQ(runningSceneName(), "Giraffe_Dressup");
  frames(30);
  EXPECT_EQ(scene->previousMenu->position(), Vec2(710, 655));
  EXPECT_EQ(scene->soundMenu->position(), Vec2(710, 535));
  EXPECT_EQ(scene->levelMenu->position(), Vec2(710, 415));
  EXPECT_EQ(scene->homeMenu->position(), Vec2(710, 295));
  EXPECT_EQ(scene->optionMenu->position(), Vec2(710, 775));
  EXPECT_EQ(scene->doneMenu->position(), Vec2(563, 775));

  tap(710, 535);  // sound off
  EXPECT_EQ(check, SoundOff);
  tap(710, 775);  // fold back: the buttons stop answering while they move
  EXPECT_FALSE(scene->menuOpen());
  tap(710, 535);
  EXPECT_EQ(check, SoundOff);
  frames(40);
  EXPECT_EQ(scene->homeMenu->position(), Vec2(710, 775));
}

struct LeaveCase {
  const char* name;
  int animal;
  Vec2 button;  // after the column is out; (0, 0) for the back key
  const char* target;
  bool stopsEffects;
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

const LeaveCase kLeaves[] = {
    {"tiger_previous", AnimalTiger, {710, 655}, "Tiger_HairSalon", true},
    {"elephant_previous", AnimalElephant, {710, 655}, "Elephant_HairSalon", true},
    {"duck_previous", AnimalDuck, {710, 655}, "Duck_HairSalon", true},
    {"rhino_previous", AnimalRhino, {710, 655}, "Rhino_HairSalon", true},
    {"giraffe_previous", AnimalGiraffe, {710, 655}, "Giraffe_HairSalon", true},
    {"hippo_previous", AnimalHippo, {710, 655}, "Hippo_HairSalon", true},
    {"home", AnimalDuck, {710, 295}, "HelloWorld", true},
    {"level", AnimalRhino, {710, 415}, "ChooseViewScreen", true},
    {"back_key", AnimalHippo, {0, 0}, "Levelscreen", false},
    {"done", AnimalElephant, {563, 775}, "Design", false},
};

class DressupLeaveTest : public DressupTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(DressupLeaveTest, LeavesToItsTarget) {
  const LeaveCase& want = GetParam();
  open(want.animal);
  tap(710, 775);
  frames(40);
  const std::size_t stopsBefore = stopAllCount();
  if (want.button == Vec2(0, 0)) {
    backKey();
    frames(1);
    EXPECT_TRUE(logged("Tested OK"));
  } else {
    tap(want.button.x, want.button.y);
  }
  frames(1);
  EXPECT_EQ(runningSceneName(), want.target);
  EXPECT_EQ(stopAllCount() - stopsBefore, want.stopsEffects ? 1u : 0u);
  EXPECT_EQ(animal_global, want.animal);
}

INSTANTIATE_TEST_SUITE_P(Targets, DressupLeaveTest, ::testing::ValuesIn(kLeaves),
                         [](const auto& row) { return std::string(row.param.name); });

struct FrameCase {
  const char* name;
  int animal;
  int frame;  // sampled between frame changes
  const char* picture;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

// The body plays every 4 s from 4 s on; runs neither stop each other nor put the rest picture back.
const FrameCase kBodyFrames[] = {
    {"tiger_before_first_run", AnimalTiger, 230, "tiger_normal_1.png"},
    {"tiger_second_frame", AnimalTiger, 258, "tiger_normal_2.png"},           // 4.3 s
    {"tiger_seventh_frame", AnimalTiger, 318, "tiger_normal_7.png"},          // 5.3 s
    {"tiger_rests_on_one", AnimalTiger, 456, "tiger_normal_1.png"},           // 7.6 s
    {"duck_sixth_frame", AnimalDuck, 333, "duck_normal_6.png"},               // 5.55 s
    {"duck_back_on_three", AnimalDuck, 351, "duck_normal_3.png"},             // 5.85 s
    {"giraffe_rests_on_five", AnimalGiraffe, 360, "giraffe_normal_5.png"},    // 6.0 s
    {"giraffe_still_on_five", AnimalGiraffe, 474, "giraffe_normal_5.png"},    // 7.9 s
    {"giraffe_next_run", AnimalGiraffe, 501, "giraffe_normal_2.png"},         // 8.35 s
    {"elephant_rests_on_one", AnimalElephant, 474, "elephant_normal_1.png"},  // 7.9 s
    {"hippo_overlap_shows_new_run", AnimalHippo, 507, "hippo_normal_2.png"},  // 8.45 s
    {"rhino_overlap_shows_new_run", AnimalRhino, 513, "rhino_normal_2.png"},  // 8.55 s
};

class DressupBodyTest : public DressupTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(DressupBodyTest, ShowsTheFrameOfItsAnimation) {
  const FrameCase& want = GetParam();
  Dressup* scene = open(want.animal);
  frames(want.frame);
  EXPECT_EQ(pictureOf(scene->body), want.picture);
}

INSTANTIATE_TEST_SUITE_P(Frames, DressupBodyTest, ::testing::ValuesIn(kBodyFrames),
                         [](const auto& row) { return std::string(row.param.name); });

struct TailCase {
  int animal;
  float angleA, angleB;
};

// The tail turns to A in 1 s, to B in 0.5 s, rests 3 s, and again.
TEST_F(DressupTest, TailSwingsForEver) {
  for (const TailCase& want : {TailCase{AnimalTiger, 45, -30}, TailCase{AnimalGiraffe, 10, -5},
                               TailCase{AnimalHippo, 10, -5}, TailCase{AnimalElephant, 45, -30}}) {
    SCOPED_TRACE(want.animal);
    Dressup* scene = open(want.animal);
    frames(60);
    EXPECT_NEAR(scene->tail->rotation(), want.angleA, 1.5f);
    frames(30);
    EXPECT_NEAR(scene->tail->rotation(), want.angleB, 0.5f);
    frames(170);
    EXPECT_NEAR(scene->tail->rotation(), want.angleB, 0.5f);
    frames(70);  // 5.5 s: the second swing is at A again
    EXPECT_NEAR(scene->tail->rotation(), want.angleA, 1.5f);
  }
  EXPECT_EQ(open(AnimalDuck)->tail, nullptr);
}

// A lift that no menu took is logged in the animal's format; a button's touch never reaches the scene.
TEST_F(DressupTest, TouchEndsAreLoggedInTheAnimalsFormat) {
  open(AnimalTiger);
  tap(250, 900);
  EXPECT_EQ(countLogged("X : 250  Y : 900"), 1u);
  EXPECT_FALSE(logged("--->  X : 250  Y : 900"));
  tap(70, 655);  // a category button: its menu keeps the touch
  EXPECT_FALSE(logged("X :  70  Y : 655"));

  open(AnimalElephant);
  tap(250, 900);
  EXPECT_TRUE(logged("--->  X : 250  Y : 900"));
  // A tap on a panel item reaches the scene too.
  const Vec2 at = itemCentre(categoryOf(dressup(), DressupCategory::Dress).items[1]);
  frames(60);
  const Vec2 rested = itemCentre(categoryOf(dressup(), DressupCategory::Dress).items[1]);
  tap(rested.x, rested.y);
  EXPECT_NE(at, rested);
  char line[64];
  std::snprintf(line, sizeof line, "--->  X : %3.0f  Y : %3.0f", static_cast<double>(rested.x),
                static_cast<double>(rested.y));
  EXPECT_TRUE(logged(line));
}

}  // namespace
