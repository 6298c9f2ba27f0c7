/*
 * Turns the absolute end point into the offset that JumpBy::update applies.
 */
#include "stage/action/JumpTo.h"

#include "stage/scene/Node.h"

namespace stage {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
  auto* a = new JumpTo(duration, position, height, jumps);
  a->autorelease();
  return a;
}

void JumpTo::startWithTarget(Node* target) {
  JumpBy::startWithTarget(target);
  // Taken again at each start, so a repeat that begins at the end point hops in place.
  delta_ = end_ - target->position();
}

}  // namespace stage
