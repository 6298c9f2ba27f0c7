#pragma once
// Runs every action. `update(dt)` steps, in start order, each action whose node is running; finished
// actions are stopped and dropped. During a step the manager holds the node and the action, so a
// call-back may remove its own node with cleanup or stop any action safely. Actions started during
// update() get their first step next frame; stopped ones are never stepped again.
#include <cstddef>
#include <vector>

#include "action/Action.h"
#include "base/RefPtr.h"
#include "scene/Node.h"

namespace stage {

class Action;
class Node;

class ActionManager {
 public:
  void addAction(Action* action, Node* target);  // starts it now (captures start values)
  void removeAction(Action* action);
  void removeAllActionsFromTarget(Node* target);
  void removeActionByTag(int tag, Node* target);
  Action* getActionByTag(int tag, const Node* target) const;
  std::size_t numberOfRunningActionsInTarget(const Node* target) const;
  std::size_t count() const;
  void removeEverything();

  void update(float dt);

 private:
  struct Entry {
    RefPtr<Node> target;
    RefPtr<Action> action;
    bool dead = false;
  };
  void compact(bool always = false);
  std::vector<Entry> entries_;
  bool updating_ = false;
  std::size_t deadCount_ = 0;
};

}  // namespace stage
