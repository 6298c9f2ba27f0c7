#pragma once
// A layer is a window-sized node, placed by its origin (anchor ignored for position, still the pivot
// of scale and rotation), that can take touches and the back key.
//
// Touches: `setTouchEnabled(true)` registers the layer with the touch dispatcher while it is in the
// running scene (at once if it already is). In TouchMode::Set (default) it gets touchesBegan/...
// with sets; in TouchMode::Single it is a targeted handler (touchBegan returns whether it claims)
// with `touchPriority()` and `swallowsTouches()`. Subclasses may override `registerTouchHandler` to
// register otherwise. Back key: `setKeypadEnabled(true)`, then `backKeyPressed()` is called.
//
//   class Duck_Bath : public stage::Layer {
//     bool init() override { if (!Layer::init()) return false; setTouchEnabled(true); return true; }
//     void touchesBegan(const TouchSet& t) override { Vec2 p = t.front()->location(); ... }
//     void backKeyPressed() override { Director::instance().replaceScene(HelloWorld::scene()); }
//   };
#include "stage/core/TouchHandler.h"
#include "stage/scene/Node.h"

namespace stage {

enum class TouchMode { Set, Single };

class Layer : public Node, public TargetedTouchHandler, public TouchSetHandler, public BackKeyHandler {
 public:
  static Layer* create();
  bool init() override;  // content size = window size

  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  void setTouchMode(TouchMode mode);
  TouchMode touchMode() const { return touchMode_; }
  void setTouchPriority(int priority);
  int touchPriority() const { return touchPriority_; }
  void setSwallowsTouches(bool swallows);
  bool swallowsTouches() const { return swallows_; }
  void setKeypadEnabled(bool enabled);
  bool isKeypadEnabled() const { return keypadEnabled_; }

  // Targeted (TouchMode::Single). The default claims nothing.
  bool touchBegan(Touch* /*touch*/) override { return false; }
  // Back key; the default does nothing.
  void backKeyPressed() override {}

  void onEnter() override;
  void onExit() override;

 protected:
  // Registers per mode, priority and swallow flag; called at enter and when touches get enabled.
  virtual void registerTouchHandler();
  void unregisterTouchHandler();
  void reregisterIfActive();

 private:
  bool touchEnabled_ = false;
  TouchMode touchMode_ = TouchMode::Set;
  int touchPriority_ = 0;
  bool swallows_ = false;
  bool keypadEnabled_ = false;
  bool touchRegistered_ = false;
  bool keypadRegistered_ = false;
};

}  // namespace stage
