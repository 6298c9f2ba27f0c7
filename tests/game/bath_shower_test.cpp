// The shower valve, the 500-drop rain and the drops on the body.
#include <cmath>
#include <memory>

#include "BathTest.h"

namespace {

using stage::AudioOp;
using stage::Vec2;

std::size_t countOf(AudioOp op, const std::string& file = "") {
  std::size_t n = 0;
  for (const auto& call : stage::Audio::shared().recorder()->callsOf(op)) n += file.empty() || call.file == file;
  return n;
}

bool stoppedById(unsigned id) {
  for (const auto& call : stage::Audio::shared().recorder()->callsOf(AudioOp::StopEffect)) {
    if (call.id == id) return true;
  }
  return false;
}

TEST_P(EveryBath, ShowerWashesTheFoamAwayStillsTheFaceAndWetsTheBody) {
  const BathCase& c = GetParam();
  Bath* b = open(c.scene);
  frames(3);
  b->foamBubbles[0]->setOpacity(255);
  b->foamBubbles[1]->setOpacity(6);
  stage::TextureCache::instance().addImage("bath_button_previous.png");  // held by nobody but the cache
  const Vec2 valve = centreOf(b->showerValve);

  down(valve);
  EXPECT_EQ(b->showerOn, 1);
  EXPECT_EQ(stage::TextureCache::instance().textureForKey("bath_button_previous.png"), nullptr);
  ASSERT_EQ(countOf(AudioOp::PlayEffect, "Having A Shower.mp3"), 1u);
  EXPECT_EQ(stage::Audio::shared().recorder()->callsOf(AudioOp::PlayEffect).back().loop, true);
  EXPECT_EQ(pictureOf(b->animalFace), c.showerFace);
  EXPECT_EQ(b->animalFace->numberOfRunningActions(), 0u);
  if (b->animalTail) {
    EXPECT_EQ(b->animalTail->numberOfRunningActions(), 0u);
  }
  EXPECT_EQ(visibleCount({b->showerDrops.begin(), b->showerDrops.end()}), Bath::kRainDrops);
  EXPECT_EQ(visibleCount(b->bodyDrops), c.drops);
  for (stage::Menu* m : b->toolButtons) EXPECT_FALSE(m->isEnabled());

  // Three of opacity a frame, down to exactly nothing: 85 frames for full foam, the frame of the tap included.
  int fading = b->foamBubbles[0]->opacity() < 255 ? 1 : 0;
  for (int i = 0; i < 100; ++i) {
    const int before = b->foamBubbles[0]->opacity();
    frames(1);
    if (before > 0) {
      EXPECT_EQ(b->foamBubbles[0]->opacity(), before - 3);
      ++fading;
    } else {
      EXPECT_EQ(b->foamBubbles[0]->opacity(), 0);
    }
  }
  EXPECT_EQ(fading, 85);
  EXPECT_EQ(b->foamBubbles[1]->opacity(), 0);

  up(valve);
  tap(valve);
  EXPECT_EQ(b->showerOn, 0);
  EXPECT_TRUE(stoppedById(b->showerSoundId));
  EXPECT_EQ(visibleCount({b->showerDrops.begin(), b->showerDrops.end()}), 0);
  EXPECT_EQ(visibleCount(b->bodyDrops), c.drops);  // they drip on until wiped
  for (stage::Menu* m : b->toolButtons) EXPECT_TRUE(m->isEnabled());
  // The idle loops start again, in the elephant's bath too; the foam no longer fades.
  EXPECT_EQ(b->animalFace->numberOfRunningActions(), 2u);
  if (b->animalTail) {
    EXPECT_EQ(b->animalTail->numberOfRunningActions(), 1u);
  }
  b->foamBubbles[0]->setOpacity(30);
  frames(5);
  EXPECT_EQ(b->foamBubbles[0]->opacity(), 30);
  EXPECT_EQ(countOf(AudioOp::StopAllEffects), 0u);
}

// Random numbers 0, 1, 2, ... : drop i falls for ((2i mod 50) + 1) / 10 s and drifts ((2i + 1) mod 210) + 1
// units, to the right for even i and to the left for odd i.
TEST_F(BathTest, EveryRainDropFallsFromItsSprayPointOnItsOwnSlantToTheTub) {
  auto next = std::make_shared<std::uint32_t>(0);
  stage::random::replace([next] { return (*next)++; }, {});
  Bath* b = open(&Duck_Bath::scene);
  for (std::size_t i = 0; i < Bath::kRainDrops; ++i) {
    const stage::Vec2 spray = Bath::sprayPoints[i % 27];
    ASSERT_EQ(b->showerDrops[i]->position(), Vec2(spray.x, spray.y)) << i;
  }
  frames(3);
  for (std::size_t i = 0; i < Bath::kRainDrops; ++i) {
    const stage::Vec2 spray = Bath::sprayPoints[i % 27];
    const int n = static_cast<int>(i);
    const float fall = static_cast<float>(((2 * n) % 50 + 1) * 0.1);
    const float drift = static_cast<float>((2 * n + 1) % 210 + 1) * (n % 2 == 0 ? 1.0f : -1.0f);
    const Vec2 at = b->showerDrops[i]->position();
    // On the line from the spray point to (x + drift, 200)...
    const float done = (spray.y - at.y) / (spray.y - 200);
    EXPECT_NEAR(at.x, spray.x + drift * done, 0.01f) << i;
    // ...as far along as its fall time says.
    EXPECT_NEAR(done, (3.0f / 60 - 0.001f) / fall, 0.002f) << i;
  }
  // Hidden, they have kept falling: the shower shows them mid-fall.
  frames(50);
  tap(centreOf(b->showerValve));
  int atSpray = 0;
  for (std::size_t i = 0; i < Bath::kRainDrops; ++i) {
    const stage::Vec2 spray = Bath::sprayPoints[i % 27];
    atSpray += b->showerDrops[i]->position() == Vec2(spray.x, spray.y) ? 1 : 0;
  }
  EXPECT_LT(atSpray, 50);
}

// Delays of 1, 2, 3, 4, 1, ... seconds: each drop stands still for its delay, then drips 0.1 s a frame.
TEST_F(BathTest, BodyDropsDripAfterTheirOwnDelayUntilWiped) {
  auto next = std::make_shared<long>(0);
  stage::random::replace({}, [next] { return (*next)++; });
  Bath* b = open(&Hippo_Bath::scene);
  tap(centreOf(b->showerValve));  // the shower starts at the tap's first frame
  frames(59 + 9);                 // 1.15 s after it
  EXPECT_EQ(pictureOf(b->bodyDrops[0]), "Water_Drop2_animation.png");
  EXPECT_EQ(pictureOf(b->bodyDrops[1]), "Water_Drop1_animation.png");
  frames(60);
  EXPECT_EQ(pictureOf(b->bodyDrops[1]), "Water_Drop2_animation.png");
  EXPECT_EQ(pictureOf(b->bodyDrops[3]), "Water_Drop1_animation.png");
  frames(180);  // the last delay is over too
  EXPECT_NE(pictureOf(b->bodyDrops[3]), "Water_Drop1_animation.png");

  // The dryer clears every drop; the next shower shows them all again, each still for a new delay.
  tap(centreOf(b->showerValve));
  down(toolButton(3));
  move({600, 600});
  up({600, 600});
  EXPECT_EQ(visibleCount(b->bodyDrops), 0);
  tap(centreOf(b->showerValve));
  EXPECT_EQ(visibleCount(b->bodyDrops), 30);
  for (const stage::Sprite* drop : b->bodyDrops) EXPECT_EQ(drop->numberOfRunningActions(), 1u);
}

TEST_F(BathTest, LeavingByTheBackKeyStopsTheShowerLoopButNothingElse) {
  Bath* b = open(&Giraffe_Bath::scene);
  tap(centreOf(b->showerValve));
  const unsigned shower = b->showerSoundId;
  const unsigned other = stage::Audio::shared().playEffect("dryer.mp3", true);  // not the bath's own
  stage::Director::instance().queueBackKey();
  frames(2);
  EXPECT_EQ(sceneName(), "Levelscreen");
  EXPECT_TRUE(logged("Tested OK"));
  EXPECT_TRUE(stoppedById(shower));
  EXPECT_FALSE(stoppedById(other));
  EXPECT_EQ(countOf(AudioOp::StopAllEffects), 0u);
}

}  // namespace
