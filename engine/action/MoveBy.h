#pragma once
// Moves a node by an offset over the duration. Additive: it adds its own progress to
// whatever position the node has, so it composes with other moves.
//   drop->runAction(RepeatForever::create(MoveBy::create(2.0f, Vec2(0, -300))));
#include "stage/action/ActionInterval.h"
#include "stage/base/Vec2.h"

namespace stage {

class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, const Vec2& delta);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), delta_(delta) {}
  Vec2 delta_;
  Vec2 start_;
  Vec2 previous_;
};

}  // namespace stage
