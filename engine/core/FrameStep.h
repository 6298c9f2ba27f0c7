#pragma once
// Work the director steps at the start of step 2 of every frame, before the scheduler (not while
// paused), and empties between tests: the action manager. It lives in a module above the director's
// and hands itself over when it is made (Director::setActionStep).
namespace stage {

class FrameStep {
 public:
  virtual void update(float dt) = 0;
  virtual void removeEverything() = 0;

 protected:
  ~FrameStep() = default;
};

}  // namespace stage
