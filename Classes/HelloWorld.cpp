/*
 * Shows the main menu and cycles one sprite through the animals. init starts a scheduled step that
 * fades the sprite out, has changeTexture swap in the next route's picture while it is invisible
 * or nearly so, and fades it in again; fadeDirection and pictureIndex carry the state between
 * steps.
 */
#include "HelloWorld.h"

#include "demoClass.h"
#include "stage/render/TextureCache.h"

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
  // front() needs a route table with at least one row.
  const AnimalRoute& first = animalRoutes().front();
  pictureIndex = first.animal;
  animalSprite = addSprite(first.pictures.mainMenu, 369, 523, 10);
  animalSprite->setOpacity(255);
  schedule(&HelloWorld::animal1Schedule);
  return true;
}

void HelloWorld::playAction() { goLevel(); }

void HelloWorld::animal1Schedule() {
  const int o = animalSprite->opacity();
  // Opacity must stay a multiple of 3 to meet 0 and 255 exactly. From 255 it takes 85 steps to
  // reach 0; the next one turns the fade and swaps the picture.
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
  // The animals in the route table's order, the last followed by the first.
  const std::span<const AnimalRoute> rows = animalRoutes();
  const AnimalRoute* shown = animalRoute(pictureIndex);
  if (!shown) return;
  // The subtraction gives a row number only because animalRoute points into this same table. On
  // the last row, the modulo leads back to row 0.
  const auto at = static_cast<std::size_t>(shown - rows.data());
  const AnimalRoute& next = rows[(at + 1) % rows.size()];
  animalSprite->setTexture(stage::TextureCache::instance().addImage(next.pictures.mainMenu));
  pictureIndex = next.animal;
}

void HelloWorld::touchesEnded(const stage::TouchSet& touches) {
  storeTouchPoint(touches);
  logTouchEnd();
}
