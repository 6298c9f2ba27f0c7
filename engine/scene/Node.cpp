/*
 * Keeps the scene tree and derives transforms, lifecycle calls and drawing from it. A parent
 * retains its children in a list sorted by z, and adding, removing and reordering keep that list
 * in step with each child's parent pointer. Enter, exit and cleanup walk down over copies that
 * hold references, because handlers may change the list meanwhile. Actions and timed callbacks are
 * handed to ActionRunner and the Director's scheduler with this node as their target.
 */
#include "stage/scene/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "stage/base/Log.h"
#include "stage/base/RefPtr.h"
#include "stage/core/Director.h"
#include "stage/core/Scheduler.h"
#include "stage/scene/ActionRunner.h"

namespace stage {
namespace {
std::uint64_t nextArrival() {
  static std::uint64_t n = 0;
  return ++n;
}
}  // namespace

Node* Node::create() { return stage::create<Node>(); }

Node::Node() = default;

Node::~Node() {
  // Children were retained by us; a node being freed is no longer anyone's parent.
  for (Node* child : children_) {
    child->parent_ = nullptr;
    child->release();
  }
  children_.clear();
  // Neither service owns us: leave them nothing that points at a freed node.
  if (ActionRunner* actions = ActionRunner::current()) actions->forgetTarget(this);
  Director::instance().scheduler().unscheduleAll(this);
}

// Keeps what follows the last "::", so stage::Node gives "Node"; if demangling fails the raw type
// name is used. The demangled buffer comes from malloc, hence std::free as its deleter.
std::string Node::className() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

AffineTransform Node::nodeToParentTransform() const {
  const Vec2 ap = anchorPointInPoints();
  // Local point p goes to: pivot + R * S * (p - ap), pivot = position (+ ap when the anchor is
  // ignored for position: such nodes are placed by their origin but still pivot on the anchor).
  const Vec2 pivot = ignoreAnchor_ ? position_ + ap : position_;
  // The steps apply in written order. With size 100 x 50, anchor (0.5, 0.5), position (200, 100)
  // and no scale or rotation, ap is (50, 25) and the local origin lands at (150, 75). With the
  // anchor ignored the pivot becomes (250, 125), so the origin lands on (200, 100) itself.
  AffineTransform t = AffineTransform::translation(-ap.x, -ap.y)
                          .concat(AffineTransform::scaling(scaleX_, scaleY_))
                          .concat(AffineTransform::rotationClockwise(rotation_))
                          .concat(AffineTransform::translation(pivot.x, pivot.y));
  return t;
}

AffineTransform Node::nodeToWorldTransform() const {
  AffineTransform t = nodeToParentTransform();
  // Own transform first, then each parent outwards. With anchors at 0, a node at (10, 0) under a
  // root at (100, 50) scaled by 2 has its origin at (120, 50) in the world.
  for (const Node* p = parent_; p; p = p->parent_) t = t.concat(p->nodeToParentTransform());
  return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Rect Node::boundingBox() const { return nodeToParentTransform().apply(Rect(0, 0, size_.width, size_.height)); }

void Node::insertChild(Node* child, int z) {
  child->z_ = z;
  child->arrival_ = nextArrival();
  // upper_bound finds the place after all children of equal z, which keeps insertion order: adding
  // z 0 to children with z 0, 0, 5 puts it at index 2.
  auto at = std::upper_bound(children_.begin(), children_.end(), z, [](int zz, const Node* n) { return zz < n->z_; });
  children_.insert(at, child);
}

void Node::addChild(Node* child) { addChild(child, child ? child->z_ : 0, child ? child->tag_ : kNoTag); }

void Node::addChild(Node* child, int z) { addChild(child, z, child ? child->tag_ : kNoTag); }

// The other overloads end here, so null and already parented children are turned away in one
// place. Parent and list are set before onEnter, so an enter handler already sees the child in the
// tree.
void Node::addChild(Node* child, int z, int tag) {
  STAGE_ASSERT(child != nullptr, "addChild of a null node");
  if (!child) return;
  STAGE_ASSERT(child->parent_ == nullptr, "addChild of a node that already has a parent");
  if (child->parent_) return;
  child->retain();
  child->tag_ = tag;
  child->parent_ = this;
  insertChild(child, z);
  if (running_) child->onEnter();
}

Node* Node::getChildByTag(int tag) const {
  for (Node* c : children_)
    if (c->tag_ == tag) return c;
  return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
  if (std::find(children_.begin(), children_.end(), child) == children_.end()) return;
  // Exit and cleanup run game code, which may remove this child itself: keep it alive meanwhile and
  // let go of our reference only if it is still ours afterwards.
  RefPtr<Node> keep(child);
  if (running_ && child->running_) child->onExit();
  if (cleanup) child->cleanup();
  // Searched again because the handlers may have changed the list, which makes the earlier
  // iterator unusable. If the child is gone, the nested removal has already released our
  // reference.
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  children_.erase(it);
  child->parent_ = nullptr;
  child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
  std::vector<Node*> kids;
  // The list is emptied before any handler runs, so a handler that removes one of these children
  // finds nothing and each is released once. Children that handlers add go into the fresh list and
  // stay.
  kids.swap(children_);
  for (Node* c : kids) {
    if (running_) c->onExit();
    if (cleanup) c->cleanup();
    c->parent_ = nullptr;
    c->release();
  }
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

// Our reference moves with the child, so there is no retain or release, and no exit or enter. Even
// with an unchanged z the child gets a new arrival number and goes last among its equals.
void Node::reorderChild(Node* child, int z) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  children_.erase(it);
  insertChild(child, z);
}

void Node::onEnter() {
  // Set before the children enter, so a child added by a handler enters at once through addChild;
  // the running check below then keeps it from entering twice.
  running_ = true;
  // Copy: an enter handler may add or remove siblings.
  std::vector<RefPtr<Node>> kids(children_.begin(), children_.end());
  for (auto& c : kids)
    if (c->parent_ == this && !c->running_) c->onEnter();
}

// Children exit while this node still counts as running. One that an earlier handler removed fails
// the parent check and is not exited again.
void Node::onExit() {
  std::vector<RefPtr<Node>> kids(children_.begin(), children_.end());
  for (auto& c : kids)
    if (c->parent_ == this && c->running_) c->onExit();
  running_ = false;
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  // No parent check here: a child taken out while its siblings are cleaned is still cleaned
  // itself.
  std::vector<RefPtr<Node>> kids(children_.begin(), children_.end());
  for (auto& c : kids) c->cleanup();
}

Action* Node::runAction(Action* action) {
  STAGE_ASSERT(action != nullptr, "runAction of a null action");
  if (!action) return nullptr;
  ActionRunner::current()->addAction(action, this);  // the action's making made the runner
  return action;
}

void Node::stopAllActions() {
  // No runner means no action was ever made, so there is nothing to stop; the queries below answer
  // null or 0 in that case.
  if (ActionRunner* actions = ActionRunner::current()) actions->removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
  if (ActionRunner* actions = ActionRunner::current()) actions->removeAction(action);
}
void Node::stopActionByTag(int tag) {
  if (ActionRunner* actions = ActionRunner::current()) actions->removeActionByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
  const ActionRunner* actions = ActionRunner::current();
  return actions ? actions->getActionByTag(tag, this) : nullptr;
}
std::size_t Node::numberOfRunningActions() const {
  const ActionRunner* actions = ActionRunner::current();
  return actions ? actions->numberOfRunningActionsInTarget(this) : 0;
}

void Node::schedule(const std::string& key, Callback fn, float interval, unsigned times, float delay) {
  Director::instance().scheduler().schedule(this, key, std::move(fn), interval, times, delay);
}
void Node::scheduleOnce(const std::string& key, Callback fn, float delay) {
  Director::instance().scheduler().schedule(this, key, std::move(fn), 0, 1, delay);
}
void Node::unschedule(const std::string& key) { Director::instance().scheduler().unschedule(this, key); }
void Node::unscheduleAllCallbacks() { Director::instance().scheduler().unscheduleAll(this); }
bool Node::isScheduled(const std::string& key) const { return Director::instance().scheduler().isScheduled(this, key); }
// Uses the plain key "update", shared with callbacks scheduled by name: scheduling another under
// that name replaces this one, and unscheduleUpdate would remove it.
void Node::scheduleUpdate() {
  schedule("update", [this](float dt) { update(dt); });
}
void Node::unscheduleUpdate() { unschedule("update"); }

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
  if (!visible_) return;
  const AffineTransform world = nodeToParentTransform().concat(parentToWorld);
  // One index serves both loops, relying on the z order: children with z -1, 0, 3 draw as -1, this
  // node, 0, 3. A hidden node returns above, so its whole subtree is skipped.
  std::size_t i = 0;
  for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(renderer, world);
  draw(renderer, world);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, world);
}

}  // namespace stage
