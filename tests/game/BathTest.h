#pragma once
// Fixture of the bath tests: a fresh engine per test, the six baths as a table, fingers by design point.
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
#include "Tiger_Bath.h"
#include "audio/Audio.h"
#include "audio/RecordingAudio.h"
#include "base/Log.h"
#include "core/Director.h"
#include "platform/FileUtils.h"
#include "platform/Random.h"
#include "render/TextureCache.h"
#include "scene/Menu.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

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

class BathTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override {
    stage::Director::resetForTests();
    resetGameGlobals();
    stage::FileUtils::instance().setAssetsDirectory(ZUMIKO_TEST_ASSETS_DIR);
    auto& d = stage::Director::instance();
    d.view().setFrameSize(768, 1024);
    d.view().setDesignResolutionSize(768, 1024, stage::ResolutionPolicy::ExactFit);
    stage::random::seed(1234);
    stage::clearLoggedLines();
  }
  void TearDown() override {
    stage::Director::resetForTests();
    stage::random::useSystem();
  }

  // Builds the scene with its own factory and runs it.
  Bath* open(stage::Scene* (*factory)()) {
    stage::TextureCache::instance().resetPlaceholderCount();
    stage::Director::instance().runWithScene(factory());
    bath = running();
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

  void frames(int n) {
    for (int i = 0; i < n; ++i) stage::Director::instance().drawFrame(kFrame);
  }
  void touch(stage::TouchPhase phase, int id, stage::Vec2 at) {
    stage::Director::instance().queueDesignTouches(phase, {{id, at}});
    frames(1);
  }
  void down(stage::Vec2 at, int id = 0) { touch(stage::TouchPhase::Began, id, at); }
  void move(stage::Vec2 at, int id = 0) { touch(stage::TouchPhase::Moved, id, at); }
  void up(stage::Vec2 at, int id = 0) { touch(stage::TouchPhase::Ended, id, at); }
  void cancel(stage::Vec2 at, int id = 0) { touch(stage::TouchPhase::Cancelled, id, at); }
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
  static bool logged(const std::string& text) {
    for (const std::string& line : stage::loggedLines()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // Whether the built pictures are there (without them every picture is a placeholder).
  static bool assetsBuilt() { return stage::FileUtils::instance().isFileExist("bath_bg.png"); }
  static int visibleCount(const std::vector<stage::Sprite*>& sprites) {
    int n = 0;
    for (const stage::Sprite* s : sprites) n += s->isVisible() ? 1 : 0;
    return n;
  }

  Bath* bath = nullptr;
};

class EveryBath : public BathTest, public testing::WithParamInterface<BathCase> {};
