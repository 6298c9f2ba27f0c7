#include "stage/core/Director.h"

#include <algorithm>
#include <mutex>

#include "stage/base/AutoreleasePool.h"
#include "stage/base/FreedMemory.h"
#include "stage/base/Log.h"
#include "stage/base/ProcessReset.h"
#include "stage/base/Ref.h"
#include "stage/core/KeypadDispatcher.h"
#include "stage/core/NotificationCenter.h"
#include "stage/core/Scheduler.h"
#include "stage/platform/FileUtils.h"
#include "stage/platform/HttpClient.h"
#include "stage/render/NullRenderer.h"
#include "stage/render/TextureCache.h"

namespace stage {
namespace {
// Input may be queued from the thread the host's natives run on; the frame loop takes it at step 1.
std::mutex& inputMutex() {
  static std::mutex m;
  return m;
}
}  // namespace

Director& Director::instance() {
  // Never destroyed: nodes freed during process exit still reach the scheduler safely.
  static Director* d = new Director();
  return *d;
}

Director::Director()
    : renderer_(std::make_unique<NullRenderer>()),
      scheduler_(std::make_unique<Scheduler>()),
      touches_(std::make_unique<TouchDispatcher>()),
      keypad_(std::make_unique<KeypadDispatcher>()) {
  HttpClient::setFrameHookAdder([this](std::function<void()> hook) { addFrameHook(std::move(hook)); });
}

Director::~Director() = default;

void Director::runWithScene(SceneRoot* scene) {
  if (!scene) {
    log("Director: runWithScene with no scene");
    return;
  }
  if (running_) {
    replaceScene(scene);
    return;
  }
  running_.reset(scene);
  scene->onEnter();
}

void Director::replaceScene(SceneRoot* scene) {
  if (!scene) {
    log("Director: replaceScene with no scene; keeping the running one");
    return;
  }
  // The last request of the frame wins; a dropped one is released without entering. Its set-up may
  // have started actions and schedules that hold its own nodes: stop them, or the tree outlives it.
  RefPtr<SceneRoot> dropped = std::move(pending_);
  pending_.reset(scene);
  if (dropped && dropped != pending_ && dropped != running_ && !dropped->isRunning()) dropped->cleanup();
}

void Director::applyPendingScene() {
  if (!pending_) return;
  RefPtr<SceneRoot> next = std::move(pending_);
  pending_.reset();
  RefPtr<SceneRoot> old = std::move(running_);
  running_.reset();
  if (old) {
    old->onExit();
    old->cleanup();
  }
  running_ = next;
  old.reset();  // frees the old tree unless something else holds it
  running_->onEnter();
  sceneChanged_ = true;
}

void Director::pause() { paused_ = true; }
void Director::resume() { paused_ = false; }
void Director::startAnimation() { animating_ = true; }
void Director::stopAnimation() { animating_ = false; }
void Director::setAnimationInterval(double seconds) { interval_ = seconds; }

void Director::mainLoop(float dt) {
  if (animating_) drawFrame(dt);
}

void Director::queueTouch(TouchPhase phase, int id, float x, float y) { queueTouches(phase, {{id, {x, y}}}); }

void Director::queueTouches(TouchPhase phase, const std::vector<TouchPoint>& surfacePoints) {
  std::vector<TouchPoint> design;
  design.reserve(surfacePoints.size());
  for (const TouchPoint& p : surfacePoints) design.push_back({p.id, view_.surfaceToDesign(p.location)});
  queueDesignTouches(phase, design);
}

void Director::queueDesignTouches(TouchPhase phase, const std::vector<TouchPoint>& designPoints) {
  std::lock_guard lock(inputMutex());
  input_.push_back({false, phase, designPoints});
}

void Director::queueBackKey() {
  std::lock_guard lock(inputMutex());
  input_.push_back({true, TouchPhase::Began, {}});
}

void Director::dispatchInput() {
  std::vector<InputEvent> events;
  {
    std::lock_guard lock(inputMutex());
    events.swap(input_);
  }
  // Touch phases in arrival order, then the back keys.
  for (const InputEvent& e : events)
    if (!e.backKey) touches_->dispatch(e.phase, e.points);
  for (const InputEvent& e : events)
    if (e.backKey) keypad_->dispatchBack();
}

int Director::addFrameHook(std::function<void()> hook) {
  hooks_.push_back(std::make_shared<Hook>(Hook{nextHookId_, std::move(hook)}));
  return nextHookId_++;
}

void Director::removeFrameHook(int id) {
  for (auto& h : hooks_)
    if (h->id == id) h->removed = true;  // a frame running the hooks skips it from now on
  std::erase_if(hooks_, [](auto& h) { return h->removed; });
}

void Director::setRenderer(std::unique_ptr<Renderer> renderer) {
  renderer_ = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

void Director::drawScene() {
  const Size frame = view_.frameSize();
  const Size design = winSize();
  renderer_->beginFrame(static_cast<int>(frame.width), static_cast<int>(frame.height), design.width, design.height);
  renderer_->clear(0, 0, 0, 1);
  if (running_) running_->visit(*renderer_, AffineTransform::identity());
  renderer_->endFrame();
}

void Director::drawFrame(float dt) {
  ++frames_;
  dispatchInput();
  if (!paused_) {
    if (actions_) actions_->update(dt);
    scheduler_->update(dt);
  }
  TextureCache::instance().trim();  // the pictures let go since the last frame
  if (sceneChanged_) {
    // The old scene, its pictures and what the driver kept for them went in the last frame.
    sceneChanged_ = false;
    giveFreedMemoryBack();
  }
  const auto hooks = hooks_;  // a hook may add hooks (they run from the next frame) or remove them
  for (auto& h : hooks)
    if (!h->removed) h->fn();
  applyPendingScene();
  drawScene();
  AutoreleasePool::instance().drain();
}

void Director::resetForTests() {
  Director& d = instance();
  {
    std::lock_guard lock(inputMutex());
    d.input_.clear();
  }
  RefPtr<SceneRoot> old = std::move(d.running_);
  d.running_.reset();
  if (RefPtr<SceneRoot> pending = std::move(d.pending_); pending && pending != old) pending->cleanup();
  d.pending_.reset();
  if (old) {
    old->onExit();
    old->cleanup();
  }
  old.reset();
  if (d.actions_) d.actions_->removeEverything();
  d.scheduler_->unscheduleEverything();
  d.touches_->removeAllHandlers();
  d.touches_->forgetAllTouches();
  d.keypad_->removeAll();
  for (auto& h : d.hooks_) h->removed = true;
  d.hooks_.clear();
  AutoreleasePool::instance().drain();
  d.paused_ = false;
  d.animating_ = true;
  d.interval_ = 1.0 / 60;
  d.stats_ = false;
  d.frames_ = 0;
  d.sceneChanged_ = false;
  d.view_ = GLView();
  d.viewBound_ = false;
  d.defaultsRestored_ = 0;
  d.renderer_ = std::make_unique<NullRenderer>();
  NotificationCenter::instance().removeEverything();
  TextureCache::instance().removeAllTextures();
  TextureCache::instance().resetPlaceholderCount();
  TextureCache::instance().forgetScenes();
  FileUtils::instance().reset();
  ProcessReset::runAll();
  AutoreleasePool::instance().drain();
}

}  // namespace stage
