/*
 * Runs execute() at most once per start, whether advance() or a direct update() gets there first.
 */
#include "stage/action/ActionInstant.h"

namespace stage {

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  // Cleared so a restarted action executes again.
  executed_ = false;
  done_ = false;
}

double ActionInstant::advance(double dt) {
  update(1);
  done_ = true;
  return dt;
}

void ActionInstant::update(float) {
  if (executed_) return;
  executed_ = true;
  execute();
}

}  // namespace stage
