#include "stage/render/gles/GlesRenderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "stage/base/Log.h"
#include "stage/render/Image.h"
#include "stage/render/gles/GlesRenderTarget.h"

namespace stage {

std::mutex GlesRenderer::releasedMutex_;
std::vector<std::pair<std::uint32_t, std::uint32_t>> GlesRenderer::released_;

namespace {

constexpr std::size_t kMaxQuadsPerDraw = 65536 / 4;  // 16-bit indices

std::atomic<std::uint32_t> nextGeneration{1};
// Generations of the renderers alive now; released textures of any other generation are dropped.
std::vector<std::uint32_t> liveGenerations;  // guarded by releasedMutex_

GLenum toGl(BlendFactor f) {
  switch (f) {
    case BlendFactor::Zero:
      return GL_ZERO;
    case BlendFactor::One:
      return GL_ONE;
    case BlendFactor::SrcAlpha:
      return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSrcAlpha:
      return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DstAlpha:
      return GL_DST_ALPHA;
    case BlendFactor::OneMinusDstAlpha:
      return GL_ONE_MINUS_DST_ALPHA;
    case BlendFactor::SrcColor:
      return GL_SRC_COLOR;
    case BlendFactor::OneMinusSrcColor:
      return GL_ONE_MINUS_SRC_COLOR;
    case BlendFactor::DstColor:
      return GL_DST_COLOR;
    case BlendFactor::OneMinusDstColor:
      return GL_ONE_MINUS_DST_COLOR;
  }
  return GL_ONE;
}

// GL reads rows bottom first; every picture leaves the renderer top row first.
std::vector<std::uint8_t> readPixelsTopFirst(int w, int h) {
  std::vector<std::uint8_t> gl(Image::rgbaBytes(w, h));
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, gl.data());
  std::vector<std::uint8_t> out(gl.size());
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  for (int y = 0; y < h; ++y)
    std::memcpy(&out[static_cast<std::size_t>(y) * row], &gl[static_cast<std::size_t>(h - 1 - y) * row], row);
  return out;
}

}  // namespace

GlesRenderer::GlesRenderer(std::unique_ptr<GlContext> context) : context_(std::move(context)) {
  generation_ = nextGeneration++;
  {
    std::lock_guard lock(releasedMutex_);
    liveGenerations.push_back(generation_);
    Texture2D::gpuRelease = &GlesRenderer::releaseTexture;
  }
  createObjects();
}

GlesRenderer::~GlesRenderer() {
  if (context_) context_->makeCurrentForTeardown();
  for (GlesRenderTarget* t : targets_) {
    GLuint fb = t->framebuffer();
    if (fb != 0) glDeleteFramebuffers(1, &fb);
    t->forgetRenderer();
  }
  deleteReleasedTextures();
  destroyObjects();
  std::lock_guard lock(releasedMutex_);
  std::erase(liveGenerations, generation_);
  if (liveGenerations.empty()) Texture2D::gpuRelease = nullptr;
}

void GlesRenderer::createObjects() {
  cache_.invalidate();
  error_.clear();
  ok_ = shader_.build(error_);
  if (!ok_) {
    log("GLES2 renderer: %s", error_.c_str());
    return;
  }
  cache_.invalidate();  // the build made its program current behind the cache
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  std::vector<GLushort> indices(kMaxQuadsPerDraw * 6);
  for (std::size_t q = 0; q < kMaxQuadsPerDraw; ++q) {
    const auto v = static_cast<GLushort>(q * 4);
    // bl, br, tl  and  tl, br, tr
    const GLushort quad[6] = {v,
                              static_cast<GLushort>(v + 1),
                              static_cast<GLushort>(v + 2),
                              static_cast<GLushort>(v + 2),
                              static_cast<GLushort>(v + 1),
                              static_cast<GLushort>(v + 3)};
    std::copy(quad, quad + 6, &indices[q * 6]);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
               GL_STATIC_DRAW);

  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  cache_.bindTexture(white_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);

  glEnable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DITHER);
  glActiveTexture(GL_TEXTURE0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  projW_ = projH_ = 0;
}

void GlesRenderer::destroyObjects() {
  shader_.destroy();
  if (vertexBuffer_ != 0) glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_ != 0) glDeleteBuffers(1, &indexBuffer_);
  if (white_ != 0) glDeleteTextures(1, &white_);
  for (GLuint t : uploaded_) glDeleteTextures(1, &t);
  uploaded_.clear();
  vertexBuffer_ = indexBuffer_ = white_ = 0;
  cache_.invalidate();
}

