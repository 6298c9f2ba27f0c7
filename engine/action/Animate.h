#pragma once
// Frame animation on a sprite: shows frame floor(elapsed / delay) of an Animation, from frame 0, for
// frames x delay seconds. It sets a frame (texture, whole rectangle, size) only when the index
// changes, keeps running while the sprite is hidden, and leaves the sprite on the frame it shows
// when it ends or is stopped.
//   face->runAction(RepeatForever::create(Animate::create(blink)));
#include "stage/action/ActionInterval.h"
#include "stage/base/RefPtr.h"
#include "stage/scene/Animation.h"

namespace stage {

class Animate : public ActionInterval {
 public:
  static Animate* create(Animation* animation);
  Animation* animation() const { return animation_.get(); }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  int currentFrameIndex() const { return shown_; }

 private:
  explicit Animate(Animation* animation) : ActionInterval(animation->duration()), animation_(animation) {}
  RefPtr<Animation> animation_;
  int shown_ = -1;
};

}  // namespace stage
