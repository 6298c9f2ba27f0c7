#pragma once
// Fixture of the bath tests: the shared engine fixture with seeded random numbers, the six baths as a
// table, fingers by design point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Bath.h"
#include "Duck_Bath.h"
#include "Elephant_Bath.h"
#include "GameGlobals.h"
#include "Giraffe_Bath.h"
#include "Hippo_Bath.h"
#include "Rhino_Bath.h"
#include "StageTest.h"
#include "Tiger_Bath.h"
#include "stage/audio/Audio.h"
#include "stage/audio/RecordingAudio.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/platform/FileUtils.h"
#include "stage/platform/Random.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Menu.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"

// What the six baths must be, as the animals' own numbers (not read back from the records).
struct BathCase {
  const char* name;
  stage::Scene* (*scene)();
  int foam;
  int patches;
  int drops;
  bool tail;
  const char* analytics;  // null: no hit
  const char* showerFace;
  const char* next;  // the hair salon's class
};

inline const std::vector<BathCase>& bathCases() {
  static const std::vector<BathCase> cases = {
      {"Tiger_Bath", &Tiger_Bath::scene, 50, 19, 30, true, "Tiger_Bath", "tiger_eye_animation4.png", "Tiger_HairSalon"},
      {"Elephant_Bath", &Elephant_Bath::scene, 82, 22, 40, true, "Elephant_Bath", "elephant_eye_animation3.png",
       "Elephant_HairSalon"},
      {"Duck_Bath", &Duck_Bath::scene, 93, 12, 30, false, nullptr, "duck_eye_animation_3.png", "Duck_HairSalon"},
      {"Rhino_Bath", &Rhino_Bath::scene, 75, 19, 30, true, "Rhino_Bath", "rhino_eye_animation3.png", "Rhino_HairSalon"},
      {"Giraffe_Bath", &Giraffe_Bath::scene, 66, 19, 30, true, "Giraffe_Bath", "giraffe_eye_animiation2.png",
       "Giraffe_HairSalon"},
      {"Hippo_Bath", &Hippo_Bath::scene, 100, 19, 30, true, "Hippo_Bath", "hippo_eye_animation3.png",
       "Hippo_HairSalon"},
  };
  return cases;
}

inline void PrintTo(const BathCase& c, std::ostream* os) { *os << c.name; }

inline std::string caseName(const testing::TestParamInfo<BathCase>& info) { return info.param.name; }

class BathTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    resetGameGlobals();
    stage::random::seed(1234);
  }
  void TearDown() override {
    StageTest::TearDown();
    stage::random::useSystem();
  }

  // Builds the scene with its own factory and runs it; every picture of its set-up must be there.
  Bath* open(stage::Scene* (*factory)()) {
    stage::TextureCache::instance().resetPlaceholderCount();
    stage::Director::instance().runWithScene(factory());
    bath = running();
    expectNoMissingPicture();
    return bath;
  }
  Bath* running() const {
    stage::Scene* scene = stage::Director::instance().runningScene();
    return scene ? dynamic_cast<Bath*>(scene->mainLayer()) : nullptr;
  }
  std::string sceneName() const {
    stage::Scene* scene = stage::Director::instance().runningScene();
    return scene && scene->mainLayer() ? scene->mainLayer()->className() : "";
  }

  // One touch phase of one finger at a design point, then a frame.
  void touch(stage::TouchPhase phase, int id, stage::Vec2 at) {
    touches(phase, {{id, at}});
    frames(1);
  }
  void down(stage::Vec2 at, int id = 0) { touch(stage::TouchPhase::Began, id, at); }
  void move(stage::Vec2 at, int id = 0) { touch(stage::TouchPhase::Moved, id, at); }
  void up(stage::Vec2 at, int id = 0) { touch(stage::TouchPhase::Ended, id, at); }
  void cancel(stage::Vec2 at, int id = 0) { touch(stage::TouchPhase::Cancelled, id, at); }
  using StageTest::tap;
  void tap(stage::Vec2 at, int id = 0) {
    down(at, id);
    up(at, id);
  }

  // The tool buttons: shampoo, soap, towel, dryer.
  static stage::Vec2 toolButton(int tool) {
    constexpr stage::Vec2 kButtons[] = {{48, 783}, {48, 593}, {48, 405}, {48, 215}};
    return kButtons[tool];
  }
  static stage::Vec2 centreOf(const stage::Node* node) {
    const stage::Rect box = node->boundingBox();
    return {box.midX(), box.midY()};
  }
  static std::string pictureOf(const stage::Sprite* sprite) {
    return sprite && sprite->texture() ? sprite->texture()->name() : "";
  }
  static stage::RecordingAudio& audio() { return *stage::Audio::shared().recorder(); }
  static int visibleCount(const std::vector<stage::Sprite*>& sprites) {
    int n = 0;
    for (const stage::Sprite* s : sprites) n += s->isVisible() ? 1 : 0;
    return n;
  }

  Bath* bath = nullptr;
};

class EveryBath : public BathTest, public testing::WithParamInterface<BathCase> {};
