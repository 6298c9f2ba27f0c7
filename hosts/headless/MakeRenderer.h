#pragma once
// The headless host's renderer choice, in one place.
#include <memory>

#include "stage/render/Renderer.h"

namespace zumiko {

// A renderer for a surface of w x h pixels; `noGl` asks for one that draws no pixels.
std::unique_ptr<stage::Renderer> makeRenderer(int surfaceWidth, int surfaceHeight, bool noGl);

}  // namespace zumiko
