#pragma once
// What the dress-up tests share: opening an animal's dress-up through the factory table, reading the
// scene back (pictures, positions, visible stars), and reaching panel items with real touches.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Dressup.h"
#include "Navigation.h"
#include "SlidingLayer.h"
#include "StageTest.h"
#include "stage/Stage.h"
#include "stage/audio/Audio.h"
#include "stage/audio/RecordingAudio.h"
#include "stage/platform/HostJavaSide.h"

namespace stage {
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Size& s, std::ostream* os) { *os << s.width << " x " << s.height; }
}  // namespace stage

// The six animals as the tests name them.
struct DressupAnimal {
  const char* name;
  int id;
};
inline const DressupAnimal kDressupAnimals[] = {{"tiger", 1}, {"elephant", 2}, {"duck", 3},
                                                {"rhino", 4}, {"giraffe", 5},  {"hippo", 6}};

class DressupTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    java = std::make_shared<stage::HostJavaSide>();
    stage::setJavaSide(java);
  }

  // Opens the dress-up of `animal` as the running scene (its set-up counted as the first frame's); every
  // picture of its set-up must be there.
  Dressup* open(int animal) {
    stage::TextureCache::instance().resetPlaceholderCount();
    stage::Scene* scene = route(animal, Activity::Dressup)();
    auto& director = stage::Director::instance();
    if (director.runningScene()) {
      director.replaceScene(scene);
      frames(1);
    } else {
      director.runWithScene(scene);
    }
    expectNoMissingPicture();
    return dressup();
  }

  // The running scene's layer when it is a dress-up, else null.
  static Dressup* dressup() { return runningLayerAs<Dressup>(); }
  static std::vector<stage::Vec2> visibleStars(const Dressup* scene) {
    std::vector<stage::Vec2> points;
    for (const stage::Sprite* star : scene->itemStars)
      if (star->isVisible()) points.push_back(star->position());
    return points;
  }
  static const Dressup::Category& categoryOf(const Dressup* scene, DressupCategory kind) {
    const Dressup::Category* c = scene->category(kind);
    EXPECT_NE(c, nullptr);
    return *c;
  }

  // Taps a category button and lets its panel slide in and come to rest.
  void chooseCategory(DressupCategory kind) {
    const int row = [&] {
      const auto& cats = dressup()->categories();
      for (std::size_t i = 0; i < cats.size(); ++i)
        if (cats[i].data->category == kind) return static_cast<int>(i);
      return 0;
    }();
    tap(kDressupButtonX, kDressupButtonY[row]);
    frames(90);
  }

  static stage::Vec2 itemCentre(const stage::MenuItem* item) {
    const stage::Size s = item->contentSize();
    return item->convertToWorldSpace({s.width / 2, s.height / 2});
  }

  // Drags the showing panel (finger held still for a frame before it lifts, so it does not glide)
  // until item `index` lies near the middle of the screen, then lets it rest.
  void bringIntoView(const Dressup::Category& c, int index) {
    for (int tries = 0; tries < 12; ++tries) {
      const stage::Vec2 at = itemCentre(c.items[static_cast<std::size_t>(index)]);
      if (at.x > 80 && at.x < 688) break;
      const float dx = std::max(-500.0f, std::min(500.0f, 384 - at.x));
      const float startX = dx < 0 ? 650 : 118;
      touchDown(0, startX, 60);
      frames(1);
      for (int i = 1; i <= 25; ++i) {
        touchMove(0, startX + dx * static_cast<float>(i) / 25, 60);
        frames(1);
      }
      frames(1);
      touchUp(0, startX + dx, 60);
      frames(90);
    }
  }

  // A clean tap on item `index` of a category: its panel brought in and scrolled to the item first.
  void tapItem(DressupCategory kind, int index) {
    chooseCategory(kind);
    const Dressup::Category& c = categoryOf(dressup(), kind);
    bringIntoView(c, index);
    const stage::Vec2 at = itemCentre(c.items[static_cast<std::size_t>(index)]);
    tap(at.x, at.y);
  }

  static stage::RecordingAudio& audio() { return *stage::Audio::shared().recorder(); }

  std::shared_ptr<stage::HostJavaSide> java;
};
