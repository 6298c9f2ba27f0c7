#pragma once
// The seam between the scene graph and the GPU. Nodes turn themselves into textured quads in world
// (design) space and hand them to the current renderer; the renderer batches consecutive quads that
// share texture and blend into one draw call.
//
// Two implementations: NullRenderer (draws nothing, keeps every other rule; logic tests) and the
// GLES2 renderer (desktop, headless EGL). The director owns the current one.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "stage/render/Texture2D.h"

namespace stage {

// Blend factors, the same pair applied to colour and alpha.
enum class BlendFactor : std::uint8_t {
  Zero,
  One,
  SrcAlpha,
  OneMinusSrcAlpha,
  DstAlpha,
  OneMinusDstAlpha,
  SrcColor,
  OneMinusSrcColor,
  DstColor,
  OneMinusDstColor
};

struct BlendFunc {
  BlendFactor src = BlendFactor::One;
  BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
  bool operator==(const BlendFunc&) const = default;
  static constexpr BlendFunc premultiplied() { return {BlendFactor::One, BlendFactor::OneMinusSrcAlpha}; }
  static constexpr BlendFunc eraser() { return {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha}; }
};

// One corner of a quad. Position in design units (world space, origin bottom-left); uv in [0,1] with
// v = 0 at the picture's top row; colour premultiplied (tint * opacity), 0..255.
struct QuadVertex {
  float x, y;
  float u, v;
  std::uint8_t r, g, b, a;
};

// Four corners: bottom-left, bottom-right, top-left, top-right.
struct Quad {
  QuadVertex bl, br, tl, tr;
};

// An offscreen RGBA8 target of w x h pixels; one design unit = one pixel.
class RenderTargetData {
 public:
  virtual ~RenderTargetData() = default;
  int width = 0;
  int height = 0;
  TexturePtr texture;  // what a sprite shows of the target
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // A frame on the main surface: viewport = surface pixels, projection = the design space.
  virtual void beginFrame(int surfaceWidth, int surfaceHeight, float designWidth, float designHeight) = 0;
  virtual void clear(float r, float g, float b, float a) = 0;
  // Queue quads; texture null means a solid colour quad (colour layers).
  virtual void drawQuads(const Texture2D* texture, BlendFunc blend, const Quad* quads, std::size_t count) = 0;
  virtual void endFrame() = 0;  // flushes the batch

  // Render targets. Between beginTarget and endTarget every drawQuads goes to the target, flushed at
  // once (immediate drawing), projected over the target's own w x h.
  virtual std::unique_ptr<RenderTargetData> createTarget(int width, int height) = 0;
  virtual void beginTarget(RenderTargetData& target) = 0;
  virtual void clearTarget(float r, float g, float b, float a) = 0;
  virtual void endTarget() = 0;
  // RGBA8 of the target, top row first (rows flipped from GL order). Empty where no pixels are kept.
  virtual std::vector<std::uint8_t> readTarget(RenderTargetData& target) = 0;
  // RGBA8 of the last finished main frame, top row first (for screenshots). Empty without GL.
  virtual std::vector<std::uint8_t> readFrame(int& width, int& height) = 0;

  // After a lost context: forget cached state, re-create shaders and buffers; textures upload again
  // on their next draw.
  virtual void reinitialise() = 0;
  virtual bool drawsPixels() const = 0;

  // Draw calls issued since the last resetStats (for benchmarks and batching tests).
  std::size_t drawCalls() const { return drawCalls_; }
  void resetStats() { drawCalls_ = 0; }

 protected:
  std::size_t drawCalls_ = 0;
};

}  // namespace stage
