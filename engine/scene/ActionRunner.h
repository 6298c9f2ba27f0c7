#pragma once
// What a node's action calls go to: the action manager, which lives in the module above the nodes.
// The manager sets itself as the runner when it is made, and the first action made makes it, so
// before any action exists there is no runner and a node has no actions to stop or find.
#include <cstddef>

namespace stage {

class Action;
class Node;

class ActionRunner {
 public:
  static ActionRunner* current();
  static void setCurrent(ActionRunner* runner);

  virtual void addAction(Action* action, Node* target) = 0;
  virtual void removeAction(Action* action) = 0;
  virtual void removeAllActionsFromTarget(Node* target) = 0;
  virtual void removeActionByTag(int tag, Node* target) = 0;
  virtual Action* getActionByTag(int tag, const Node* target) const = 0;
  virtual std::size_t numberOfRunningActionsInTarget(const Node* target) const = 0;
  // The node is being freed: its actions stop and are dropped.
  virtual void forgetTarget(Node* target) = 0;

 protected:
  ~ActionRunner() = default;
};

}  // namespace stage
