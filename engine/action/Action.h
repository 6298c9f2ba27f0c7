#pragma once
// Something that changes a node over time. Run one with `node->runAction(a)`; the action manager
// retains the action and steps it once per frame (step 2), in start order, while its node runs. It
// holds the node only through each step: the scene owns its nodes. Stop with node->stopAction /
// stopActionByTag / stopAllActions.
//
// Timing rules every action keeps: start values are captured at start (and at each restart by a
// sequence or repeat); the first step advances by that frame's dt; zero and tiny durations apply
// their end state in one step; when two actions write one property, the later-started wins.
#include "stage/base/Ref.h"

namespace stage {

class Node;

class Action : public Ref {
 public:
  static constexpr int kNoTag = -1;

  Action();  // the first action made also makes the manager that runs actions

  virtual void startWithTarget(Node* target) { target_ = target; }
  virtual void stop() { target_ = nullptr; }
  // One frame: advance by dt.
  virtual void step(float dt) = 0;
  virtual bool isDone() const = 0;

  Node* target() const { return target_; }
  int tag() const { return tag_; }
  void setTag(int t) { tag_ = t; }

 protected:
  Node* target_ = nullptr;
  int tag_ = kNoTag;
};

}  // namespace stage
