/*
 * Backs an offscreen target with a texture and framebuffer in the renderer's context. The
 * constructor makes only the Texture2D, without pixels; createObjects adds the GL objects and runs
 * again when the renderer is reinitialised. The destructor deletes the framebuffer alone.
 */
#include "stage/render/gles/GlesRenderTarget.h"

#include <algorithm>

#include "stage/base/Log.h"
#include "stage/render/Image.h"
#include "stage/render/gles/GlesRenderer.h"

namespace stage {

GlesRenderTarget::GlesRenderTarget(GlesRenderer& renderer, int w, int h) : renderer_(&renderer) {
  width = w;
  height = h;
  texture = std::make_shared<Texture2D>(w, h, std::vector<std::uint8_t>{}, "render target");
  texture->flippedRows = true;
}

GlesRenderTarget::~GlesRenderTarget() {
  if (renderer_ == nullptr) return;
  // Must precede the delete: it makes the renderer's context current, flushes queued quads and
  // ends this target if it is the active one.
  renderer_->forgetTarget(this);
  if (framebuffer_ != 0) {
    // Unbind first: deleting the bound framebuffer would silently fall back to the window's.
    if (renderer_->current_.framebuffer == framebuffer_) renderer_->bindSurface(renderer_->main_);
    glDeleteFramebuffers(1, &framebuffer_);
  }
}

void GlesRenderTarget::createObjects(const std::vector<std::uint8_t>* glRows) {
  GlesRenderer& r = *renderer_;
  const int w = std::max(1, width), h = std::max(1, height);
  GLuint tex = 0;
  glGenTextures(1, &tex);
  r.cache_.bindTexture(tex);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Rows of the wrong size are ignored and the target starts cleared: 2x3 needs 24 bytes.
  const bool keep = glRows != nullptr && glRows->size() == Image::rgbaBytes(w, h);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, keep ? glRows->data() : nullptr);
  texture->gpuHandle = tex;
  // With handle and generation both set, textureFor returns this texture instead of trying to
  // upload pixels.
  texture->gpuGeneration = r.generation_;
  r.uploaded_.insert(tex);

  glGenFramebuffers(1, &framebuffer_);
  r.cache_.bindFramebuffer(framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    log("render target %dx%d: framebuffer incomplete", width, height);
  if (!keep) {  // transparent when made
    r.cache_.viewport(0, 0, w, h);
    r.cache_.clearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // Goes back to the surface in use, as a target can be created mid-frame.
  r.cache_.bindFramebuffer(r.current_.framebuffer);
  r.cache_.viewport(0, 0, r.current_.width, r.current_.height);
}

}  // namespace stage
