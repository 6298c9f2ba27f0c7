#pragma once
// A render target of the GLES2 renderer: a framebuffer with an RGBA8 texture attached. The texture
// object belongs to the shared Texture2D (a sprite may show it after the target is gone); the target
// owns the framebuffer.
#include <GLES2/gl2.h>

#include <cstdint>
#include <vector>

#include "stage/render/Renderer.h"

namespace stage {

class GlesRenderer;

class GlesRenderTarget : public RenderTargetData {
 public:
  GlesRenderTarget(GlesRenderer& renderer, int w, int h);
  ~GlesRenderTarget() override;

  GLuint framebuffer() const { return framebuffer_; }
  // Makes (or after a lost context makes again) the texture and framebuffer: cleared to (0,0,0,0), or
  // holding `glRows` (RGBA, bottom row first) when given.
  void createObjects(const std::vector<std::uint8_t>* glRows = nullptr);
  void forgetRenderer() { renderer_ = nullptr; }

 private:
  GlesRenderer* renderer_;
  GLuint framebuffer_ = 0;
};

}  // namespace stage
