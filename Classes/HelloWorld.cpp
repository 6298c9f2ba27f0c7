#include "HelloWorld.h"

#include "demoClass.h"
#include "stage/render/TextureCache.h"

namespace {
// The picture that follows each AnimalId in the cycle.
constexpr const char* kNextPicture[] = {nullptr,          "main_elephant.png", "main_duck.png",
                                        "main_rhino.png", "main_giraffe.png",  "main_hippo.png",
                                        "main_tiger.png"};
}  // namespace

bool HelloWorld::init() {
  if (!stage::Layer::init()) return false;
  scheduleBannerHook();
  sendScreenView("HelloWorld");
  setKeypadEnabled(true);
  setBackKeyRoute(BackKeyRoute::JavaSide);
  demoClass::OrvoPromotion_ShowMoreButton();
  demoClass::OrvoPromotion_ShowHomeScreenPopup(true);
  setTouchEnabled(true);
  readWindowSize();

  backgroundSprite = addSprite("main_bg.png", 384, 512);
  footpathSprite = addFootpath();

  soundItem = makeSoundItem(SoundFamily::MainMenu);
  soundMenu = addButton(soundItem, 680, 473);
  runPulse(soundItem, 0.5f);
  showSoundState();

  playItem = makeButton("main_play_normal.png", "main_play_over.png", [this] { playAction(); });
  playMenu = addButton(playItem, 168, 194);
  runPulse(playItem, 0.5f);

  fadeDirection = 1;
  pictureIndex = AnimalTiger;
  animalSprite = addSprite("main_tiger.png", 369, 523, 10);
  animalSprite->setOpacity(255);
  schedule(&HelloWorld::animal1Schedule);
  return true;
}

void HelloWorld::playAction() { goLevel(); }

void HelloWorld::animal1Schedule() {
  const int o = animalSprite->opacity();
  if (fadeDirection == 1) {
    if (o != 0) {
      animalSprite->setOpacity(static_cast<std::uint8_t>(o - 3));
    } else {
      fadeDirection = 0;
      animalSprite->setOpacity(3);
      changeTexture();
    }
  } else if (o == 255) {
    fadeDirection = 1;
    animalSprite->setOpacity(255);
  } else {
    animalSprite->setOpacity(static_cast<std::uint8_t>(o + 3));
  }
}

void HelloWorld::changeTexture() {
  if (pictureIndex < AnimalTiger || pictureIndex > AnimalHippo) return;
  animalSprite->setTexture(stage::TextureCache::instance().addImage(kNextPicture[pictureIndex]));
  pictureIndex = pictureIndex == AnimalHippo ? AnimalTiger : pictureIndex + 1;
}

void HelloWorld::touchesEnded(const stage::TouchSet& touches) {
  storeTouchPoint(touches);
  logTouchEnd();
}
