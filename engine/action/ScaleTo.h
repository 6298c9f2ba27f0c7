#pragma once
// Scales a node to a value, both axes or each on its own, from its scale at start.
//   layer->runAction(ScaleTo::create(0.5f, 1.0f, 0.9f));
#include "stage/action/ActionInterval.h"

namespace stage {

class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), endX_(sx), endY_(sy) {}
  float endX_, endY_;
  float startX_ = 1, startY_ = 1;
};

}  // namespace stage
