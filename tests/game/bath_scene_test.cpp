// Leaving the bath, its idle loops and its flying bubbles.
#include <memory>

#include "BathTest.h"

namespace {

using stage::AudioOp;
using stage::Vec2;

std::size_t stopAlls() { return stage::Audio::shared().recorder()->callsOf(AudioOp::StopAllEffects).size(); }

// Where each button of the folded-out column leads, and whether it silences the effects first.
TEST_P(EveryBath, ColumnButtonsAndBackKeyLeadOut) {
  const BathCase& c = GetParam();
  const struct {
    Vec2 button;  // folded out; none: the back key
    const char* scene;
    bool stopsAll;
  } kWays[] = {
      {{710, 642}, c.next, true},
      {{710, 192}, "HelloWorld", true},
      {{710, 342}, "ChooseViewScreen", true},
      {{-1, -1}, "Levelscreen", false},
  };
  for (const auto& way : kWays) {
    SCOPED_TRACE(way.scene);
    SetUp();
    open(c.scene);
    tap({710, 812});
    frames(30);
    if (way.button.x < 0) {
      stage::Director::instance().queueBackKey();
      frames(1);
    } else {
      tap(way.button);
    }
    frames(1);
    EXPECT_EQ(sceneName(), way.scene);
    EXPECT_EQ(stopAlls(), way.stopsAll ? 1u : 0u);
    TearDown();
  }
}

// The face shows its row of frames at 0.1 s each, then the rest frame until the cycle starts over.
TEST_P(EveryBath, IdleFaceLoopAndSwingsKeepTheirTiming) {
  Bath* b = open(GetParam().scene);
  const BathAnimal& a = b->animal();
  if (!a.idleAtSetup) {
    frames(300);
    EXPECT_EQ(pictureOf(b->animalFace), a.facePicture);
    EXPECT_EQ(b->animalFace->rotation(), 0.0f);
    EXPECT_EQ(b->animalTail->rotation(), 0.0f);
    return;
  }
  const int row = static_cast<int>(a.idle.frames.size());
  const int cycle = row + a.idle.fillCount;  // frames of 0.1 s = 6 engine frames
  int at = 0;
  auto until = [&](int frame) {
    frames(frame - at);
    at = frame;
  };
  until(3);  // 0.05 s
  EXPECT_EQ(pictureOf(b->animalFace), a.idle.frames[0]);
  until(6 * (row - 1) + 3);
  EXPECT_EQ(pictureOf(b->animalFace), a.idle.frames.back());
  until(6 * row + 3);
  EXPECT_EQ(pictureOf(b->animalFace), a.idle.fill);
  until(6 * cycle - 3);
  EXPECT_EQ(pictureOf(b->animalFace), a.idle.fill);
  until(6 * cycle + 3);
  EXPECT_EQ(pictureOf(b->animalFace), a.idle.frames[0]);
}

// Swings: 0.5 s to the first angle, 0.2 s to the second, 3 s still; the face tips 5 and comes back.
TEST_P(EveryBath, SwingsKeepTheirTiming) {
  Bath* b = open(GetParam().scene);
  const BathAnimal& a = b->animal();
  if (!a.idleAtSetup) return;  // the elephant stands still (above)
  frames(15);
  EXPECT_NEAR(b->animalFace->rotation(), 2.5f, 0.2f);
  frames(15);
  EXPECT_NEAR(b->animalFace->rotation(), 5.0f, 0.2f);
  if (a.tail) {
    EXPECT_NEAR(b->animalTail->rotation(), a.tail->firstAngle, 0.5f);
  }
  frames(15);
  EXPECT_EQ(b->animalFace->rotation(), 0.0f);
  if (a.tail) {
    EXPECT_EQ(b->animalTail->rotation(), a.tail->secondAngle);
  }
  frames(174);  // 3.65 s
  if (a.tail) {
    EXPECT_EQ(b->animalTail->rotation(), a.tail->secondAngle);
  }
  frames(15);  // the next cycle turns from the second angle
  if (a.tail) {
    EXPECT_NE(b->animalTail->rotation(), a.tail->secondAngle);
  }
}

// Random numbers 0, 1, 2, ...: the rain takes the first thousand, then each drift two per bubble.
TEST_F(BathTest, FlyingBubblesDriftToANewRandomPointEveryFourSeconds) {
  auto next = std::make_shared<std::uint32_t>(0);
  stage::random::replace([next] { return (*next)++; }, {});
  Bath* b = open(&Rhino_Bath::scene);
  for (std::size_t i = 0; i < Bath::kFlyBubbles; ++i) {
    EXPECT_EQ(b->flyBubbles[i]->position(), Vec2(Bath::flyBubblePoints[i].x, Bath::flyBubblePoints[i].y));
  }
  auto target = [](std::uint32_t r1, std::uint32_t r2) {
    return Vec2(static_cast<float>(r1 % 768), static_cast<float>(r2 % 1024));
  };
  frames(240);
  for (std::uint32_t i = 0; i < Bath::kFlyBubbles; ++i) {
    const Vec2 first = target(1000 + 2 * i, 1001 + 2 * i);
    EXPECT_LT(b->flyBubbles[i]->position().distance(first), 5.0f) << i;
  }
  frames(240);
  for (std::uint32_t i = 0; i < Bath::kFlyBubbles; ++i) {
    const Vec2 second = target(1020 + 2 * i, 1021 + 2 * i);
    EXPECT_LT(b->flyBubbles[i]->position().distance(second), 5.0f) << i;
  }
}

}  // namespace
