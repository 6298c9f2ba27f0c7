#pragma once
// What one animal's bath is made of. The bath (Classes/Bath) is one design; each of the six scene classes
// (Tiger_Bath, Elephant_Bath, Duck_Bath, Rhino_Bath, Giraffe_Bath, Hippo_Bath) hands it one of these records,
// kept in that class's own file. Everything the animals share (spray points, body-drop points, tool spots,
// timings) lives in Bath itself and in BathShared.cpp.
//
// Points are design points (768 x 1024, origin bottom left); the bath multiplies them by the design scales.
//
//   const BathAnimal& duck = Duck_Bath::record();
//   duck.foamPoints.size();   // 93 foam bubbles
//   !duck.tail;               // the duck has no tail
#include <optional>
#include <span>

#include "IdleLoop.h"
#include "stage/base/Vec2.h"

// Bounds included on every side.
struct BathRect {
  float xFrom = 0;
  float xTo = 0;
  float yFrom = 0;
  float yTo = 0;
};

struct BathAnimal {
  const char* analyticsName = nullptr;                // null: this bath adds no reporter and sends no hit
  std::optional<IdleLoop::Tail> tail = std::nullopt;  // none: no tail sprite, no tail swing (0.5 s, 0.2 s, rest 3 s)

  const char* bodyPicture = nullptr;
  stage::Vec2 bodyPoint;
  const char* facePicture = nullptr;  // shown until the idle face loop first runs
  stage::Vec2 facePoint;              // the middle of the face's bottom edge

  // The idle face loop: its frames in order, then the rest frame (`fill`) repeated, 0.1 s each.
  IdleLoop::Row idle;
  bool idleAtSetup = true;  // false: the face and tail stay still until the soap or the shower restarts them

  const char* showerFace = nullptr;  // the still face while the shower runs
  // Not null: pressing the soap button shows this face and pauses the idle loops until the brush is put back.
  const char* soapFace = nullptr;

  BathRect headRect;                      // the shampoo bottle dragged in here counts as on the head
  stage::Vec2 restSpot;                   // where a bottle let go before reaching the head comes to rest
  const stage::Vec2* headSnap = nullptr;  // not null: the bottle jumps here as it enters the head

  std::span<const stage::Vec2> foamPoints;   // one foam bubble per point
  std::span<const stage::Vec2> patchPoints;  // one dryer patch per point, numbered from 1
  int bodyDropCount = 30;                    // body drops use the first points of the shared list
  bool dryerClearsBodyDrops = true;

  bool logsTouchEnd = false;          // writes the touch point at every touch end
  bool dryerHiddenOnRelease = false;  // the dryer is hidden, not only parked, when it is put away

  int animalId = 0;  // AnimalId: the row of the route table that next follows
};
