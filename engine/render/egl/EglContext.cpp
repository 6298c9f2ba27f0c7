#include "stage/render/egl/EglContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace stage {
namespace {

#ifndef EGL_PLATFORM_SURFACELESS_MESA
#define EGL_PLATFORM_SURFACELESS_MESA 0x31DD
#endif

EGLDisplay openSurfacelessDisplay() {
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (getPlatformDisplay == nullptr) return EGL_NO_DISPLAY;
  return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

// At exit the frame thread lets go of its context before the leak checker stops every thread to scan
// it: the checker's tracer crashes on a thread that still has a driver context current. The display
// and its contexts stay (other exit-time destructors still use them).
void releaseContextAtExit() {
  static std::once_flag once;
  std::call_once(once, [] {
    std::atexit([] {
      eglMakeCurrent(openSurfacelessDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      eglReleaseThread();
    });
  });
}

}  // namespace

std::unique_ptr<EglContext> EglContext::create(int width, int height, std::string& error) {
  EGLDisplay display = openSurfacelessDisplay();
  if (display == EGL_NO_DISPLAY) {
    error = "EGL: no surfaceless platform display";
    return nullptr;
  }
  EGLint major = 0, minor = 0;
  // The display is one per process and shared by every context on it: it is never terminated here.
  if (eglInitialize(display, &major, &minor) != EGL_TRUE) {
    error = "EGL: eglInitialize failed";
    return nullptr;
  }
  releaseContextAtExit();
  if (eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE) {
    error = "EGL: no OpenGL ES API";
    return nullptr;
  }
  const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE,
                                  EGL_OPENGL_ES2_BIT,
                                  EGL_SURFACE_TYPE,
                                  EGL_PBUFFER_BIT,
                                  EGL_RED_SIZE,
                                  8,
                                  EGL_GREEN_SIZE,
                                  8,
                                  EGL_BLUE_SIZE,
                                  8,
                                  EGL_ALPHA_SIZE,
                                  8,
                                  EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  if (eglChooseConfig(display, configAttribs, &config, 1, &count) != EGL_TRUE || count == 0) {
    // A surfaceless context needs no surface type: take any ES2 config.
    const EGLint anyEs2[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_NONE};
    if (eglChooseConfig(display, anyEs2, &config, 1, &count) != EGL_TRUE || count == 0) {
      error = "EGL: no GLES2 config";
      return nullptr;
    }
  }
  const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
  if (context == EGL_NO_CONTEXT) {
    error = "EGL: eglCreateContext failed";
    return nullptr;
  }
  if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) {
    error = "EGL: surfaceless eglMakeCurrent failed";
    eglDestroyContext(display, context);
    return nullptr;
  }
  std::unique_ptr<EglContext> self(new EglContext());
  self->display_ = display;
  self->context_ = context;
  self->allocate(width, height);
  return self;
}

EglContext::~EglContext() {
  if (previous_ == nullptr) makeCurrentForTeardown();
  if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
  if (colour_ != 0) glDeleteTextures(1, &colour_);
  if (previous_ != EGL_NO_CONTEXT && previous_ != context_) {
    // Another renderer's context (surfaceless, on the same display) was current: give it back.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, previous_);
  } else {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  }
  eglDestroyContext(display_, context_);
  // The display is shared by every context of the process: leave it initialised (terminating it
  // here would pull it from under another live context).
}

void EglContext::makeCurrentForTeardown() {
  previous_ = eglGetCurrentContext();
  makeCurrent();
}

void EglContext::makeCurrent() {
  if (eglGetCurrentContext() != context_) eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
}

void EglContext::allocate(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  if (colour_ == 0) glGenTextures(1, &colour_);
  glBindTexture(GL_TEXTURE_2D, colour_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindTexture(GL_TEXTURE_2D, 0);
  if (framebuffer_ == 0) glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
  glViewport(0, 0, width_, height_);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

void EglContext::ensureSurfaceSize(int width, int height) {
  if (std::max(1, width) != width_ || std::max(1, height) != height_) allocate(width, height);
}

}  // namespace stage
