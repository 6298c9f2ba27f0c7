/*
 * Builds a GlesRenderer on a new surfaceless context; either step can fail, and both failures come
 * back as null with the reason in `error`.
 */
#include "stage/render/egl/EglRenderer.h"

#include "stage/render/egl/EglContext.h"

namespace stage {

std::unique_ptr<GlesRenderer> createEglRenderer(int surfaceWidth, int surfaceHeight, std::string& error) {
  auto context = EglContext::create(surfaceWidth, surfaceHeight, error);
  if (!context) return nullptr;
  auto renderer = std::make_unique<GlesRenderer>(std::move(context));
  if (!renderer->ok()) {
    error = renderer->error();
    return nullptr;
  }
  return renderer;
}

}  // namespace stage
