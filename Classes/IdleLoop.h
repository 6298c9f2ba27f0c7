#pragma once
// The idle motions every activity gives its animal (bath, hair salon, dress-up): a sprite playing a row
// of pictures, and a part that swings to one angle, on to a second, then rests. Each scene keeps its own
// `tigerAnimation` / `faceTailRotation` names and hands its animal's data to these. The animal records
// of all three activities describe their rows with `Row` and their tails with `Tail`.
//
// A looping start carries a tag and replaces a running loop of the same tag, so starting twice never
// runs two loops on one sprite.
//
//   IdleLoop::play(face, IdleLoop::row(frames, "duck_normal.png", 10), IdleLoop::kFaceLoopTag);
//   IdleLoop::play(face, animal.idle.pictures(), IdleLoop::kFaceLoopTag);   // a record's row
//   IdleLoop::swing(tail, {45, -30}, IdleLoop::kTailSwingTag);
//   IdleLoop::swing(tail, animal.tail->swing(), IdleLoop::kTailSwingTag);   // a record's tail
//   body->runAction(stage::Animate::create(IdleLoop::animation(pictures, 0.2f)));   // one run
#include <span>
#include <string>
#include <vector>

#include "stage/base/Vec2.h"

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

  // A row of pictures: `frames` in order, then `fill` `fillCount` times.
  struct Row {
    std::span<const char* const> frames;
    const char* fill = nullptr;
    int fillCount = 0;
    std::vector<std::string> pictures() const { return row(frames, fill, fillCount); }
  };

  // An animal's tail: its picture where it stands, the pivot it swings about and the two angles of its
  // swing. The activity picks the swing's timing.
  struct Tail {
    const char* picture = nullptr;
    stage::Vec2 position;   // design point
    stage::Vec2 anchor;     // its pivot, as fractions of the picture from its bottom-left corner
    float firstAngle = 0;   // the swing turns to this angle...
    float secondAngle = 0;  // ...then to this one, then rests
    Swing swing(float firstSeconds = 0.5f, float secondSeconds = 0.2f) const {
      return {firstAngle, secondAngle, firstSeconds, secondSeconds};
    }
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
