#pragma once
// Runs actions one after another. Leftover time of a step passes to the next member, so a member of
// zero length completes in the same step as the one before it, and a run of instant members all fire
// in one step. The same action may appear twice: it is restarted (start values captured again).
//
//   node->runAction(Sequence::create(DelayTime::create(1), CallFunc::create([] { ... }), nullptr));
//   node->runAction(Sequence::create({MoveTo::create(0.3f, a), MoveTo::create(0.3f, b)}));
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "stage/action/ActionInterval.h"
#include "stage/base/RefPtr.h"

namespace stage {

class Sequence : public ActionInterval {
 public:
  static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
  static Sequence* createWithArray(const std::vector<FiniteTimeAction*>& actions);
  // Variadic form; a trailing nullptr is accepted and ignored.
  template <class... A>
  requires((std::is_convertible_v<A, FiniteTimeAction*>)&&...) static Sequence* create(FiniteTimeAction* first,
                                                                                       A... rest) {
    return createWithArray(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
  }

  void startWithTarget(Node* target) override;
  double advance(double dt) override;
  void update(float t) override;  // jumps forward to time t * duration (easing of a sequence)
  void stop() override;

 private:
  explicit Sequence(std::vector<RefPtr<FiniteTimeAction>> actions, float duration)
      : ActionInterval(duration), actions_(std::move(actions)) {}
  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::size_t index_ = 0;
  bool memberStarted_ = false;
};

}  // namespace stage
