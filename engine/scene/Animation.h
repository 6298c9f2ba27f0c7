#pragma once
// The pictures of a frame animation and the delay between them. Frames hold their textures (shared
// ownership), so dropping unused textures never frees a frame in use. Names may repeat.
//
//   auto* anim = Animation::create(0.1f);
//   for (int i = 1; i <= 3; ++i) anim->addFrameWithFileName(format("Duck_Eye%d.png", i));
//   eye->runAction(RepeatForever::create(Animate::create(anim)));
#include <string>
#include <vector>

#include "stage/base/Ref.h"
#include "stage/render/Texture2D.h"

namespace stage {

class Animation : public Ref {
 public:
  static Animation* create(float delayPerFrame = 0);
  static Animation* create(const std::vector<TexturePtr>& frames, float delayPerFrame);

  void addFrameWithFileName(const std::string& fileName);  // through the texture cache
  void addFrame(TexturePtr texture);
  const std::vector<TexturePtr>& frames() const { return frames_; }
  float delayPerFrame() const { return delay_; }
  void setDelayPerFrame(float d) { delay_ = d; }
  float duration() const { return delay_ * static_cast<float>(frames_.size()); }

 private:
  std::vector<TexturePtr> frames_;
  float delay_ = 0;
};

}  // namespace stage
