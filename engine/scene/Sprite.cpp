/*
 * Turns a rectangle of a texture into one tinted quad. The create functions all end in
 * initWithTexture, which sets rectangle and content size together through setTextureRect. To draw,
 * makeQuad clips the rectangle to the picture, mirrors it, tints it and transforms its corners;
 * draw submits the quad only if something was left.
 */
#include "stage/scene/Sprite.h"

#include <algorithm>

#include "stage/render/TextureCache.h"

namespace stage {

Sprite::Sprite() { anchor_ = {0.5f, 0.5f}; }

Sprite* Sprite::create() { return createWithTexture(nullptr, Rect()); }

Sprite* Sprite::create(const std::string& fileName) {
  return createWithTexture(TextureCache::instance().addImage(fileName));
}

Sprite* Sprite::createWithTexture(TexturePtr texture) {
  // The size has to be read before the move below, which leaves texture empty.
  Rect r = texture ? Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())) : Rect();
  return createWithTexture(std::move(texture), r);
}

Sprite* Sprite::createWithTexture(TexturePtr texture, const Rect& rect) {
  auto* s = new Sprite();
  if (!s->initWithTexture(std::move(texture), rect)) {
    s->release();
    return nullptr;
  }
  s->autorelease();
  return s;
}

bool Sprite::initWithTexture(TexturePtr texture, const Rect& rect) {
  if (!init()) return false;
  texture_ = std::move(texture);
  setTextureRect(rect);
  return true;
}

void Sprite::setTexture(TexturePtr texture) {
  if (texture.get() == texture_.get()) return;
  // Decided before texture_ is overwritten, because it asks whether the sprite was empty until
  // now. A sprite given a rectangle in advance keeps it.
  const bool adopt = !texture_ && rect_.size == Size() && texture;
  texture_ = std::move(texture);
  blend_ = BlendFunc::premultiplied();
  if (adopt) setTextureRect(Rect(0, 0, static_cast<float>(texture_->width()), static_cast<float>(texture_->height())));
}

void Sprite::setDisplayFrame(TexturePtr texture) {
  if (texture.get() != texture_.get()) {
    texture_ = std::move(texture);
    blend_ = BlendFunc::premultiplied();
  }
  // Runs for an unchanged texture too, so a sprite showing part of a picture goes back to the
  // whole of it. A null texture leaves rectangle and size as they were.
  if (texture_)
    setTextureRect(Rect(0, 0, static_cast<float>(texture_->width()), static_cast<float>(texture_->height())));
}

void Sprite::setTextureRect(const Rect& rect) {
  rect_ = rect;
  setContentSize(rect.size);
}

bool Sprite::makeQuad(const AffineTransform& world, Quad& out) const {
  if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0) return false;
  const float tw = static_cast<float>(texture_->width()), th = static_cast<float>(texture_->height());
  // Only the part of the rectangle that lies on the picture is drawn.
  const float x0 = std::max(rect_.minX(), 0.0f), x1 = std::min(rect_.maxX(), tw);
  const float y0 = std::max(rect_.minY(), 0.0f), y1 = std::min(rect_.maxY(), th);  // picture rows, top-down
  if (x1 <= x0 || y1 <= y0) return false;
  const float h = rect_.size.height;
  // Local (content) coordinates, y up: picture row y maps to local h - (y - rect.y).
  const float lx0 = x0 - rect_.minX(), lx1 = x1 - rect_.minX();
  // With a rectangle 100 high starting at row 50 of a picture 120 high, rows 50 to 120 remain: ly0
  // = 100 - 70 = 30 and ly1 = 100, so the lowest 30 units stay empty.
  const float ly0 = h - (y1 - rect_.minY()), ly1 = h - (y0 - rect_.minY());
  float u0 = x0 / tw, u1 = x1 / tw, vTop = y0 / th, vBottom = y1 / th;
  float flx0 = lx0, flx1 = lx1, fly0 = ly0, fly1 = ly1;
  if (flipX_) {
    const float w = rect_.size.width;
    // Mirrors within the full rectangle, not the clipped part: in a width of 100, a piece at 0..70
    // moves to 30..100. Swapping u as well turns the picture itself round.
    flx0 = w - lx1;
    flx1 = w - lx0;
    std::swap(u0, u1);
  }
  if (flipY_) {
    fly0 = h - ly1;
    fly1 = h - ly0;
    std::swap(vTop, vBottom);
  }
  const std::uint8_t a = opacity();
  // Premultiplies the tint, rounding to nearest. A channel of 255 becomes exactly a, so a white
  // sprite at opacity 128 sends 128 in all four channels.
  auto pm = [a](std::uint8_t c) { return static_cast<std::uint8_t>((c * a + 127) / 255); };
  const std::uint8_t r = pm(color().r), g = pm(color().g), b = pm(color().b);
  auto corner = [&](float x, float y, float u, float v) {
    Vec2 p = world.apply(Vec2(x, y));
    return QuadVertex{p.x, p.y, u, v, r, g, b, a};
  };
  out.bl = corner(flx0, fly0, u0, vBottom);
  out.br = corner(flx1, fly0, u1, vBottom);
  out.tl = corner(flx0, fly1, u0, vTop);
  out.tr = corner(flx1, fly1, u1, vTop);
  return true;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world) {
  Quad q;
  if (makeQuad(world, q)) renderer.drawQuads(texture_.get(), blend_, &q, 1);
}

}  // namespace stage
