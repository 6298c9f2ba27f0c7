/*
 * Builds a one-button test scene: scene() wraps a new layer in a Scene, and the button's handler
 * calls scene() again for the replacement.
 */
#include "StageTestLayer.h"

#include "Stage.h"

using namespace stage;

Scene* StageTestLayer::scene() {
  Scene* s = Scene::create();
  StageTestLayer* layer = create();
  if (!layer) return nullptr;
  s->addChild(layer);
  return s;
}

StageTestLayer* StageTestLayer::create() { return stage::create<StageTestLayer>(); }

bool StageTestLayer::init() {
  const Size win = Director::instance().winSize();
  // The layer takes the window's size as it is now; a false here ends set-up before the button
  // exists.
  if (!initWithColor({40, 110, 200, 255}, win.width, win.height)) return false;
  // A plain white square as the button (no picture needed).
  auto* face = LayerColor::create({255, 255, 255, 255}, 200, 120);
  auto* pressed = LayerColor::create({255, 220, 0, 255}, 200, 120);
  auto* button = MenuItemSprite::create(face, pressed, [](MenuItem*) {
    log("stage test tapped");
    Director::instance().replaceScene(StageTestLayer::scene());
  });
  auto* menu = Menu::create({button});
  addChild(menu, 1);
  return true;
}
