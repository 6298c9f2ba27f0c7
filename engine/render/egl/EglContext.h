#pragma once
// A headless GL context: EGL on Mesa's surfaceless platform (no display, no window system, no
// environment), GLES2, drawing into a framebuffer object of the surface size. Frames read back from
// it are byte-identical run to run on llvmpipe.
//
//   auto context = stage::EglContext::create(768, 1024, error);   // null when EGL is not there
//   auto renderer = std::make_unique<stage::GlesRenderer>(std::move(context));
#include <memory>
#include <string>

#include "stage/render/gles/GlContext.h"

namespace stage {

class EglContext : public GlContext {
 public:
  // Makes the context current on this thread. Null (and the reason in `error`) when it cannot.
  static std::unique_ptr<EglContext> create(int width, int height, std::string& error);
  ~EglContext() override;
  EglContext(const EglContext&) = delete;
  EglContext& operator=(const EglContext&) = delete;

  unsigned mainFramebuffer() const override { return framebuffer_; }
  void ensureSurfaceSize(int width, int height) override;
  int width() const { return width_; }
  int height() const { return height_; }
  void makeCurrent() override;
  void makeCurrentForTeardown() override;

 private:
  EglContext() = default;
  void allocate(int width, int height);

  void* display_ = nullptr;
  void* context_ = nullptr;
  void* previous_ = nullptr;  // the context current before teardown began
  unsigned framebuffer_ = 0;
  unsigned colour_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace stage
