#pragma once
// The one program every quad draws with: position projected over the design space (or a target's
// pixels), the texel multiplied by the vertex colour (tint x opacity, premultiplied). Solid quads use a
// 1 x 1 white texture, so colour layers batch like sprites.
#include <GLES2/gl2.h>

#include <string>

namespace stage {

class SpriteShader {
 public:
  static constexpr GLuint kPosition = 0;
  static constexpr GLuint kTexCoord = 1;
  static constexpr GLuint kColor = 2;

  // Compiles and links; false (with the GL log in `error`) when the driver refuses.
  bool build(std::string& error);
  void destroy();                  // deletes the program (the context is still current)
  void forget() { program_ = 0; }  // after a lost context: the program is already gone

  GLuint program() const { return program_; }
  // Maps x to 2x/w - 1 and y to 2y/h - 1: origin bottom-left, one unit per design unit.
  void setProjection(float width, float height);

 private:
  GLuint program_ = 0;
  GLint projection_ = -1;
  GLint sampler_ = -1;
};

}  // namespace stage
