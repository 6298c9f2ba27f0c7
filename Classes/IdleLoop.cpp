/*
 * Builds the looping motions that keep an animal alive on screen. Picture rows go from row()
 * through animation() into play(), while swing() turns a part by rotation alone; both loops are
 * identified by the caller's tag.
 */
#include "IdleLoop.h"

#include "stage/action/Animate.h"
#include "stage/action/DelayTime.h"
#include "stage/action/RepeatForever.h"
#include "stage/action/RotateTo.h"
#include "stage/action/Sequence.h"
#include "stage/scene/Animation.h"
#include "stage/scene/Sprite.h"

stage::Animation* IdleLoop::animation(const std::vector<std::string>& pictures, float delay) {
  auto* frames = stage::Animation::create(delay);
  for (const std::string& picture : pictures) frames->addFrameWithFileName(picture);
  return frames;
}

// Frames a, b with fill n and a count of 3 give a, b, n, n, n. The check also keeps a negative
// count from turning into a huge unsigned one.
std::vector<std::string> IdleLoop::row(std::span<const char* const> leading, const char* fill, int fillCount) {
  std::vector<std::string> pictures(leading.begin(), leading.end());
  if (fill && fillCount > 0) pictures.insert(pictures.end(), static_cast<std::size_t>(fillCount), fill);
  return pictures;
}

void IdleLoop::play(stage::Sprite* sprite, const std::vector<std::string>& pictures, int tag) {
  auto* loop = stage::RepeatForever::create(stage::Animate::create(animation(pictures, kFrameSeconds)));
  loop->setTag(tag);
  // Stopping comes before running, since the new loop already bears the same tag and could be
  // stopped itself.
  sprite->stopActionByTag(tag);
  sprite->runAction(loop);
}

void IdleLoop::swing(stage::Node* part, const Swing& swing, int tag) {
  // With the default timing one round takes 0.5 + 0.2 + 3.0 = 3.7 s. The angles are absolute, so
  // repeats do not drift.
  auto* loop = stage::RepeatForever::create(stage::Sequence::create(
      {stage::RotateTo::create(swing.firstSeconds, swing.first),
       stage::RotateTo::create(swing.secondSeconds, swing.second), stage::DelayTime::create(swing.restSeconds)}));
  loop->setTag(tag);
  part->stopActionByTag(tag);
  part->runAction(loop);
}
