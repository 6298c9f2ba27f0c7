#include "MakeRenderer.h"

#include "render/NullRenderer.h"

namespace zumiko {

std::unique_ptr<stage::Renderer> makeRenderer(int, int, bool) { return std::make_unique<stage::NullRenderer>(); }

}  // namespace zumiko
