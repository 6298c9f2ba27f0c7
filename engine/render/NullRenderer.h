#pragma once
// A renderer that draws no pixels but keeps everything else: it counts frames, draw calls (batching
// consecutive quads of one texture and blend like the GL renderer) and re-initialisations, and keeps
// the quads of the last main frame for tests. Render targets keep no pixels.
//
//   auto r = std::make_unique<NullRenderer>();
//   NullRenderer* nr = r.get();
//   Director::instance().setRenderer(std::move(r));
//   ... drawFrame ...; nr->lastFrame().size();
#include <vector>

#include "stage/render/Renderer.h"

namespace stage {

class NullRenderer : public Renderer {
 public:
  struct DrawnQuad {
    const Texture2D* texture;  // null for colour quads
    BlendFunc blend;
    Quad quad;
  };

  void beginFrame(int surfaceWidth, int surfaceHeight, float designWidth, float designHeight) override;
  void clear(float, float, float, float) override {}
  void drawQuads(const Texture2D* texture, BlendFunc blend, const Quad* quads, std::size_t count) override;
  void endFrame() override;
  std::unique_ptr<RenderTargetData> createTarget(int width, int height) override;
  void beginTarget(RenderTargetData& target) override;
  void clearTarget(float, float, float, float) override {}
  void endTarget() override;
  std::vector<std::uint8_t> readTarget(RenderTargetData&) override { return {}; }
  std::vector<std::uint8_t> readFrame(int& width, int& height) override;
  void reinitialise() override { ++reinitialisations_; }
  bool drawsPixels() const override { return false; }

  // Keep the quads of each frame (on by default; benchmarks turn it off).
  void setRecording(bool on) { recording_ = on; }
  const std::vector<DrawnQuad>& lastFrame() const { return last_; }
  unsigned framesDrawn() const { return frames_; }
  unsigned reinitialisations() const { return reinitialisations_; }
  unsigned targetQuads() const { return targetQuads_; }

 private:
  std::vector<DrawnQuad> current_, last_;
  const Texture2D* batchTexture_ = nullptr;
  BlendFunc batchBlend_;
  bool batchOpen_ = false;
  bool inTarget_ = false;
  bool recording_ = true;
  unsigned frames_ = 0;
  unsigned reinitialisations_ = 0;
  unsigned targetQuads_ = 0;
};

}  // namespace stage
