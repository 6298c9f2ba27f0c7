#pragma once
// Remembers the GL state the renderer last set, so that a frame of many batches only calls GL when
// something changes. After a lost context everything is unknown again (invalidate).
#include <GLES2/gl2.h>

namespace stage {

class GlStateCache {
 public:
  void invalidate();

  void useProgram(GLuint program);
  void bindTexture(GLuint texture);  // unit 0, GL_TEXTURE_2D
  void blendFunc(GLenum src, GLenum dst);
  void blending(bool on);  // GL_BLEND
  void bindFramebuffer(GLuint framebuffer);
  void viewport(GLint x, GLint y, GLsizei w, GLsizei h);
  void bindArrayBuffer(GLuint buffer);
  void clearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a);

  // A texture GL deleted is no longer bound: forget it so the next bind really binds.
  void forgetTexture(GLuint texture);

 private:
  // false: the next call goes to GL whatever it asks
  bool programKnown_ = false, textureKnown_ = false, blendKnown_ = false, framebufferKnown_ = false;
  bool viewportKnown_ = false, bufferKnown_ = false, clearKnown_ = false, blendingKnown_ = false;
  bool blending_ = false;
  GLuint program_ = 0, texture_ = 0, framebuffer_ = 0, buffer_ = 0;
  GLenum src_ = 0, dst_ = 0;
  GLint vx_ = 0, vy_ = 0;
  GLsizei vw_ = 0, vh_ = 0;
  GLfloat cr_ = 0, cg_ = 0, cb_ = 0, ca_ = 0;
};

}  // namespace stage