void GlesRenderer::releaseTexture(std::uint32_t handle, std::uint32_t generation) {
  std::lock_guard lock(releasedMutex_);
  if (std::find(liveGenerations.begin(), liveGenerations.end(), generation) != liveGenerations.end())
    released_.emplace_back(handle, generation);
}

void GlesRenderer::deleteReleasedTextures() {
  std::vector<GLuint> mine;
  {
    std::lock_guard lock(releasedMutex_);
    auto keep = std::remove_if(released_.begin(), released_.end(), [&](const auto& r) {
      if (r.second == generation_) mine.push_back(r.first);
      return r.second == generation_ ||
             std::find(liveGenerations.begin(), liveGenerations.end(), r.second) == liveGenerations.end();
    });
    released_.erase(keep, released_.end());
  }
  for (GLuint t : mine) {
    glDeleteTextures(1, &t);
    cache_.forgetTexture(t);
    uploaded_.erase(t);
  }
}

GLuint GlesRenderer::textureFor(const Texture2D* texture) {
  if (texture == nullptr) return white_;
  if (texture->gpuHandle != 0 && texture->gpuGeneration == generation_) return texture->gpuHandle;
  // The renderer owns the GPU fields of every texture it draws, and the moment its pixels may go.
  auto* mutableTexture = const_cast<Texture2D*>(texture);
  if (std::string why; !mutableTexture->restorePixels(&why))
    log("texture: cannot load %s: %s", texture->name().c_str(), why.c_str());
  const auto& px = texture->pixels();
  const int w = texture->width(), h = texture->height();
  if (w <= 0 || h <= 0 || px.size() < Image::rgbaBytes(w, h)) return 0;
  GLuint handle = 0;
  glGenTextures(1, &handle);
  cache_.bindTexture(handle);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  mutableTexture->gpuHandle = handle;
  mutableTexture->gpuGeneration = generation_;
  uploaded_.insert(handle);
  // The driver has its own copy now: a picture that can be decoded again is not kept twice.
  mutableTexture->releasePixels();
  return handle;
}

void GlesRenderer::bindSurface(const Surface& s) {
  flush();
  current_ = s;
  cache_.bindFramebuffer(s.framebuffer);
  cache_.viewport(0, 0, s.width, s.height);
}

void GlesRenderer::makeCurrent() {
  if (context_) context_->makeCurrent();
}

void GlesRenderer::beginFrame(int surfaceWidth, int surfaceHeight, float designWidth, float designHeight) {
  if (!ok_) return;
  makeCurrent();
  flush();
  deleteReleasedTextures();
  if (context_) context_->ensureSurfaceSize(surfaceWidth, surfaceHeight);
  main_ = Surface{context_ ? context_->mainFramebuffer() : 0, surfaceWidth, surfaceHeight, designWidth, designHeight};
  stack_.clear();
  target_ = nullptr;
  cache_.invalidate();  // a host may have used GL between frames
  cache_.blending(true);
  clearPending_ = false;
  bindSurface(main_);
}

