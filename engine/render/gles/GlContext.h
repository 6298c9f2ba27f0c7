#pragma once
// The GL context a GlesRenderer draws with, when the renderer owns it (headless EGL). The desktop host
// keeps its own SDL context and hands the renderer none: then the main framebuffer is the window's (0).
namespace stage {

class GlContext {
 public:
  virtual ~GlContext() = default;
  // The framebuffer a frame on the main surface draws into.
  virtual unsigned mainFramebuffer() const { return 0; }
  // Called at each frame's start: an offscreen surface follows the frame's size.
  virtual void ensureSurfaceSize(int /*width*/, int /*height*/) {}
  // Makes this context the thread's current one if it is not (a second renderer may have taken it).
  virtual void makeCurrent() {}
  // The renderer is about to delete its GL objects: make this context current, remembering the one
  // that was, so that destroying this context hands the thread back to it (a renderer replaced by
  // another must not take the new one's context away).
  virtual void makeCurrentForTeardown() {}
};

}  // namespace stage
