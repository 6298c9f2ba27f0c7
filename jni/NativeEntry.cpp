/*
 * Passes the host's load, frame, touch, key and lifecycle calls on to the shared stage::Director
 * and to one GameApplication, which the first initRenderer creates. Touches and the back key are
 * queued on the director, and drawFrame runs its main loop with the stored step. What is kept
 * between calls sits in a single EntryState, where a mutex guards the banner handler and nothing
 * else. Whether the director has a view yet decides if initRenderer launches the game or renews
 * the renderer.
 */
#include "NativeEntry.h"

#include <jni.h>

#include <memory>
#include <mutex>
#include <vector>

#include "AndroidJNI.h"
#include "GameApplication.h"
#include "stage/Stage.h"
#include "stage/platform/JavaSide.h"
#include "stage/platform/JniJavaSide.h"

namespace zumiko {
namespace {

struct EntryState {
  void* vm = nullptr;
  std::unique_ptr<GameApplication> app;
  float step = 1.0f / 60;
  std::mutex bannerMutex;
  std::function<void(const char*)> banner;
};

EntryState& state() {
  // Allocated once and never deleted, so no destructor runs for it at process exit, when another
  // thread could still be in a call.
  static EntryState* s = new EntryState();
  return *s;
}

void queue(stage::TouchPhase phase, const int* ids, const float* xs, const float* ys, int count) {
  // An empty batch or a missing array queues nothing, so the loop can index all three arrays up to
  // count.
  if (count <= 0 || !ids || !xs || !ys) return;
  std::vector<stage::TouchPoint> points;
  points.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) points.push_back({ids[i], {xs[i], ys[i]}});
  stage::Director::instance().queueTouches(phase, points);
}

}  // namespace

int onLoad(void* javaVm) {
  state().vm = javaVm;
  if (javaVm) stage::setJavaSide(std::make_shared<stage::JniJavaSide>(static_cast<JavaVM*>(javaVm)));
  return kJniVersion;
}

void* javaVm() { return state().vm; }

void initRenderer(int surfaceWidth, int surfaceHeight) {
  auto& d = stage::Director::instance();
  if (!d.hasView()) {
    // The first surface of the process: its size, then the one application, whose launch binds the
    // view, fixes the design space and runs the splash.
    d.view().setFrameSize(static_cast<float>(surfaceWidth), static_cast<float>(surfaceHeight));
    // An application that already exists is kept, but it is run again, since there is still no
    // view.
    if (!state().app) state().app = std::make_unique<GameApplication>();
    state().app->run();
    return;
  }
  // A new GL context: the engine's objects and the running scene survived.
  d.renderer().reinitialise();
  stage::NotificationCenter::instance().post("event_come_to_foreground");
  d.restoreDefaults();
}

void drawFrame() { stage::Director::instance().mainLoop(state().step); }

void setFrameStep(float seconds) { state().step = seconds; }

void touchBegan(int id, float x, float y) {
  stage::Director::instance().queueTouch(stage::TouchPhase::Began, id, x, y);
}
// The one-finger forms pass the addresses of their own arguments as arrays of one; queue copies
// the values before it returns.
void touchMoved(int id, float x, float y) { touchesMoved(&id, &x, &y, 1); }
void touchEnded(int id, float x, float y) { touchesEnded(&id, &x, &y, 1); }
void touchCancelled(int id, float x, float y) { touchesCancelled(&id, &x, &y, 1); }

void touchesMoved(const int* ids, const float* xs, const float* ys, int count) {
  queue(stage::TouchPhase::Moved, ids, xs, ys, count);
}
void touchesEnded(const int* ids, const float* xs, const float* ys, int count) {
  queue(stage::TouchPhase::Ended, ids, xs, ys, count);
}
void touchesCancelled(const int* ids, const float* xs, const float* ys, int count) {
  queue(stage::TouchPhase::Cancelled, ids, xs, ys, count);
}

void keyBack() { stage::Director::instance().queueBackKey(); }

void pause() {
  if (state().app) state().app->applicationDidEnterBackground();
}

void resume() {
  if (state().app && stage::Director::instance().hasView()) state().app->applicationWillEnterForeground();
}

void bannerNotice(const char* text) {
  std::function<void(const char*)> handler;
  {
    // Only the copy is made under the lock. The handler runs after it is released, so it may call
    // setBannerHandler itself without deadlocking.
    std::lock_guard lock(state().bannerMutex);
    handler = state().banner;
  }
  if (handler) {
    handler(text);
  } else {
    AndroidJNI::ScaleMyView(text);  // the game's own banner notice
  }
}

void setBannerHandler(std::function<void(const char*)> handler) {
  std::lock_guard lock(state().bannerMutex);
  state().banner = std::move(handler);
}

bool applicationExists() { return state().app != nullptr; }

void resetForTests() {
  state().app.reset();
  state().step = 1.0f / 60;
}

}  // namespace zumiko
