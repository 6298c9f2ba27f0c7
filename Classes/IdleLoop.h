#pragma once
// The idle motions every activity gives its animal (bath, hair salon, dress-up): a sprite playing a row
// of pictures, and a part that swings to one angle, on to a second, then rests. Each scene keeps its own
// `tigerAnimation` / `faceTailRotation` names and hands its animal's data to these.
//
// A looping start carries a tag and replaces a running loop of the same tag, so starting twice never
// runs two loops on one sprite.
//
//   IdleLoop::play(face, IdleLoop::row(frames, "duck_normal.png", 10), IdleLoop::kFaceLoopTag);
//   IdleLoop::swing(tail, {45, -30}, IdleLoop::kTailSwingTag);
//   body->runAction(stage::Animate::create(IdleLoop::animation(pictures, 0.2f)));   // one run
#include <span>
#include <string>
#include <vector>

namespace stage {
class Animation;
class Node;
class Sprite;
}  // namespace stage

class IdleLoop {
 public:
  static constexpr float kFrameSeconds = 0.1f;
  static constexpr int kFaceLoopTag = 7001;
  static constexpr int kFaceSwingTag = 7002;
  static constexpr int kTailSwingTag = 7003;

  // Rotate-to `first` in `firstSeconds`, rotate-to `second` in `secondSeconds`, still for `restSeconds`.
  struct Swing {
    float first = 0;
    float second = 0;
    float firstSeconds = 0.5f;
    float secondSeconds = 0.2f;
    float restSeconds = 3.0f;
  };

  // A frame animation of `pictures` in order, `delay` seconds each (through the texture cache).
  static stage::Animation* animation(const std::vector<std::string>& pictures, float delay);
  // `leading` in order, then `fill` `fillCount` times.
  static std::vector<std::string> row(std::span<const char* const> leading, const char* fill, int fillCount);
  // `pictures` at 0.1 s a frame, for ever on `sprite`.
  static void play(stage::Sprite* sprite, const std::vector<std::string>& pictures, int tag);
  // The swing, repeated for ever on `part`.
  static void swing(stage::Node* part, const Swing& swing, int tag);
};
