#pragma once
// Fixture of the robustness tests: the engine fixture, then the game booted the way the Java side
// boots it (library load, renderer initialisation: the splash runs), with helpers to jump to any
// scene through its factory and to read which one runs.
//
//   TEST_F(RobustTest, ...) { boot(); go(&HelloWorld::scene); tap(168, 194); frames(2); EXPECT_EQ(scene(), ...); }
#include <string>

#include "NativeEntry.h"
#include "StageTest.h"

class RobustTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    zumiko::resetForTests();
    stage::Director::instance().setViewBound(false);  // no surface yet: the first initialisation launches
  }
  void TearDown() override {
    zumiko::resetForTests();
    StageTest::TearDown();
  }
  // Library load and the first renderer initialisation: the game application runs the splash.
  void boot() {
    zumiko::onLoad(nullptr);
    zumiko::initRenderer(768, 1024);
  }
  // Replaces the running scene with the factory's and steps until it runs.
  void go(stage::Scene* (*factory)()) {
    stage::Director::instance().replaceScene(factory());
    frames(2);
  }
  // The class name of the running scene's layer.
  static std::string scene() {
    stage::Scene* s = stage::Director::instance().runningScene();
    stage::Layer* layer = s ? s->mainLayer() : nullptr;
    return layer ? layer->className() : "(none)";
  }
  static stage::Layer* layer() {
    stage::Scene* s = stage::Director::instance().runningScene();
    return s ? s->mainLayer() : nullptr;
  }
};
