#pragma once
// Runs every action. `update(dt)` steps, in start order, each action whose node is running; finished
// actions are stopped and dropped. During a step the manager holds the node and the action, so a
// call-back may remove its own node with cleanup or stop any action safely. Actions started during
// update() get their first step next frame; stopped ones are never stepped again.
//
// The manager owns the actions but not their nodes: a running node is held by its scene, and one that
// does not run (a scene set up and dropped before it entered, a node removed without cleanup) must not
// be kept alive by its own actions. A node that is freed takes its actions with it (`forgetTarget`).
//
// There is one manager, made by the first action: it is the nodes' action runner and the director's
// action step from then on, and is never destroyed.
#include <cstddef>
#include <vector>

#include "stage/action/Action.h"
#include "stage/base/RefPtr.h"
#include "stage/core/FrameStep.h"
#include "stage/scene/ActionRunner.h"
#include "stage/scene/Node.h"

namespace stage {

class Action;
class Node;

class ActionManager final : public ActionRunner, public FrameStep {
 public:
  static ActionManager& instance();

  void addAction(Action* action, Node* target) override;  // starts it now (captures start values)
  void removeAction(Action* action) override;
  void removeAllActionsFromTarget(Node* target) override;
  void removeActionByTag(int tag, Node* target) override;
  Action* getActionByTag(int tag, const Node* target) const override;
  std::size_t numberOfRunningActionsInTarget(const Node* target) const override;
  std::size_t count() const;
  void removeEverything() override;
  void forgetTarget(Node* target) override { removeAllActionsFromTarget(target); }

  void update(float dt) override;

 private:
  ActionManager();
  ~ActionManager() = default;
  struct Entry {
    Node* target;  // not owned; alive while the entry is, see forgetTarget
    RefPtr<Action> action;
    bool dead = false;
  };
  void compact(bool always = false);
  std::vector<Entry> entries_;
  bool updating_ = false;
  std::size_t deadCount_ = 0;
};

}  // namespace stage
