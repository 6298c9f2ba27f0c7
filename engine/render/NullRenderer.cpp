/*
 * Does the renderer's bookkeeping without a GPU. Between beginFrame and endFrame, drawQuads counts
 * the batches and records the quads, while inTarget_ sends target drawing to separate counting
 * that leaves the open batch alone.
 */
#include "stage/render/NullRenderer.h"

namespace stage {

void NullRenderer::beginFrame(int, int, float, float) {
  current_.clear();
  batchOpen_ = false;
}

void NullRenderer::drawQuads(const Texture2D* texture, BlendFunc blend, const Quad* quads, std::size_t count) {
  if (count == 0) return;
  if (inTarget_) {
    // Immediate drawing into a target: one call per visit.
    ++drawCalls_;
    targetQuads_ += static_cast<unsigned>(count);
    return;
  }
  // A batch ends only when texture or blend changes: textures A, A, B, A under one blend make
  // three calls.
  if (!batchOpen_ || texture != batchTexture_ || !(blend == batchBlend_)) {
    ++drawCalls_;
    batchOpen_ = true;
    batchTexture_ = texture;
    batchBlend_ = blend;
  }
  if (recording_)
    for (std::size_t i = 0; i < count; ++i) current_.push_back({texture, blend, quads[i]});
}

void NullRenderer::endFrame() {
  batchOpen_ = false;
  // The swap publishes the finished frame; with recording off, lastFrame becomes empty.
  last_.swap(current_);
  current_.clear();
  ++frames_;
}

std::unique_ptr<RenderTargetData> NullRenderer::createTarget(int width, int height) {
  auto t = std::make_unique<RenderTargetData>();
  t->width = width;
  t->height = height;
  // No pixels are given, so the texture reports 0 bytes and is not opaque.
  t->texture = std::make_shared<Texture2D>(width, height, std::vector<std::uint8_t>{}, "render target");
  return t;
}

void NullRenderer::beginTarget(RenderTargetData&) { inTarget_ = true; }
void NullRenderer::endTarget() { inTarget_ = false; }

std::vector<std::uint8_t> NullRenderer::readFrame(int& width, int& height) {
  width = height = 0;
  return {};
}

}  // namespace stage
