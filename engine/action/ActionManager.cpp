#include "stage/action/ActionManager.h"

#include <algorithm>

#include "stage/action/Action.h"
#include "stage/core/Director.h"
#include "stage/scene/Node.h"

namespace stage {

ActionManager& ActionManager::instance() {
  static ActionManager* manager = new ActionManager();
  return *manager;
}

ActionManager::ActionManager() {
  ActionRunner::setCurrent(this);
  Director::instance().setActionStep(this);
}

void ActionManager::addAction(Action* action, Node* target) {
  if (!action || !target) return;
  entries_.push_back({target, RefPtr<Action>(action)});
  action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
  for (auto& e : entries_) {
    if (!e.dead && e.action.get() == action) {
      e.dead = true;
      ++deadCount_;
      e.action->stop();
      break;
    }
  }
  compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  // Stopping may run code that releases the last other owner: hold them until we are done.
  std::vector<Entry> stopped;
  for (auto& e : entries_) {
    if (!e.dead && e.target == target) {
      e.dead = true;
      ++deadCount_;
      stopped.push_back(e);
    }
  }
  for (auto& e : stopped) e.action->stop();
  compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  for (auto& e : entries_) {
    if (!e.dead && e.target == target && e.action->tag() == tag) {
      e.dead = true;
      ++deadCount_;
      RefPtr<Action> keep = e.action;
      keep->stop();
      break;
    }
  }
  compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  for (auto& e : entries_)
    if (!e.dead && e.target == target && e.action->tag() == tag) return e.action.get();
  return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
  std::size_t n = 0;
  for (auto& e : entries_)
    if (!e.dead && e.target == target) ++n;
  return n;
}

std::size_t ActionManager::count() const { return entries_.size() - deadCount_; }

void ActionManager::removeEverything() {
  std::vector<Entry> all;
  all.swap(entries_);
  deadCount_ = 0;
  for (auto& e : all)
    if (!e.dead) e.action->stop();
}

void ActionManager::compact(bool always) {
  if (updating_ || deadCount_ == 0) return;
  // Stopping the actions of a whole tree stops them one node at a time: sweep once the dead are
  // half the list, not at every stop.
  if (!always && deadCount_ * 2 < entries_.size()) return;
  std::erase_if(entries_, [](const Entry& e) { return e.dead; });
  deadCount_ = 0;
}

void ActionManager::update(float dt) {
  updating_ = true;
  const std::size_t n = entries_.size();  // actions started during this update wait for next frame
  for (std::size_t i = 0; i < n; ++i) {
    if (entries_[i].dead || !entries_[i].target->isRunning()) continue;
    RefPtr<Node> target(entries_[i].target);  // kept alive through the step
    RefPtr<Action> action = entries_[i].action;
    action->step(dt);
    if (!entries_[i].dead && action->isDone()) {
      entries_[i].dead = true;
      ++deadCount_;
      action->stop();
    }
  }
  updating_ = false;
  compact(true);
}

}  // namespace stage
