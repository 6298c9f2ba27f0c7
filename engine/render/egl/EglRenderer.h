#pragma once
// The headless host's and the tests' renderer: a GlesRenderer on its own surfaceless EGL context.
//
//   std::string why;
//   auto renderer = stage::createEglRenderer(768, 1024, why);   // null (why says it) without EGL
#include <memory>
#include <string>

#include "stage/render/gles/GlesRenderer.h"

namespace stage {

std::unique_ptr<GlesRenderer> createEglRenderer(int surfaceWidth, int surfaceHeight, std::string& error);

}  // namespace stage
