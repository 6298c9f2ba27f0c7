#pragma once
// Small helpers for pixel tests on the real GLES2 renderer (surfaceless EGL on llvmpipe).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "stage/render/Renderer.h"
#include "stage/render/egl/EglRenderer.h"

namespace render_test {

struct Rgba {
  int r, g, b, a;
};

inline ::testing::AssertionResult near(const Rgba& got, const Rgba& want, int tolerance = 1) {
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b << "," << got.a << ") want ("
                                       << want.r << "," << want.g << "," << want.b << "," << want.a << ")";
}

// Pixel (x, y) of a top-row-first RGBA picture of width w, where y counts from the BOTTOM (design space).
inline Rgba at(const std::vector<std::uint8_t>& px, int w, int h, int x, int y) {
  const std::size_t i =
      (static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
  return {px[i], px[i + 1], px[i + 2], px[i + 3]};
}

// An axis-aligned quad over [x0,x1] x [y0,y1] showing the whole texture the right way up.
inline stage::Quad rectQuad(float x0, float y0, float x1, float y1, Rgba c = {255, 255, 255, 255}) {
  auto v = [&](float x, float y, float u, float tv) {
    return stage::QuadVertex{x,
                             y,
                             u,
                             tv,
                             static_cast<std::uint8_t>(c.r),
                             static_cast<std::uint8_t>(c.g),
                             static_cast<std::uint8_t>(c.b),
                             static_cast<std::uint8_t>(c.a)};
  };
  return {v(x0, y0, 0, 1), v(x1, y0, 1, 1), v(x0, y1, 0, 0), v(x1, y1, 1, 0)};
}

// A w x h texture of one premultiplied colour.
inline stage::TexturePtr solidTexture(int w, int h, Rgba c) {
  // Sized once and filled in place: growing it pixel by pixel makes GCC 12 at -O3 report a false
  // stringop-overflow.
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  for (std::size_t i = 0; i < px.size(); i += 4) {
    px[i] = static_cast<std::uint8_t>(c.r);
    px[i + 1] = static_cast<std::uint8_t>(c.g);
    px[i + 2] = static_cast<std::uint8_t>(c.b);
    px[i + 3] = static_cast<std::uint8_t>(c.a);
  }
  return std::make_shared<stage::Texture2D>(w, h, std::move(px));
}

// 2 x 2 texture, top row first: red, green / blue, white (all opaque).
inline stage::TexturePtr cornersTexture() {
  return std::make_shared<stage::Texture2D>(
      2, 2, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
}

class EglTest : public ::testing::Test {
 protected:
  static constexpr int kW = 16;
  static constexpr int kH = 16;

  void SetUp() override {
    std::string why;
    renderer = stage::createEglRenderer(kW, kH, why);
    ASSERT_TRUE(renderer) << why;
  }

  void begin(int w = kW, int h = kH) {
    renderer->beginFrame(w, h, kW, kH);
    renderer->clear(0, 0, 0, 0);
  }

  std::vector<std::uint8_t> frame() {
    int w = 0, h = 0;
    renderer->endFrame();
    auto px = renderer->readFrame(w, h);
    frameW = w;
    frameH = h;
    return px;
  }

  std::unique_ptr<stage::GlesRenderer> renderer;
  int frameW = 0, frameH = 0;
};

}  // namespace render_test
