// The snow particle system: emission, motion, fading, drawing and removal when finished.
#include <gtest/gtest.h>

#include "stage/core/Director.h"
#include "stage/platform/Random.h"
#include "stage/render/NullRenderer.h"
#include "stage/scene/Layer.h"
#include "stage/scene/ParticleSnow.h"
#include "stage/scene/Scene.h"

namespace {

using stage::Director;
using stage::ParticleSnow;

// Runs the particle system without a GPU: the null renderer keeps the quads of the last frame, so
// tests can compare what was drawn with the particles' own state.
class ParticleSnowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::resetForTests();
    Director::instance().view().setFrameSize(768, 1024);
    Director::instance().view().setDesignResolutionSize(768, 1024, stage::ResolutionPolicy::ExactFit);
    auto r = std::make_unique<stage::NullRenderer>();
    renderer = r.get();
    Director::instance().setRenderer(std::move(r));
    // A fixed seed makes emission the same on each run; TearDown goes back to the system source so
    // that later tests are not seeded by this one.
    stage::random::seed(7);
    scene = stage::Scene::create();
    layer = stage::Layer::create();
    scene->addChild(layer);
    Director::instance().runWithScene(scene);
  }
  void TearDown() override {
    stage::random::useSystem();
    Director::resetForTests();
  }
  static void frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) Director::instance().drawFrame(dt);
  }
  // The system goes into the layer of the running scene, so it starts with the next drawn frame.
  // The layer owns it; the returned pointer is only borrowed.
  ParticleSnow* burst(unsigned total, float duration) {
    auto* p = ParticleSnow::createWithTotalParticles(total);
    p->setTexture(std::make_shared<stage::Texture2D>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255}));
    p->setPosition(300, 600);
    p->setDuration(duration);
    layer->addChild(p);
    return p;
  }

  stage::NullRenderer* renderer = nullptr;
  stage::Scene* scene = nullptr;
  stage::Layer* layer = nullptr;
};

TEST_F(ParticleSnowTest, OneHairFallsWithGravityAndFades) {
  auto* p = burst(1, 1);
  p->setGravity({-200, -600});
  p->setScale(4);
  frames(1);
  ASSERT_EQ(p->particleCount(), 1u);
  // A copy, not a reference, because the same particle is compared with its later state.
  const auto first = p->particles()[0];
  EXPECT_LE(std::abs(first.pos.x - 300), 384.0f);  // spread +- half the window width
  EXPECT_GT(first.pos.y, 599.0f);
  // Together with the first frame this makes 60 frames, one second, which is the whole duration.
  frames(59);
  EXPECT_FALSE(p->isActive());
  EXPECT_EQ(p->emittedCount(), 1u);  // the total is spent: no second particle
  const auto later = p->particles()[0];
  // Falling from rest gives 600 / 2 = 300 down and 200 / 2 = 100 to the left; the limits of 250
  // and 80 leave room for the starting speed and frame steps.
  EXPECT_LT(later.pos.y, first.pos.y - 250);  // about 600/2 units in the first second
  EXPECT_LT(later.pos.x, first.pos.x - 80);
  EXPECT_LT(later.alpha, 1.0f);
  // Drawn as one quad of size x scale, white faded by its alpha, in the layer's space.
  const auto& drawn = renderer->lastFrame();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_NEAR(drawn[0].quad.tr.x - drawn[0].quad.bl.x, later.size * 4, 0.01f);
  EXPECT_NEAR((drawn[0].quad.tr.x + drawn[0].quad.bl.x) / 2, later.pos.x, 0.01f);
  // Premultiplied white has equal colour and alpha, so fading must scale both together.
  EXPECT_EQ(drawn[0].quad.bl.a, drawn[0].quad.bl.r);
  EXPECT_EQ(drawn[0].blend, stage::BlendFunc::premultiplied());
}

TEST_F(ParticleSnowTest, SeededRunsRepeatExactly) {
  auto run = [&] {
    // Seeding again inside the lambda starts both runs from the same random state.
    stage::random::seed(11);
    auto* p = burst(5, ParticleSnow::kInfinite);
    // At ten particles a second, 40 frames (two thirds of a second) are enough for all five.
    frames(40);
    auto parts = p->particles();
    p->removeFromParent();
    return parts;
  };
  const auto a = run();
  const auto b = run();
  ASSERT_EQ(a.size(), 5u);
  ASSERT_EQ(b.size(), 5u);
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].pos.x, b[i].pos.x);
    EXPECT_EQ(a[i].life, b[i].life);
  }
  // Guards against a false pass in which all particles share one position.
  EXPECT_NE(a[0].pos.x, a[1].pos.x);
}

TEST_F(ParticleSnowTest, EmitsTenASecondUntilTheDurationOrTheTotal) {
  struct Case {
    unsigned total;
    float duration;
    int frames;
    unsigned minEmitted, maxEmitted;
  };
  // The frame counts run past the limit under test: 120 frames would allow about 20 particles
  // without the duration, and 240 about 40 without the total. The 11 allows for one more at the
  // boundary.
  const Case cases[] = {
      {100, 1, 120, 10, 11},                       // the duration ends it
      {20, ParticleSnow::kInfinite, 240, 20, 20},  // the total ends it
      {100, ParticleSnow::kInfinite, 60, 10, 11},  // still going after one second
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.total);
    auto* p = burst(c.total, c.duration);
    frames(c.frames);
    EXPECT_GE(p->emittedCount(), c.minEmitted);
    EXPECT_LE(p->emittedCount(), c.maxEmitted);
    p->removeFromParent();
  }
}

TEST_F(ParticleSnowTest, AFinishedSystemRemovesItselfOnlyWhenAsked) {
  auto* kept = burst(1, 1);
  auto* removed = burst(1, 1);
  removed->setAutoRemoveOnFinish(true);
  // Taking a reference to both keeps the pointers valid for the checks, even after the layer lets
  // go of one; the release calls below balance it.
  kept->retain();
  removed->retain();
  frames(30, 1.0f);  // 30 s: the particle (life 30..60 s) may still be alive
  // Now at 65 s, beyond the longest life of 60 s plus the one second of emission.
  frames(35, 1.0f);  // past every possible life
  EXPECT_TRUE(kept->isFinished());
  EXPECT_EQ(kept->parent(), layer);
  EXPECT_EQ(removed->parent(), nullptr);
  EXPECT_EQ(layer->childrenCount(), 1u);
  kept->release();
  removed->release();
}

}  // namespace
