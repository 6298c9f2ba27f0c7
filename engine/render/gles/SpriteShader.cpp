/*
 * Turns the two GLSL sources below into a linked GL program and feeds its projection uniform. Both
 * stages are compiled, attribute slots fixed and the program linked before any member is written,
 * so a failed build leaves the object as it was. A successful build must come before
 * setProjection, which writes through the uniform location found here.
 */
#include "stage/render/gles/SpriteShader.h"

#include <vector>

namespace stage {
namespace {

const char* kVertexSource = R"(#version 100
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_projection;
varying vec2 v_texCoord;
varying lowp vec4 v_color;
void main() {
  gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
  v_texCoord = a_texCoord;
  v_color = a_color;
}
)";

const char* kFragmentSource = R"(#version 100
precision mediump float;
varying vec2 v_texCoord;
varying lowp vec4 v_color;
uniform sampler2D u_texture;
void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// Returns the shader object, or 0 with the stage and GL log in error; a failed object is already
// deleted.
GLuint compile(GLenum kind, const char* source, std::string& error) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed byte, so the log is a terminated string even when the reported length is
  // 0.
  std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
  error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
  glDeleteShader(shader);
  return 0;
}

}  // namespace

bool SpriteShader::build(std::string& error) {
  GLuint vs = compile(GL_VERTEX_SHADER, kVertexSource, error);
  if (vs == 0) return false;
  GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentSource, error);
  if (fs == 0) {
    glDeleteShader(vs);
    return false;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  // Slot bindings take effect at link time, so they must precede glLinkProgram.
  glBindAttribLocation(program, kPosition, "a_position");
  glBindAttribLocation(program, kTexCoord, "a_texCoord");
  glBindAttribLocation(program, kColor, "a_color");
  glLinkProgram(program);
  // Attached shaders are only marked for deletion here and go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    error = std::string("link: ") + log;
    glDeleteProgram(program);
    return false;
  }
  program_ = program;
  projection_ = glGetUniformLocation(program, "u_projection");
  sampler_ = glGetUniformLocation(program, "u_texture");
  glUseProgram(program);
  // Sets the current program's sampler to texture unit 0, hence glUseProgram first.
  glUniform1i(sampler_, 0);
  return true;
}

void SpriteShader::destroy() {
  if (program_ != 0) glDeleteProgram(program_);
  program_ = 0;
}

void SpriteShader::setProjection(float width, float height) {
  // The caller has made the program current (through the state cache).
  glUniform4f(projection_, 2.0f / width, 2.0f / height, -1.0f, -1.0f);
}

}  // namespace stage
