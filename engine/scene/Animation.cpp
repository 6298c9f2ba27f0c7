/*
 * Builds autoreleased animations and appends textures to their frame list, given directly or
 * fetched by file name through the texture cache.
 */
#include "stage/scene/Animation.h"

#include "stage/render/TextureCache.h"

namespace stage {

Animation* Animation::create(float delayPerFrame) {
  auto* a = new Animation();
  a->delay_ = delayPerFrame;
  a->autorelease();
  return a;
}

Animation* Animation::create(const std::vector<TexturePtr>& frames, float delayPerFrame) {
  // This overload has already autoreleased the object; doing it again would over-release it.
  Animation* a = create(delayPerFrame);
  a->frames_ = frames;
  return a;
}

void Animation::addFrameWithFileName(const std::string& fileName) {
  frames_.push_back(TextureCache::instance().addImage(fileName));
}

void Animation::addFrame(TexturePtr texture) { frames_.push_back(std::move(texture)); }

}  // namespace stage
