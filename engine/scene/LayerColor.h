#pragma once
// A layer filled with one colour (RGB + opacity) over its content size. It does not clip children.
//
//   auto* shade = LayerColor::create(Color4B{0, 0, 0, 128});         // window-sized
//   auto* strip = LayerColor::create(Color4B{0, 0, 0, 0}, 768, 200);  // invisible, a touch area
#include "stage/render/Renderer.h"
#include "stage/scene/Layer.h"

namespace stage {

class LayerColor : public Layer {
 public:
  static LayerColor* create();
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);
  bool init() override;
  bool initWithColor(const Color4B& color, float width, float height);

  const BlendFunc& blendFunc() const { return blend_; }
  void setBlendFunc(const BlendFunc& b) { blend_ = b; }

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

 private:
  BlendFunc blend_ = BlendFunc::premultiplied();
};

}  // namespace stage
