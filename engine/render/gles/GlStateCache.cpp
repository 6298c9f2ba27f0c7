/*
 * Each setter skips its GL call when its known flag is set and the requested value equals the
 * stored one; otherwise it calls GL, stores the value and raises the flag. GL itself is never
 * queried. Code that changes this state directly must therefore call invalidate before the next
 * setter, or a needed call may be skipped.
 */
#include "stage/render/gles/GlStateCache.h"

namespace stage {

void GlStateCache::invalidate() {
  // Only the flags drop: the stored values stay, but cannot match until their setter has run
  // again.
  programKnown_ = textureKnown_ = blendKnown_ = framebufferKnown_ = false;
  viewportKnown_ = bufferKnown_ = clearKnown_ = blendingKnown_ = false;
}

void GlStateCache::useProgram(GLuint program) {
  if (programKnown_ && program_ == program) return;
  glUseProgram(program);
  program_ = program;
  programKnown_ = true;
}

void GlStateCache::bindTexture(GLuint texture) {
  if (textureKnown_ && texture_ == texture) return;
  glBindTexture(GL_TEXTURE_2D, texture);
  texture_ = texture;
  textureKnown_ = true;
}

void GlStateCache::forgetTexture(GLuint texture) {
  // GL may hand out a deleted name again: with 5 bound, deleted and regenerated, bindTexture(5)
  // would be skipped while GL has 0 bound.
  if (texture_ == texture) textureKnown_ = false;
}

void GlStateCache::blendFunc(GLenum src, GLenum dst) {
  if (blendKnown_ && src_ == src && dst_ == dst) return;
  glBlendFunc(src, dst);
  src_ = src;
  dst_ = dst;
  blendKnown_ = true;
}

void GlStateCache::blending(bool on) {
  if (blendingKnown_ && blending_ == on) return;
  if (on)
    glEnable(GL_BLEND);
  else
    glDisable(GL_BLEND);
  blending_ = on;
  blendingKnown_ = true;
}

void GlStateCache::bindFramebuffer(GLuint framebuffer) {
  if (framebufferKnown_ && framebuffer_ == framebuffer) return;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  framebuffer_ = framebuffer;
  framebufferKnown_ = true;
}

void GlStateCache::viewport(GLint x, GLint y, GLsizei w, GLsizei h) {
  if (viewportKnown_ && vx_ == x && vy_ == y && vw_ == w && vh_ == h) return;
  glViewport(x, y, w, h);
  vx_ = x, vy_ = y, vw_ = w, vh_ = h;
  viewportKnown_ = true;
}

void GlStateCache::bindArrayBuffer(GLuint buffer) {
  if (bufferKnown_ && buffer_ == buffer) return;
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  buffer_ = buffer;
  bufferKnown_ = true;
}

void GlStateCache::clearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
  if (clearKnown_ && cr_ == r && cg_ == g && cb_ == b && ca_ == a) return;
  glClearColor(r, g, b, a);
  cr_ = r, cg_ = g, cb_ = b, ca_ = a;
  clearKnown_ = true;
}

}  // namespace stage
