#pragma once
// The director runs one scene and drives the frame. `drawFrame(dt)` does, in order:
//   1. input queued since the last frame: touch phases in arrival order, then back keys;
//   2. the action manager (actions in start order), the scheduler, then the frame hooks (finished
//      HTTP responses are delivered from one);
//   3. a pending scene replacement: the old scene exits (handlers unregistered), is cleaned up
//      (actions and schedules stopped) and released; the new one enters. Replacing twice in one
//      frame: the last request wins and the dropped scene is released without ever entering, its
//      actions and schedules stopped at once (so it is freed with its whole tree);
//   4. the running scene is drawn into the renderer;
//   5. the autorelease pool is drained.
// While paused, the action manager and the scheduler do not run (input and the frame hooks still
// do). While the loop is stopped (stopAnimation), the host's `mainLoop` does nothing; `drawFrame`
// itself always runs.
//
//   auto& d = Director::instance();
//   d.view().setDesignResolutionSize(768, 1024, ResolutionPolicy::ExactFit);
//   d.setAnimationInterval(1.0 / 60);
//   d.runWithScene(MyLayer::scene());
//   d.queueTouch(TouchPhase::Began, 0, 100, 200);   // surface pixels, top-left origin
//   d.drawFrame(1.0f / 60);
//   d.replaceScene(Other::scene());                  // takes effect at step 3 of the next frame
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "stage/base/RefPtr.h"
#include "stage/base/Size.h"
#include "stage/core/FrameStep.h"
#include "stage/core/GLView.h"
#include "stage/core/SceneRoot.h"
#include "stage/core/Touch.h"
#include "stage/core/TouchDispatcher.h"

namespace stage {

class Scene;
class Scheduler;
class KeypadDispatcher;
class Renderer;

class Director {
 public:
  static Director& instance();

  // ---- scenes ----
  void runWithScene(SceneRoot* scene);  // the first scene: enters at once
  void replaceScene(SceneRoot* scene);  // deferred to step 3; null logs an error and is ignored
  Scene* runningScene() const { return running_ ? running_->asScene() : nullptr; }
  Scene* pendingScene() const { return pending_ ? pending_->asScene() : nullptr; }

  // ---- the loop ----
  void pause();
  void resume();
  bool isPaused() const { return paused_; }
  void startAnimation();
  void stopAnimation();
  bool isAnimating() const { return animating_; }
  void setAnimationInterval(double seconds);
  double animationInterval() const { return interval_; }
  void setDisplayStats(bool on) { stats_ = on; }
  bool isDisplayingStats() const { return stats_; }
  // What a host calls once per display refresh: drawFrame(dt) unless the loop is stopped.
  void mainLoop(float dt);
  void drawFrame(float dt);
  std::uint64_t frameCount() const { return frames_; }

  // ---- view ----
  GLView& view() { return view_; }
  bool hasView() const { return viewBound_; }
  void setViewBound(bool bound) { viewBound_ = bound; }
  Size winSize() const { return view_.designResolutionSize(); }
  Vec2 visibleOrigin() const { return {}; }

  // ---- renderer (a NullRenderer until a host sets one) ----
  void setRenderer(std::unique_ptr<Renderer> renderer);
  Renderer& renderer() { return *renderer_; }
  // Resets drawing state to its defaults (after a context re-initialisation). Counted for tests.
  void restoreDefaults() { ++defaultsRestored_; }
  unsigned defaultsRestoredCount() const { return defaultsRestored_; }

  // ---- hooks run right after the scheduler at step 2 ----
  // A hook added during the hooks runs from the next frame; one removed (even by an earlier hook of
  // the same frame) is not called again.
  int addFrameHook(std::function<void()> hook);  // returns an id for removeFrameHook
  void removeFrameHook(int id);

  // ---- input (queued, dispatched at step 1) ----
  void queueTouch(TouchPhase phase, int id, float surfaceX, float surfaceY);
  // One event carrying several touches (multi-touch moves and lifts), surface pixels.
  void queueTouches(TouchPhase phase, const std::vector<TouchPoint>& surfacePoints);
  void queueDesignTouches(TouchPhase phase, const std::vector<TouchPoint>& designPoints);
  void queueBackKey();

  // ---- services ----
  Scheduler& scheduler() { return *scheduler_; }
  // The action manager, stepped before the scheduler; it sets itself here when it is made.
  void setActionStep(FrameStep* actions) { actions_ = actions; }
  TouchDispatcher& touchDispatcher() { return *touches_; }
  KeypadDispatcher& keypadDispatcher() { return *keypad_; }

  // Forgets every scene, handler, action, schedule, texture, queued input and hook, drains the pool,
  // restores defaults and runs every ProcessReset hook: a fresh process for the next test.
  static void resetForTests();

 private:
  Director();
  ~Director();
  void dispatchInput();
  void applyPendingScene();
  void drawScene();

  struct InputEvent {
    bool backKey = false;
    TouchPhase phase = TouchPhase::Began;
    std::vector<TouchPoint> points;  // design units
  };

  RefPtr<SceneRoot> running_;
  RefPtr<SceneRoot> pending_;
  bool paused_ = false;
  bool animating_ = true;
  double interval_ = 1.0 / 60;
  bool stats_ = false;
  std::uint64_t frames_ = 0;
  bool sceneChanged_ = false;  // freed memory goes back to the system at the next frame
  GLView view_;
  bool viewBound_ = false;
  unsigned defaultsRestored_ = 0;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Scheduler> scheduler_;
  FrameStep* actions_ = nullptr;  // not owned: the action manager is never destroyed
  std::unique_ptr<TouchDispatcher> touches_;
  std::unique_ptr<KeypadDispatcher> keypad_;
  struct Hook {
    int id;
    std::function<void()> fn;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Hook>> hooks_;
  int nextHookId_ = 1;
  std::vector<InputEvent> input_;
};

}  // namespace stage
