/*
 * Keeps a layer's touch and back-key registrations in step with its settings and with entering and
 * leaving the running scene. Setters store the wish and touch the dispatchers only while the layer
 * runs; onEnter registers what was wished for, and onExit undoes it. Two flags record what is
 * registered now, apart from what is enabled.
 */
#include "stage/scene/Layer.h"

#include "stage/core/Director.h"
#include "stage/core/KeypadDispatcher.h"
#include "stage/core/TouchDispatcher.h"

namespace stage {

Layer* Layer::create() { return stage::create<Layer>(); }

bool Layer::init() {
  ignoreAnchorPointForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(Director::instance().winSize());
  return true;
}

// The callers set touchRegistered_ after this returns, so an override need not do so.
void Layer::registerTouchHandler() {
  auto& d = Director::instance().touchDispatcher();
  if (touchMode_ == TouchMode::Single)
    d.addTargetedHandler(this, touchPriority_, swallows_, this);
  else
    d.addSetHandler(this, touchPriority_, this);
}

void Layer::unregisterTouchHandler() {
  if (!touchRegistered_) return;
  auto& d = Director::instance().touchDispatcher();
  // Removed under both handler types, because setTouchMode has already stored the new mode when
  // this runs and the old one is no longer known.
  d.removeHandler(static_cast<TargetedTouchHandler*>(this));
  d.removeHandler(static_cast<TouchSetHandler*>(this));
  touchRegistered_ = false;
}

// Mode, priority and swallowing are passed at registration, so a change needs a fresh one; an
// unregistered layer picks up the new values when it next registers.
void Layer::reregisterIfActive() {
  if (!touchRegistered_) return;
  unregisterTouchHandler();
  registerTouchHandler();
  touchRegistered_ = true;
}

void Layer::setTouchEnabled(bool enabled) {
  if (touchEnabled_ == enabled) return;
  touchEnabled_ = enabled;
  // Outside the running scene only the wish is stored; onEnter acts on it.
  if (!isRunning()) return;
  if (enabled) {
    registerTouchHandler();
    touchRegistered_ = true;
  } else {
    unregisterTouchHandler();
  }
}

void Layer::setTouchMode(TouchMode mode) {
  if (touchMode_ == mode) return;
  touchMode_ = mode;
  reregisterIfActive();
}

void Layer::setTouchPriority(int priority) {
  if (touchPriority_ == priority) return;
  touchPriority_ = priority;
  reregisterIfActive();
}

void Layer::setSwallowsTouches(bool swallows) {
  if (swallows_ == swallows) return;
  swallows_ = swallows;
  reregisterIfActive();
}

void Layer::setKeypadEnabled(bool enabled) {
  if (keypadEnabled_ == enabled) return;
  keypadEnabled_ = enabled;
  if (!isRunning()) return;
  auto& k = Director::instance().keypadDispatcher();
  if (enabled) {
    k.add(this, this);
    keypadRegistered_ = true;
  } else if (keypadRegistered_) {
    k.remove(this);
    keypadRegistered_ = false;
  }
}

void Layer::onEnter() {
  if (touchEnabled_ && !touchRegistered_) {
    registerTouchHandler();
    touchRegistered_ = true;
  }
  if (keypadEnabled_ && !keypadRegistered_) {
    Director::instance().keypadDispatcher().add(this, this);
    keypadRegistered_ = true;
  }
  Node::onEnter();
}

void Layer::onExit() {
  unregisterTouchHandler();
  if (keypadRegistered_) {
    Director::instance().keypadDispatcher().remove(this);
    keypadRegistered_ = false;
  }
  Node::onExit();
}

}  // namespace stage
