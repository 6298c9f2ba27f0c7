#pragma once
// What the paint tests share: opening the paint scene through its factory, finding its items where
// they are drawn, and telling whether a touch stamped the brush (the brush moves to every stamp).
#include <memory>
#include <ostream>
#include <string>

#include "Design.h"
#include "Navigation.h"
#include "OrvoScrollview.h"
#include "StageTest.h"
#include "stage/Stage.h"
#include "stage/audio/Audio.h"
#include "stage/audio/RecordingAudio.h"
#include "stage/platform/HostJavaSide.h"

namespace stage {
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
}  // namespace stage
inline void PrintTo(const PaintColour& c, std::ostream* os) { *os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

class PaintTest : public StageTest {
 protected:
  // Far from anything a test touches: a stamp moves the brush away from here.
  static constexpr stage::Vec2 kNoStamp{-5000, -5000};

  void SetUp() override {
    StageTest::SetUp();
    java = std::make_shared<stage::HostJavaSide>();
    stage::setJavaSide(java);
    getposX = 0;
    getposY = 0;
  }

  // Opens a new paint scene as the running scene, through the dress-up's factory; none of its
  // pictures may be missing.
  Design* open() {
    stage::Scene* scene = route(Destination::Design)();
    auto& director = stage::Director::instance();
    if (director.runningScene()) {
      director.replaceScene(scene);
      frames(1);
    } else {
      director.runWithScene(scene);
      frames(1);
    }
    expectNoMissingPicture();
    return design();
  }

  static Design* design() { return runningLayerAs<Design>(); }
  using StageTest::pictureOf;
  static std::string pictureOf(const stage::MenuItem* item) {
    auto* s = dynamic_cast<const stage::MenuItemSprite*>(item);
    return s ? pictureOf(dynamic_cast<const stage::Sprite*>(s->normalImage())) : "";
  }

  // Where an item is drawn, in window coordinates.
  static stage::Vec2 centreOf(const stage::Node* node) {
    const stage::Size s = node->contentSize();
    return node->convertToWorldSpace({s.width / 2, s.height / 2});
  }
  void tapOn(const stage::Node* node) {
    const stage::Vec2 at = centreOf(node);
    tap(at.x, at.y);
  }
  static stage::MenuItem* itemOf(OrvoScroll* strip, int index) {
    return dynamic_cast<stage::MenuItem*>(strip->menu->children().at(static_cast<std::size_t>(index - 1)));
  }
  stage::MenuItem* tab(int t) const {
    return dynamic_cast<stage::MenuItem*>(design()->tabBar->children().at(static_cast<std::size_t>(t - 1)));
  }

  // The brush parked where no stamp goes; `stamped()` then tells whether anything was painted since.
  void watchStamps() { design()->brush->setPosition(kNoStamp); }
  bool stamped() const { return !(design()->brush->position() == kNoStamp); }

  static stage::RecordingAudio& audio() { return *stage::Audio::shared().recorder(); }
  static std::size_t tapSounds() {
    std::size_t n = 0;
    for (const auto& c : audio().callsOf(stage::AudioOp::PlayEffect))
      if (c.file == "Button.m4a" && !c.loop) ++n;
    return n;
  }

  std::shared_ptr<stage::HostJavaSide> java;
};
