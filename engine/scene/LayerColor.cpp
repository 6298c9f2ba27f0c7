/*
 * Draws a layer as one untextured quad in its colour and opacity. Initialisation runs the base
 * layer's first and then stores colour and size; draw reads both afresh, so later changes show on
 * the next draw.
 */
#include "stage/scene/LayerColor.h"

#include "stage/core/Director.h"

namespace stage {

LayerColor* LayerColor::create() { return stage::create<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) {
  Size win = Director::instance().winSize();
  return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  auto* l = new LayerColor();
  if (!l->initWithColor(color, width, height)) {
    l->release();
    return nullptr;
  }
  l->autorelease();
  return l;
}

bool LayerColor::init() {
  Size win = Director::instance().winSize();
  return initWithColor({0, 0, 0, 0}, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  if (!Layer::init()) return false;
  setColor({color.r, color.g, color.b});
  setOpacity(color.a);
  // Must follow Layer::init, which sets the size to the window's.
  setContentSize({width, height});
  return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& world) {
  const Size s = contentSize();
  const std::uint8_t a = opacity();
  // Premultiplies with rounding to nearest: 200 at opacity 128 gives (25600 + 127) / 255 = 100.
  auto pm = [a](std::uint8_t c) { return static_cast<std::uint8_t>((c * a + 127) / 255); };
  const std::uint8_t r = pm(color().r), g = pm(color().g), b = pm(color().b);
  auto corner = [&](float x, float y) {
    Vec2 p = world.apply(Vec2(x, y));
    return QuadVertex{p.x, p.y, 0, 0, r, g, b, a};
  };
  // Corners go bottom-left, bottom-right, top-left, top-right, each taken through the world
  // transform so rotation and scale apply.
  Quad q{corner(0, 0), corner(s.width, 0), corner(0, s.height), corner(s.width, s.height)};
  renderer.drawQuads(nullptr, blend_, &q, 1);
}

}  // namespace stage