void GlesRenderer::clear(float r, float g, float b, float a) {
  if (!ok_) return;
  if (target_ != nullptr) {  // immediate drawing: the clear goes out now
    flush();
    cache_.clearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  // Everything queued before a clear would be cleared away.
  batch_.clear();
  runs_.clear();
  clearPending_ = true;
  clearColor_[0] = r, clearColor_[1] = g, clearColor_[2] = b, clearColor_[3] = a;
}

namespace {

bool keepsDestinationWhenClear(BlendFunc blend) {
  return blend.dst == BlendFactor::OneMinusSrcAlpha || blend.dst == BlendFactor::One;
}

// Source colour and alpha 0 everywhere: the texel times the colour is 0, whatever the source factor.
bool drawsNothing(const Quad& q, BlendFunc blend) {
  auto none = [](const QuadVertex& v) { return (v.r | v.g | v.b | v.a) == 0; };
  return keepsDestinationWhenClear(blend) && none(q.bl) && none(q.br) && none(q.tl) && none(q.tr);
}

// Alpha 255 at every corner over an opaque texture: every fragment's alpha is 1, so a blend that
// scales the destination by 1 - source alpha leaves the source alone.
bool coversOpaquely(const Quad& q, BlendFunc blend, bool opaqueTexture) {
  const bool sourceAsIs = blend.src == BlendFactor::One || blend.src == BlendFactor::SrcAlpha;
  return opaqueTexture && sourceAsIs && blend.dst == BlendFactor::OneMinusSrcAlpha && q.bl.a == 255 && q.br.a == 255 &&
         q.tl.a == 255 && q.tr.a == 255;
}

// An upright rectangle over all of [0, w] x [0, h].
bool coversWhole(const Quad& q, float w, float h) {
  const bool upright = q.bl.x == q.tl.x && q.br.x == q.tr.x && q.bl.y == q.br.y && q.tl.y == q.tr.y;
  return upright && std::min(q.bl.x, q.br.x) <= 0 && std::max(q.bl.x, q.br.x) >= w && std::min(q.bl.y, q.tl.y) <= 0 &&
         std::max(q.bl.y, q.tl.y) >= h;
}

// Upright, unscaled and on whole pixels: each fragment's centre lands on a texel's centre, where a
// linear filter returns that texel alone. Nearest sampling then gives the same pixels for a quarter of
// the texel reads, which a software rasteriser pays for in every fragment (backdrops fill the screen).
bool texelsOnPixels(const Quad& q, const Texture2D& texture, float pixelsPerUnitX, float pixelsPerUnitY) {
  const bool upright = q.bl.x == q.tl.x && q.br.x == q.tr.x && q.bl.y == q.br.y && q.tl.y == q.tr.y;
  const bool texelsUpright = q.bl.u == q.tl.u && q.br.u == q.tr.u && q.bl.v == q.br.v && q.tl.v == q.tr.v;
  if (!upright || !texelsUpright) return false;
  auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
  const float w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
  const float x0 = q.bl.x * pixelsPerUnitX, x1 = q.br.x * pixelsPerUnitX;
  const float y0 = q.bl.y * pixelsPerUnitY, y1 = q.tl.y * pixelsPerUnitY;
  return whole(x0) && whole(y0) && whole(q.bl.u * w) && whole(q.bl.v * h) &&
         std::fabs(std::fabs(x1 - x0) - std::fabs(q.br.u - q.bl.u) * w) < 1e-3f &&
         std::fabs(std::fabs(y1 - y0) - std::fabs(q.tl.v - q.bl.v) * h) < 1e-3f;
}

// A quad of texelsOnPixels cut down to the texels that hold anything: the fragments dropped would
// only have blended zero over the destination. Stickers and animals leave wide transparent margins,
// and a software rasteriser pays for each of those fragments. False when nothing is left to draw.
bool trimToContent(Quad& q, const Texture2D& texture) {
  const Texture2D::TexelBox& box = texture.contentBox();
  const int w = texture.width(), h = texture.height();
  if (box.x0 == 0 && box.y0 == 0 && box.x1 == w && box.y1 == h) return true;
  // Along one axis: texel edges t0 -> t1 run from position p0 to p1, one texel per pixel.
  auto cut = [](float& p0, float& p1, float& uv0, float& uv1, int size, int lo, int hi) {
    const int t0 = static_cast<int>(std::lround(uv0 * static_cast<float>(size)));
    const int t1 = static_cast<int>(std::lround(uv1 * static_cast<float>(size)));
    const int a = std::max(std::min(t0, t1), lo), b = std::min(std::max(t0, t1), hi);
    if (a >= b) return false;
    const float step = (p1 - p0) / static_cast<float>(t1 - t0);
    p1 = p0 + step * static_cast<float>(b - t0);
    p0 = p0 + step * static_cast<float>(a - t0);
    uv0 = static_cast<float>(a) / static_cast<float>(size);
    uv1 = static_cast<float>(b) / static_cast<float>(size);
    return true;
  };
  float x0 = q.bl.x, x1 = q.br.x, u0 = q.bl.u, u1 = q.br.u;
  float y0 = q.bl.y, y1 = q.tl.y, v0 = q.bl.v, v1 = q.tl.v;
  if (!cut(x0, x1, u0, u1, w, box.x0, box.x1) || !cut(y0, y1, v0, v1, h, box.y0, box.y1)) return false;
  q.bl.x = q.tl.x = x0, q.br.x = q.tr.x = x1, q.bl.u = q.tl.u = u0, q.br.u = q.tr.u = u1;
  q.bl.y = q.br.y = y0, q.tl.y = q.tr.y = y1, q.bl.v = q.br.v = v0, q.tl.v = q.tr.v = v1;
  return true;
}

bool sameColourAtCorners(const Quad& q) {
  auto same = [](const QuadVertex& a, const QuadVertex& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  };
  return same(q.bl, q.br) && same(q.bl, q.tl) && same(q.bl, q.tr);
}

}  // namespace

void GlesRenderer::drawQuads(const Texture2D* texture, BlendFunc blend, const Quad* quads, std::size_t count) {
  if (!ok_ || count == 0) return;
  const GLuint handle = textureFor(texture);
  if (handle == 0) return;
  const bool opaqueTexture = texture == nullptr || texture->isOpaque();  // null: the white texel
  const bool flipV = texture != nullptr && texture->flippedRows;
  const float pxX = static_cast<float>(current_.width) / current_.projW;
  const float pxY = static_cast<float>(current_.height) / current_.projH;
  for (std::size_t i = 0; i < count; ++i) {
    Quad q = quads[i];
    if (drawsNothing(q, blend)) continue;
    const bool opaque = coversOpaquely(q, blend, opaqueTexture);
    if (opaque && target_ == nullptr && coversWhole(q, current_.projW, current_.projH)) {
      batch_.clear();  // hidden under this quad
      runs_.clear();
      clearPending_ = false;
    }
    const bool nearest = texture != nullptr && texelsOnPixels(q, *texture, pxX, pxY);
    if (nearest && !opaque && keepsDestinationWhenClear(blend) && sameColourAtCorners(q) && !trimToContent(q, *texture))
      continue;
    if (runs_.empty() || runs_.back().texture != handle || runs_.back().opaque != opaque ||
        (!opaque && runs_.back().blend != blend))
      runs_.push_back({handle, blend, opaque, nearest, batch_.size() / 4, 0});
    runs_.back().nearest = runs_.back().nearest && nearest;  // a run reads nearest only when all of it may
    ++runs_.back().quads;
    const std::size_t start = batch_.size();
    batch_.resize(start + 4);
    std::memcpy(&batch_[start], &q, sizeof(Quad));
    if (flipV)
      for (std::size_t v = start; v < start + 4; ++v) batch_[v].v = 1.0f - batch_[v].v;
  }
  if (target_ != nullptr) flush();  // immediate drawing into a target
}

void GlesRenderer::flush() {
  if (!ok_) {
    batch_.clear();
    runs_.clear();
    clearPending_ = false;
    return;
  }
  if (clearPending_) {
    clearPending_ = false;
    cache_.clearColor(clearColor_[0], clearColor_[1], clearColor_[2], clearColor_[3]);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  if (runs_.empty()) {
    batch_.clear();
    return;
  }
  cache_.useProgram(shader_.program());
  if (projW_ != current_.projW || projH_ != current_.projH) {
    shader_.setProjection(current_.projW, current_.projH);
    projW_ = current_.projW;
    projH_ = current_.projH;
  }
  cache_.bindArrayBuffer(vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(QuadVertex)), batch_.data(),
               GL_STREAM_DRAW);
  glEnableVertexAttribArray(SpriteShader::kPosition);
  glEnableVertexAttribArray(SpriteShader::kTexCoord);
  glEnableVertexAttribArray(SpriteShader::kColor);
  const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
  for (const Run& run : runs_) {
    cache_.bindTexture(run.texture);
    if (run.texture != white_) {  // GL keeps a texture's filter as it was last set: no work when unchanged
      const GLint filter = run.nearest ? GL_NEAREST : GL_LINEAR;
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
    cache_.blending(!run.opaque);
    if (!run.opaque) cache_.blendFunc(toGl(run.blend.src), toGl(run.blend.dst));
    for (std::size_t first = 0; first < run.quads; first += kMaxQuadsPerDraw) {
      const std::size_t n = std::min(kMaxQuadsPerDraw, run.quads - first);
      // The indices count from the run's first corner.
      const std::size_t base = (run.firstQuad + first) * sizeof(Quad);
      glVertexAttribPointer(SpriteShader::kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(base + offsetof(QuadVertex, x)));
      glVertexAttribPointer(SpriteShader::kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(base + offsetof(QuadVertex, u)));
      glVertexAttribPointer(SpriteShader::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                            reinterpret_cast<const void*>(base + offsetof(QuadVertex, r)));
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(n * 6), GL_UNSIGNED_SHORT, nullptr);
      ++drawCalls_;
    }
  }
  batch_.clear();
  runs_.clear();
}

void GlesRenderer::endFrame() {
  flush();
  // Hands the frame to the rasteriser now, as a swap would: a host that never swaps (headless) would
  // otherwise pile frame upon frame into the driver's bins, with every texture they use kept alive.
  if (ok_) glFlush();
}

std::unique_ptr<RenderTargetData> GlesRenderer::createTarget(int width, int height) {
  makeCurrent();
  flush();
  auto target = std::make_unique<GlesRenderTarget>(*this, width, height);
  if (ok_) target->createObjects();
  targets_.push_back(target.get());
  return target;
}

void GlesRenderer::forgetTarget(GlesRenderTarget* target) {
  makeCurrent();  // the target's framebuffer is deleted next, in this renderer's context
  flush();
  std::erase(targets_, target);
  if (target_ == target) endTarget();
}

GlesRenderTarget* GlesRenderer::ownTarget(RenderTargetData& target) {
  // Only a target this renderer made (and still knows) has a framebuffer here.
  auto* t = dynamic_cast<GlesRenderTarget*>(&target);
  return t != nullptr && std::find(targets_.begin(), targets_.end(), t) != targets_.end() ? t : nullptr;
}

void GlesRenderer::beginTarget(RenderTargetData& target) {
  auto* t = ownTarget(target);
  if (!ok_ || t == nullptr) return;
  makeCurrent();
  stack_.push_back({current_, target_});
  target_ = t;
  bindSurface(
      Surface{t->framebuffer(), t->width, t->height, static_cast<float>(t->width), static_cast<float>(t->height)});
}

void GlesRenderer::clearTarget(float r, float g, float b, float a) {
  if (target_ != nullptr) clear(r, g, b, a);
}

void GlesRenderer::endTarget() {
  if (!ok_ || target_ == nullptr) return;
  flush();
  Surface back = main_;
  target_ = nullptr;
  if (!stack_.empty()) {
    back = stack_.back().first;
    target_ = stack_.back().second;
    stack_.pop_back();
  }
  bindSurface(back);
}

std::vector<std::uint8_t> GlesRenderer::readTarget(RenderTargetData& target) {
  auto* t = ownTarget(target);
  if (!ok_ || t == nullptr) return {};
  makeCurrent();
  flush();
  cache_.bindFramebuffer(t->framebuffer());
  auto pixels = readPixelsTopFirst(t->width, t->height);
  cache_.bindFramebuffer(current_.framebuffer);
  return pixels;
}

std::vector<std::uint8_t> GlesRenderer::readFrame(int& width, int& height) {
  width = main_.width;
  height = main_.height;
  if (!ok_ || width <= 0 || height <= 0) return {};
  makeCurrent();
  flush();
  cache_.bindFramebuffer(main_.framebuffer);
  auto pixels = readPixelsTopFirst(width, height);
  cache_.bindFramebuffer(current_.framebuffer);
  return pixels;
}

void GlesRenderer::reinitialise() {
  makeCurrent();
  // Names of a lost context are unknown to the new one (deleting them there is a no-op); in a context
  // that survived they are freed. Either way nothing made before this point is used again.
  batch_.clear();
  runs_.clear();
  clearPending_ = false;
  // A target whose framebuffer survived (the context was not really lost) keeps its pixels: a canvas
  // painted on before the re-initialisation still shows the painting.
  std::vector<std::vector<std::uint8_t>> kept(targets_.size());
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    GlesRenderTarget* t = targets_[i];
    GLuint fb = t->framebuffer();
    if (fb == 0) continue;
    if (glIsFramebuffer(fb) == GL_TRUE) {
      glBindFramebuffer(GL_FRAMEBUFFER, fb);
      if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        kept[i].resize(Image::rgbaBytes(std::max(1, t->width), std::max(1, t->height)));
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, std::max(1, t->width), std::max(1, t->height), GL_RGBA, GL_UNSIGNED_BYTE, kept[i].data());
      }
    }
    glDeleteFramebuffers(1, &fb);
  }
  destroyObjects();
  {
    std::lock_guard lock(releasedMutex_);
    std::erase(liveGenerations, generation_);
    generation_ = nextGeneration++;
    liveGenerations.push_back(generation_);
  }
  createObjects();
  if (ok_)
    for (std::size_t i = 0; i < targets_.size(); ++i) targets_[i]->createObjects(kept[i].empty() ? nullptr : &kept[i]);
  stack_.clear();
  target_ = nullptr;
  cache_.bindFramebuffer(main_.framebuffer);
  cache_.viewport(0, 0, main_.width, main_.height);
  current_ = main_;
}

}  // namespace stage
