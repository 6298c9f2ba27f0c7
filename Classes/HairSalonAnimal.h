#pragma once
// What one animal brings to the hair salon: its pictures, spots, counts and the few ways it behaves
// differently. The salon (HairSalon) is written once over this record; each animal's class holds its
// own record in its own file. Every point is in design units of the 768 x 1024 design space.
//
//   const HairSalonAnimal kDuck{.className = "Duck_HairSalon", .animalId = AnimalDuck, ...,
//                               .tufts = {{.spot = {359, 666}, .fallY = 430}, ...}, ...};
#include <optional>
#include <string>
#include <vector>

#include "IdleLoop.h"
#include "stage/base/Vec2.h"

// Which of the animal's sprites make the comb shed hair.
enum class CombTargets { Face, FaceOrBody };

// What catches the free nail cutter: the invisible hit boxes, or the nail pictures themselves.
enum class NailHitTest { HitBoxes, NailSprites };

struct SalonPicture {
  const char* picture = nullptr;
  stage::Vec2 position;
};

struct HairTuft {
  stage::Vec2 spot;
  float fallY = 0;
  // Where the cut tuft hops to when not in place; its fall keeps this x.
  std::optional<stage::Vec2> jumpTarget = std::nullopt;

  stage::Vec2 hop() const { return jumpTarget.value_or(spot); }
  stage::Vec2 landing() const { return {hop().x, fallY}; }
};

struct SalonNail {
  stage::Vec2 spot;
  stage::Vec2 snap;  // where the cutter sits while it waits for the tap
  // Where the nail's hit box stands when not on the nail itself.
  std::optional<stage::Vec2> hitBoxSpot = std::nullopt;

  stage::Vec2 hitBox() const { return hitBoxSpot.value_or(spot); }
  stage::Vec2 fallTarget() const { return {spot.x, 0}; }
};

struct HairSalonAnimal {
  const char* className = nullptr;  // also the analytics screen name
  int animalId = 0;                 // AnimalId: the row of the route table that previous and next follow

  SalonPicture face;  // anchored at its bottom centre
  SalonPicture body;
  std::optional<IdleLoop::Tail> tail = std::nullopt;  // swings 0.5 s, 0.2 s, rests 3 s

  // The idle face loop: its frames, then `fill` `fillCount` times, 0.1 s each.
  IdleLoop::Row idle;

  std::vector<HairTuft> tufts;  // in the order the scissors test them
  float tuftFallDuration = 0.3f;

  CombTargets combTargets = CombTargets::FaceOrBody;
  const char* particlePattern = nullptr;  // one %d, numbers 0 to 6

  SalonPicture zoom;                  // the paw view
  const char* nailPattern = nullptr;  // one %d, numbers 1 to nail count
  std::vector<SalonNail> nails;       // in the order the cutter tests them
  float nailFallDuration = 0.5f;
  NailHitTest nailHitTest = NailHitTest::NailSprites;

  // Every frame of the idle loop in order (the leading frames, then the fill).
  std::vector<std::string> idleLoop() const;
  // "bath_dryer_ani1_ipad.png" to "..._ani5_..." in turn, for tuft 1..N.
  static std::string tuftPicture(int tuft);
  std::string particlePicture(int number) const;
  std::string nailPicture(int nail) const;
};
