#pragma once
// Fixture of the shell's tests: the engine fixture plus a recording Java side, helpers that build a
// scene through its own `scene()` factory and read what runs.
#include <memory>
#include <string>

#include "GameGlobals.h"
#include "StageTest.h"
#include "stage/audio/Audio.h"
#include "stage/audio/RecordingAudio.h"
#include "stage/platform/HostJavaSide.h"

class ShellTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    java = std::make_shared<stage::HostJavaSide>();
    stage::setJavaSide(java);
  }
  void TearDown() override {
    StageTest::TearDown();
    stage::setJavaSide(nullptr);
  }

 public:
  // Builds T's scene with T::scene() and makes it the running scene (running at return).
  template <class T>
  T* start() {
    stage::Scene* scene = T::scene();
    auto& d = stage::Director::instance();
    if (d.runningScene()) {
      d.replaceScene(scene);
      frames(1);
    } else {
      d.runWithScene(scene);
    }
    return running<T>();
  }
  template <class T>
  T* running() const {
    auto* scene = stage::Director::instance().runningScene();
    return scene ? dynamic_cast<T*>(scene->mainLayer()) : nullptr;
  }
  std::string sceneName() const {
    auto* scene = stage::Director::instance().runningScene();
    return scene && scene->mainLayer() ? scene->mainLayer()->className() : "";
  }
  stage::RecordingAudio& audio() const { return *stage::Audio::shared().recorder(); }
  // World centre of a node's content (where a finger taps it).
  static stage::Vec2 centreOf(const stage::Node* node) {
    return node->convertToWorldSpace({node->contentSize().width / 2, node->contentSize().height / 2});
  }
  void tapAt(stage::Vec2 p) { tap(p.x, p.y); }

  std::shared_ptr<stage::HostJavaSide> java;
};
