/*
 * Keeps an offscreen target, lets nodes be drawn into it, and shows or exports its pixels.
 * Drawing, reading and display all obtain the target through target(), which makes it on demand
 * and again when the director's renderer has changed. drawing_ marks an open pass: begin sets it,
 * end resets it, and visit and clear depend on it. Saving is built on the same readback as the
 * other exports.
 */
#include "stage/scene/RenderTexture.h"

#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/render/Image.h"

namespace stage {

RenderTexture* RenderTexture::create(int width, int height) {
  auto* t = new RenderTexture();
  if (!t->initWithSize(width, height)) {
    t->release();
    return nullptr;
  }
  t->autorelease();
  return t;
}

RenderTexture::RenderTexture() { anchor_ = {0.5f, 0.5f}; }

RenderTexture::~RenderTexture() {
  // Closes an open pass while target_ is still alive; members are destroyed only after this body.
  if (drawing_) end();
}

bool RenderTexture::initWithSize(int width, int height) {
  if (!init() || width <= 0 || height <= 0) return false;
  width_ = width;
  height_ = height;
  setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
  // Makes the target at once, so create returns null when the renderer cannot supply one.
  return target() != nullptr;
}

RenderTargetData* RenderTexture::target() {
  Renderer& current = Director::instance().renderer();
  if (!target_ || owner_ != &current) {
    // A target belongs to the renderer that made it; a new renderer starts a fresh, transparent one.
    target_ = current.createTarget(width_, height_);
    owner_ = &current;
  }
  return target_.get();
}

TexturePtr RenderTexture::texture() {
  RenderTargetData* t = target();
  return t != nullptr ? t->texture : nullptr;
}

void RenderTexture::begin() {
  // Passes do not nest: a second begin changes nothing, and the first end closes the pass however
  // many begins came before it.
  if (drawing_) return;
  RenderTargetData* t = target();
  if (t == nullptr) return;
  owner_->beginTarget(*t);
  drawing_ = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
  begin();
  clear(r, g, b, a);
}

void RenderTexture::clear(float r, float g, float b, float a) {
  if (drawing_) {
    owner_->clearTarget(r, g, b, a);
    return;
  }
  begin();
  // begin leaves drawing_ false when there is no target, and then there is nothing to clear or
  // end.
  if (!drawing_) return;
  owner_->clearTarget(r, g, b, a);
  end();
}

void RenderTexture::visit(Node* node) {
  if (node == nullptr) return;
  if (!drawing_) {
    log("RenderTexture: visit outside begin/end draws nothing");
    return;
  }
  node->visit(*owner_, AffineTransform::identity());
}

void RenderTexture::end() {
  if (!drawing_) return;
  drawing_ = false;
  owner_->endTarget();
}

std::vector<std::uint8_t> RenderTexture::exportRgba() {
  RenderTargetData* t = target();
  return t != nullptr ? owner_->readTarget(*t) : std::vector<std::uint8_t>{};
}

Image RenderTexture::exportImage() { return Image(width_, height_, exportRgba()); }

bool RenderTexture::saveToFile(const std::string& path) {
  const auto rgba = exportRgba();
  // An empty or short readback stops here, before the file at path is touched.
  if (rgba.size() != Image::rgbaBytes(width_, height_)) {
    log("RenderTexture: no pixels to save to %s", path.c_str());
    return false;
  }
  std::string error;
  if (!Image::savePngRgb(path, width_, height_, rgba, &error)) {
    log("RenderTexture: cannot save %s: %s", path.c_str(), error.c_str());
    return false;
  }
  return true;
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& world) {
  RenderTargetData* t = target();
  // target() has just tied the pixels to the director's renderer; a different renderer passed in
  // does not own this texture, so nothing is drawn.
  if (t == nullptr || &renderer != owner_) return;
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  const std::uint8_t a = opacity();
  // The tint is premultiplied like the pixels, so colour fades together with alpha. Adding 127
  // rounds to nearest: c = 100 with a = 130 gives 13127 / 255 = 51, where plain division would
  // give 50.
  auto pm = [a](std::uint8_t c) { return static_cast<std::uint8_t>((c * a + 127) / 255); };
  const std::uint8_t r = pm(color().r), g = pm(color().g), b = pm(color().b);
  auto corner = [&](float x, float y, float u, float v) {
    const Vec2 p = world.apply(Vec2(x, y));
    return QuadVertex{p.x, p.y, u, v, r, g, b, a};
  };
  // uv as for any picture (v = 0 at the top row); the renderer knows target rows run the other way.
  const Quad q{corner(0, 0, 0, 1), corner(w, 0, 1, 1), corner(0, h, 0, 0), corner(w, h, 1, 0)};
  renderer.drawQuads(t->texture.get(), BlendFunc::premultiplied(), &q, 1);
}

}  // namespace stage
