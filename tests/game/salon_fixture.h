#pragma once
// Runs one animal's salon through the real dispatcher and helps the tests steer its tools by the
// salon's own geometry (probe offsets, hit targets), so no test hard-codes a picture's size.
#include <string>
#include <vector>

#include "Duck_HairSalon.h"
#include "Elephant_HairSalon.h"
#include "Giraffe_HairSalon.h"
#include "HairSalon.h"
#include "Hippo_HairSalon.h"
#include "MenuPanel.h"
#include "Rhino_HairSalon.h"
#include "StageTest.h"
#include "Tiger_HairSalon.h"
#include "stage/audio/Audio.h"
#include "stage/audio/RecordingAudio.h"
#include "stage/scene/ParticleSnow.h"

template <class T>
HairSalon* makeSalon() {
  return T::create();
}

struct SalonCase {
  const char* name;
  HairSalon* (*create)();
};

inline const SalonCase kSalons[] = {
    {"Tiger", &makeSalon<Tiger_HairSalon>},     {"Elephant", &makeSalon<Elephant_HairSalon>},
    {"Duck", &makeSalon<Duck_HairSalon>},       {"Rhino", &makeSalon<Rhino_HairSalon>},
    {"Giraffe", &makeSalon<Giraffe_HairSalon>}, {"Hippo", &makeSalon<Hippo_HairSalon>},
};

inline void PrintTo(const SalonCase& salonCase, std::ostream* out) { *out << salonCase.name; }

inline std::string salonName(const ::testing::TestParamInfo<SalonCase>& info) { return info.param.name; }

class SalonTest : public StageTest {
 protected:
  static constexpr int kFinger = 0;

  HairSalon* open(const SalonCase& salonCase) {
    salon = salonCase.create();
    EXPECT_NE(salon, nullptr);
    runLayer(salon);
    expectNoMissingPicture();
    return salon;
  }
  HairSalon* open(HairSalon* (*create)()) { return open(SalonCase{"", create}); }
  const HairSalonAnimal& animal() const { return salon->animal(); }
  stage::RecordingAudio& audio() { return *stage::Audio::shared().recorder(); }

  static stage::Vec2 at(const stage::Node* node) { return node->position(); }
  static stage::Vec2 centerOf(const stage::Node* node) {
    const stage::Rect box = node->boundingBox();
    return {box.midX(), box.midY()};
  }
  void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

  // ---- tool buttons: a tap fires on the lift ----
  void pickHaircut() { tap(171, 185); }
  void pickComb() { tap(286, 73); }
  void pickNails() { tap(58, 273); }

  // ---- finger 0 down somewhere harmless, then moves ----
  void fingerDown(stage::Vec2 p = {740, 20}) {
    touchDown(kFinger, p.x, p.y);
    frames();
  }
  void fingerMove(stage::Vec2 p) {
    touchMove(kFinger, p.x, p.y);
    frames();
  }
  void fingerUp(stage::Vec2 p = {740, 20}) {
    touchUp(kFinger, p.x, p.y);
    frames();
  }

  // The finger point that puts the scissor probe's centre on `target`.
  static stage::Vec2 scissorsFor(stage::Vec2 target) { return target - stage::Vec2(90, 155); }
  // The finger point that puts the cutter probe's centre on `target`.
  static stage::Vec2 cutterFor(stage::Vec2 target) { return target - stage::Vec2(107, -8); }

  int tuftsCut() const {
    int n = 0;
    for (int cut : salon->tuftCut) n += cut;
    return n;
  }
  // Moves the probe over the first uncut tuft until `left` tufts are left (the finger stays down).
  void cutUntil(int left) {
    for (std::size_t i = 0;
         i < salon->hairTufts.size() && static_cast<int>(salon->hairTufts.size()) - tuftsCut() > left; ++i) {
      if (salon->tuftCut[i] == 0) fingerMove(scissorsFor(centerOf(salon->hairTufts[i])));
    }
  }

  // The sprite that catches the cutter for nail k (1-based).
  const stage::Sprite* nailTarget(int k) const {
    const auto index = static_cast<std::size_t>(k - 1);
    return animal().nailHitTest == NailHitTest::HitBoxes ? salon->nailHitBoxes[index] : salon->nails[index];
  }
  // With the nail view open: catches the cutter on nail k, then taps it.
  void clipNail(int k) {
    fingerDown();
    fingerMove(cutterFor(centerOf(nailTarget(k))));
    fingerUp();
    ASSERT_EQ(salon->selectedNail, k);
    tap(at(salon->nailCutter).x, at(salon->nailCutter).y);
  }

  std::vector<stage::ParticleSnow*> bursts() const {
    std::vector<stage::ParticleSnow*> found;
    for (stage::Node* child : salon->children())
      if (auto* burst = dynamic_cast<stage::ParticleSnow*>(child)) found.push_back(burst);
    return found;
  }

  HairSalon* salon = nullptr;
};

class EverySalon : public SalonTest, public ::testing::WithParamInterface<SalonCase> {};
