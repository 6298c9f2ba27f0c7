#pragma once
// A picture on screen. Its content size is its texture rectangle's size (one pixel = one design
// unit); its anchor defaults to the centre. Colour tints and opacity fades it:
// drawn colour = texel (premultiplied) x (r/255, g/255, b/255, opacity/255), in premultiplied form.
//
// `setTexture(t)` keeps the texture rectangle and content size (a sprite made empty adopts the
// picture's full rectangle); a different texture resets the blend to the default (ONE,
// ONE_MINUS_SRC_ALPHA), the same texture changes nothing. `setDisplayFrame(t)` (what frame
// animations use) sets the texture and its whole rectangle and size. Where the rectangle runs past
// the picture, nothing is drawn there. Flip X mirrors the picture without changing scale or box.
//
//   auto* face = Sprite::create("Duck_Face.png");   // via the texture cache; never null
//   face->setPosition(384, 600);
//   face->setFlipX(true);
//   face->setColor({255, 0, 0});
//   face->setTexture(TextureCache::instance().addImage("Duck_Face2.png"));
#include "stage/render/Renderer.h"
#include "stage/render/Texture2D.h"
#include "stage/scene/Node.h"

namespace stage {

class Sprite : public Node {
 public:
  static Sprite* create();  // no texture: draws nothing until given one
  static Sprite* create(const std::string& fileName);
  static Sprite* createWithTexture(TexturePtr texture);
  static Sprite* createWithTexture(TexturePtr texture, const Rect& rect);
  Sprite();
  bool initWithTexture(TexturePtr texture, const Rect& rect);

  const TexturePtr& texture() const { return texture_; }
  virtual void setTexture(TexturePtr texture);
  void setDisplayFrame(TexturePtr texture);
  // Rectangle in the texture, in pixels, origin at the picture's top-left. Sets the content size.
  const Rect& textureRect() const { return rect_; }
  void setTextureRect(const Rect& rect);

  bool isFlipX() const { return flipX_; }
  void setFlipX(bool f) { flipX_ = f; }
  bool isFlipY() const { return flipY_; }
  void setFlipY(bool f) { flipY_ = f; }
  const BlendFunc& blendFunc() const { return blend_; }
  void setBlendFunc(const BlendFunc& b) { blend_ = b; }
  void setBlendFunc(BlendFactor src, BlendFactor dst) { blend_ = {src, dst}; }

  // The quad this sprite draws under `nodeToWorld`; false when there is nothing to draw.
  bool makeQuad(const AffineTransform& nodeToWorld, Quad& out) const;
  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

 private:
  TexturePtr texture_;
  Rect rect_;
  bool flipX_ = false;
  bool flipY_ = false;
  BlendFunc blend_ = BlendFunc::premultiplied();
};

}  // namespace stage
