#pragma once
// The shared GoogleTest fixture: every test starts from a fresh engine (Director::resetForTests,
// which also runs every ProcessReset hook: audio, defaults, Java side, message box...), a 768 x 1024
// surface with the 768 x 1024 exact-fit design resolution, the built assets, a clean writable
// directory of its own, and an empty log.
//
//   class MenuTest : public StageTest {};
//   TEST_F(MenuTest, FiresOnLift) {
//     runLayer(layer);                 // wraps it in a scene and runs it
//     tap(384, 300);                   // design units: down, frame, up, frame
//     EXPECT_TRUE(logged("tapped"));
//     expectNoMissingPicture();
//   }
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/Stage.h"

class StageTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60;

  void SetUp() override;
  void TearDown() override;

  // Frames of fixed dt (input queued before is dispatched at the first one).
  void frames(int n = 1);
  // A different surface (the design resolution stays 768 x 1024 exact fit).
  void setSurface(float width, float height);
  // Wraps the layer in a new scene and runs it (first scene) or replaces the running one and
  // steps one frame so it is running.
  stage::Scene* runLayer(stage::Layer* layer);

  // Touches in design units (origin bottom-left), queued for the next frame.
  void touchDown(int id, float x, float y);
  void touchMove(int id, float x, float y);
  void touchUp(int id, float x, float y);
  void touchCancel(int id, float x, float y);
  void touches(stage::TouchPhase phase, const std::vector<stage::TouchPoint>& designPoints);
  // Surface pixels, origin top-left (as the host hands them over).
  void surfaceTouch(stage::TouchPhase phase, int id, float px, float py);
  // down, one frame, up, one frame (no move).
  void tap(float x, float y, int id = 0);
  // down at the first point, `steps` moves each followed by a frame, up at the last point, a frame.
  void drag(float x1, float y1, float x2, float y2, int steps, int id = 0);
  void backKey();

  // Log lines since set-up, and whether one of them contains text.
  std::vector<std::string> logLines() const;
  bool logged(const std::string& text) const;
  std::size_t countLogged(const std::string& text) const;
  // Placeholder pictures handed out since set-up, and the check that there were none.
  std::size_t missingPictures() const;
  void expectNoMissingPicture() const;

  // The running scene's layer as T (null when it is another class), its class name, and the picture a
  // sprite shows (file name; empty for anything else).
  template <class T>
  static T* runningLayerAs() {
    stage::Scene* scene = stage::Director::instance().runningScene();
    return scene && !scene->children().empty() ? dynamic_cast<T*>(scene->children().front()) : nullptr;
  }
  static std::string runningSceneName() {
    stage::Scene* scene = stage::Director::instance().runningScene();
    return scene && !scene->children().empty() ? scene->children().front()->className() : "";
  }
  static std::string pictureOf(const stage::Node* node) {
    auto* sprite = dynamic_cast<const stage::Sprite*>(node);
    return sprite && sprite->texture() ? sprite->texture()->name() : "";
  }

  stage::NullRenderer* nullRenderer() const;
  const std::string& writableDir() const { return writable_; }
  std::string assetsDir() const;

 private:
  std::string writable_;
};
