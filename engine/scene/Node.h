#pragma once
// The base of everything in a scene: a transform (position, anchor, content size, scale, rotation),
// a z-order, a tag, a visible flag, a colour and opacity, and an ordered list of children.
//
// Geometry. The anchor is normalised (0..1) over the content size; the default is the centre for
// sprites and items and (0, 0) for bare nodes. A node with `ignoreAnchorPointForPosition` (layers,
// scenes, menus) is placed by its origin, but still scales and rotates about its anchor. Rotation is
// in degrees, positive clockwise. The bounding box is the axis-aligned box, in the parent's space, of
// (0, 0, content size) under the node-to-parent transform.
//
// Children are kept sorted by z; equal z keep the order they were added; `reorderChild` puts a child
// last among its new z. Drawing and menu hit tests walk children in that order.
//
// Lifecycle. A node is "running" between onEnter and onExit, i.e. while it is in the running scene.
// Actions and scheduled callbacks advance only while it runs (those set up earlier start at enter).
// `cleanup()` (removal with cleanup, or a scene that goes) stops its actions and schedules, and its
// children's. Frame order and ownership: see Director.h and base/Ref.h.
//
//   auto* node = Node::create();
//   node->setPosition(100, 200);
//   node->runAction(MoveTo::create(1.0f, Vec2(300, 200)));
//   node->schedule(&MyLayer::tick);            // every frame, on a member of a Node subclass
//   node->schedule("blink", [](float) {}, 4);  // every 4 s, keyed by name
//   parent->addChild(node, /*z=*/5, /*tag=*/42);
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "stage/base/AffineTransform.h"
#include "stage/base/Color.h"
#include "stage/base/Rect.h"
#include "stage/base/Ref.h"
#include "stage/base/Size.h"
#include "stage/base/Vec2.h"
#include "stage/core/ScheduleTarget.h"

namespace stage {

class Action;
class Renderer;

class Node : public Ref, public ScheduleTarget {
 public:
  static constexpr int kNoTag = -1;
  static constexpr unsigned kForever = 0xffffffffu;
  using Callback = std::function<void(float dt)>;

  static Node* create();
  Node();
  ~Node() override;
  virtual bool init() { return true; }

  // The class name the headless host and tests report (demangled dynamic type, no namespace).
  virtual std::string className() const;

  // ---- transform ----
  const Vec2& position() const { return position_; }
  virtual void setPosition(const Vec2& p) { position_ = p; }
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  float positionX() const { return position_.x; }
  float positionY() const { return position_.y; }
  const Vec2& anchorPoint() const { return anchor_; }
  void setAnchorPoint(const Vec2& a) { anchor_ = a; }
  Vec2 anchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
  const Size& contentSize() const { return size_; }
  virtual void setContentSize(const Size& s) { size_ = s; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  float scale() const { return scaleX_; }  // meaningful when both are equal
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  bool ignoresAnchorPointForPosition() const { return ignoreAnchor_; }
  void ignoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }

  AffineTransform nodeToParentTransform() const;
  AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverse(); }
  AffineTransform nodeToWorldTransform() const;  // through every ancestor
  AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  Rect boundingBox() const;

  // ---- appearance ----
  bool isVisible() const { return visible_; }
  virtual void setVisible(bool v) { visible_ = v; }
  const Color3B& color() const { return color_; }
  virtual void setColor(const Color3B& c) { color_ = c; }
  std::uint8_t opacity() const { return opacity_; }
  virtual void setOpacity(std::uint8_t o) { opacity_ = o; }

  // ---- tree ----
  int zOrder() const { return z_; }
  int tag() const { return tag_; }
  void setTag(int t) { tag_ = t; }
  Node* parent() const { return parent_; }
  const std::vector<Node*>& children() const { return children_; }
  std::size_t childrenCount() const { return children_.size(); }

  virtual void addChild(Node* child);  // z 0 (or the child's own z), keeps its tag
  virtual void addChild(Node* child, int z);
  virtual void addChild(Node* child, int z, int tag);
  Node* getChildByTag(int tag) const;  // the first in child order
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  virtual void removeAllChildren(bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  virtual void reorderChild(Node* child, int z);

  // ---- lifecycle ----
  bool isRunning() const override { return running_; }
  virtual void onEnter();  // subclasses call the base first
  virtual void onExit();   // subclasses call the base last
  virtual void cleanup();  // stops actions and schedules here and below

  // ---- actions ----
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  std::size_t numberOfRunningActions() const;

  // ---- scheduled callbacks (keyed; scheduling a key again replaces it) ----
  // interval 0 = every frame; the first call comes `delay` + `interval` after the node starts running.
  void schedule(const std::string& key, Callback fn, float interval = 0, unsigned times = kForever, float delay = 0);
  void scheduleOnce(const std::string& key, Callback fn, float delay);
  void unschedule(const std::string& key);
  void unscheduleAllCallbacks();
  bool isScheduled(const std::string& key) const;
  // `update(dt)` every frame.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float /*dt*/) {}

  // Members of Node subclasses: `schedule(&Duck_Bath::ScaleMyView)`; either `void f(float)` or `void f()`.
  template <class T>
  void schedule(void (T::*method)(float), float interval = 0, unsigned times = kForever, float delay = 0) {
    T* self = static_cast<T*>(this);
    schedule(
        memberKey(method), [self, method](float dt) { (self->*method)(dt); }, interval, times, delay);
  }
  template <class T>
  void schedule(void (T::*method)(), float interval = 0, unsigned times = kForever, float delay = 0) {
    T* self = static_cast<T*>(this);
    schedule(
        memberKey(method), [self, method](float) { (self->*method)(); }, interval, times, delay);
  }
  template <class T>
  void scheduleOnce(void (T::*method)(float), float delay) {
    T* self = static_cast<T*>(this);
    scheduleOnce(
        memberKey(method), [self, method](float dt) { (self->*method)(dt); }, delay);
  }
  template <class M>
  requires std::is_member_function_pointer_v<M>
  void unschedule(M method) { unschedule(memberKey(method)); }
  template <class M>
  requires std::is_member_function_pointer_v<M>
  bool isScheduled(M method) const { return isScheduled(memberKey(method)); }

  // ---- drawing ----
  // Draws this node and its children (z < 0 before itself, the rest after) unless hidden.
  virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
  virtual void draw(Renderer& /*renderer*/, const AffineTransform& /*nodeToWorld*/) {}

  // Arrival number among siblings (stable order for equal z).
  std::uint64_t orderOfArrival() const { return arrival_; }

 protected:
  template <class M>
  static std::string memberKey(M method) {
    std::string key = "member:";
    char bytes[sizeof(M)];
    std::memcpy(bytes, &method, sizeof(M));
    key.append(bytes, sizeof(M));
    return key;
  }
  void insertChild(Node* child, int z);

  Vec2 position_;
  Vec2 anchor_;
  Size size_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  bool ignoreAnchor_ = false;
  bool visible_ = true;
  Color3B color_;
  std::uint8_t opacity_ = 255;
  int z_ = 0;
  int tag_ = kNoTag;
  std::uint64_t arrival_ = 0;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;  // sorted by (z, arrival), each retained
  bool running_ = false;
};

}  // namespace stage
