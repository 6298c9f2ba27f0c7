#pragma once
// The GLES2 renderer: every quad through one `#version 100` program, textures uploaded premultiplied on
// first draw, consecutive quads of the same texture and blend drawn in one call, GL state set only when
// it changes. Frames on the main surface are batched until endFrame; between beginTarget and endTarget
// each drawQuads goes to the target's framebuffer at once, so a node visited twice inside one begin/end
// lands twice with the state it had at each visit.
//
// On a software rasteriser the cost of a frame is its fill, so the renderer fills no pixel it need not
// and blends none it need not, with the same pixels on screen: quads that leave the target as it was
// (colour and alpha 0 over a blend that keeps the destination) are dropped; opaque quads (an opaque
// texture, alpha 255, the premultiplied blend) are drawn with blending off; and on the main surface a
// quad of that kind covering the whole surface drops the clear and everything queued before it.
//
//   auto renderer = std::make_unique<stage::GlesRenderer>();   // a context is current
//   renderer->beginFrame(768, 1024, 768, 1024);
//   renderer->drawQuads(tex.get(), stage::BlendFunc::premultiplied(), quads, n);
//   renderer->endFrame();
#include <GLES2/gl2.h>

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "stage/render/Renderer.h"
#include "stage/render/gles/GlContext.h"
#include "stage/render/gles/GlStateCache.h"
#include "stage/render/gles/SpriteShader.h"

namespace stage {

class GlesRenderTarget;

class GlesRenderer : public Renderer {
 public:
  // The context (when the renderer owns it) is current; it outlives every GL object of the renderer.
  explicit GlesRenderer(std::unique_ptr<GlContext> context = nullptr);
  ~GlesRenderer() override;
  GlesRenderer(const GlesRenderer&) = delete;
  GlesRenderer& operator=(const GlesRenderer&) = delete;

  // False when the shader did not build (the reason is logged and kept in error()).
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

  void beginFrame(int surfaceWidth, int surfaceHeight, float designWidth, float designHeight) override;
  void clear(float r, float g, float b, float a) override;
  void drawQuads(const Texture2D* texture, BlendFunc blend, const Quad* quads, std::size_t count) override;
  void endFrame() override;

  std::unique_ptr<RenderTargetData> createTarget(int width, int height) override;
  void beginTarget(RenderTargetData& target) override;
  void clearTarget(float r, float g, float b, float a) override;
  void endTarget() override;
  std::vector<std::uint8_t> readTarget(RenderTargetData& target) override;
  std::vector<std::uint8_t> readFrame(int& width, int& height) override;

  void reinitialise() override;
  bool drawsPixels() const override { return ok_; }

  // Pushes the batch out now (a host about to swap buffers calls endFrame, which does this).
  void flush();

 private:
  friend class GlesRenderTarget;
  struct Surface {
    GLuint framebuffer = 0;
    int width = 0, height = 0;
    float projW = 1, projH = 1;
  };

  void makeCurrent();  // the owned context, if any, becomes the thread's current one
  void createObjects();
  void destroyObjects();
  GLuint textureFor(const Texture2D* texture);
  void bindSurface(const Surface& s);
  void forgetTarget(GlesRenderTarget* target);
  GlesRenderTarget* ownTarget(RenderTargetData& target);
  void deleteReleasedTextures();
  static void releaseTexture(std::uint32_t handle, std::uint32_t generation);

  std::unique_ptr<GlContext> context_;  // first member: destroyed last
  bool ok_ = false;
  std::string error_;
  std::uint32_t generation_ = 0;  // unique per renderer and context incarnation
  GlStateCache cache_;
  SpriteShader shader_;
  GLuint vertexBuffer_ = 0, indexBuffer_ = 0, white_ = 0;
  std::set<GLuint> uploaded_;    // texture objects made in this generation
  float projW_ = 0, projH_ = 0;  // what the program's projection holds

  Surface main_;
  Surface current_;
  GlesRenderTarget* target_ = nullptr;                        // between beginTarget and endTarget
  std::vector<std::pair<Surface, GlesRenderTarget*>> stack_;  // what endTarget goes back to
  std::vector<GlesRenderTarget*> targets_;

  // Consecutive quads drawn with one texture, blend and opacity: one draw call.
  struct Run {
    GLuint texture = 0;
    BlendFunc blend;
    bool opaque = false;
    bool nearest = false;  // every quad of it shows its texels one to one on pixels
    std::size_t firstQuad = 0, quads = 0;
  };
  std::vector<QuadVertex> batch_;  // every queued quad's corners, runs in order
  std::vector<Run> runs_;
  bool clearPending_ = false;  // the main surface's clear, issued with the first run
  float clearColor_[4] = {0, 0, 0, 0};

  static std::mutex releasedMutex_;
  static std::vector<std::pair<std::uint32_t, std::uint32_t>> released_;
};

}  // namespace stage
