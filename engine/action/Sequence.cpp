/*
 * Walks through the members by index, starting each one just before its first advance and stopping
 * it before the next begins. A negative result from a member means it still runs and ends the
 * call; otherwise its leftover time goes on to the next member.
 */
#include "stage/action/Sequence.h"

namespace stage {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
  return createWithArray(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::createWithArray(const std::vector<FiniteTimeAction*>& actions) {
  std::vector<RefPtr<FiniteTimeAction>> kept;
  float total = 0;
  for (FiniteTimeAction* a : actions) {
    if (!a) continue;  // a trailing nullptr of a C-style list
    kept.emplace_back(a);
    total += a->duration();
  }
  auto* s = new Sequence(std::move(kept), total);
  s->autorelease();
  return s;
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  index_ = 0;
  memberStarted_ = false;
}

double Sequence::advance(double dt) {
  elapsed_ += dt;
  double remaining = dt;
  while (index_ < actions_.size()) {
    FiniteTimeAction* member = actions_[index_].get();
    if (!memberStarted_) {
      member->startWithTarget(target_);
      memberStarted_ = true;
    }
    const double left = member->advance(remaining);
    if (left < 0) return -1;
    // By then stop() has already stopped the member and cleared memberStarted_, so the steps below
    // must not run.
    if (!target_) return stopped();  // a call-back stopped us (e.g. removed the node with cleanup)
    // Stopping comes before the next start because the next entry may be the same action object.
    member->stop();
    memberStarted_ = false;
    ++index_;
    // Two members of 0.3 s given dt = 0.5 leave 0.2 for the second.
    remaining = left;
  }
  done_ = true;
  return remaining;
}

void Sequence::update(float t) { advanceToProgress(t); }

void Sequence::stop() {
  if (memberStarted_ && index_ < actions_.size()) actions_[index_]->stop();
  memberStarted_ = false;
  ActionInterval::stop();
}

}  // namespace stage
