#include "MakeRenderer.h"

#include <string>

#include "stage/base/Log.h"
#include "stage/render/NullRenderer.h"
#include "stage/render/egl/EglRenderer.h"

namespace zumiko {

// Real frames on a surfaceless EGL context unless asked for none; without EGL the logic still runs.
std::unique_ptr<stage::Renderer> makeRenderer(int surfaceWidth, int surfaceHeight, bool noGl) {
  if (noGl) return std::make_unique<stage::NullRenderer>();
  std::string why;
  if (auto gl = stage::createEglRenderer(surfaceWidth, surfaceHeight, why)) return gl;
  stage::log("zumiko-headless: no GL (%s); running without pixels", why.c_str());
  return std::make_unique<stage::NullRenderer>();
}

}  // namespace zumiko
