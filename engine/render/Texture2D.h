#pragma once
// A picture in memory: premultiplied RGBA8 pixels, top row first, plus the GPU object the renderer
// made of it. Textures are shared (std::shared_ptr) between the texture cache and whoever draws them
// (sprites, animation frames, particle systems, render targets); "drop unused textures" drops the ones
// only the cache still holds. A picture decoded from a file is in memory once: when the GL renderer
// has uploaded it, the driver holds the pixels and this texture lets go of its own; after a lost
// context the renderer decodes the file again.
//
//   auto tex = stage::TextureCache::instance().addImage("Tiger_Face.png");
//   tex->width(); tex->height();   // pixels; one pixel = one design unit
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace stage {

class Texture2D {
 public:
  Texture2D(int width, int height, std::vector<std::uint8_t> premultipliedRgba, std::string name = {})
      : width_(width),
        height_(height),
        pixels_(std::move(premultipliedRgba)),
        bytes_(pixels_.size()),
        name_(std::move(name)),
        opaque_(everyAlphaIsFull(pixels_)),
        content_(boxOfContent(width_, height_, pixels_)) {}

  ~Texture2D() {
    if (gpuHandle != 0 && gpuRelease != nullptr) gpuRelease(gpuHandle, gpuGeneration);
  }

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  // Premultiplied RGBA8, width * height * 4 bytes, top row first. Empty for GPU-only textures
  // (render targets), whose pixels live in the renderer, and for a picture with a source file once
  // the GL renderer has uploaded it (restorePixels brings them back).
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // Bytes of the picture's pixels, kept here or handed to the driver (what the cache's budget counts).
  std::size_t bytes() const { return bytes_; }

  // The PNG file the pixels were decoded from (empty when they came from memory).
  void setSourceFile(std::string path) { source_ = std::move(path); }
  const std::string& sourceFile() const { return source_; }
  // Frees the pixels when the source file can give them back; otherwise keeps them.
  void releasePixels() {
    if (!source_.empty()) std::vector<std::uint8_t>().swap(pixels_);
  }
  // Decodes the source file again when the pixels were let go. Should the file no longer give a
  // picture of this size, the pixels become the magenta of a missing picture and the reason is in
  // `error`: the texture keeps its size, and the next call finds pixels and does nothing.
  bool restorePixels(std::string* error = nullptr);
  // Opaque magenta, the look of a missing picture, width * height * 4 bytes.
  static std::vector<std::uint8_t> missingPicturePixels(int width, int height);
  // Every pixel has alpha 255 (false for GPU-only textures: a render target may hold anything).
  bool isOpaque() const { return opaque_; }
  // Texels [x0, x1) x [y0, y1), rows from the top: every byte outside is 0 (all of it for GPU-only
  // textures). Empty (x0 == x1) when the picture is wholly transparent.
  struct TexelBox {
    int x0, y0, x1, y1;
  };
  const TexelBox& contentBox() const { return content_; }
  bool isPlaceholder() const { return placeholder_; }
  void markPlaceholder() { placeholder_ = true; }

  // The renderer's object for this texture (0 = not uploaded yet). Cleared on context loss so the
  // next draw uploads again. Only the renderer touches these.
  std::uint32_t gpuHandle = 0;
  std::uint32_t gpuGeneration = 0;
  // Render-target textures are drawn with rows the other way up (GL framebuffer order).
  bool flippedRows = false;
  // Set by the GL renderer while it lives: frees the GPU object of a texture that goes away.
  static inline void (*gpuRelease)(std::uint32_t handle, std::uint32_t generation) = nullptr;

 private:
  static bool everyAlphaIsFull(const std::vector<std::uint8_t>& px) {
    if (px.empty()) return false;
    std::uint8_t all = 255;
    for (std::size_t i = 3; i < px.size(); i += 4) all &= px[i];
    return all == 255;
  }

  static TexelBox boxOfContent(int w, int h, const std::vector<std::uint8_t>& px) {
    if (w <= 0 || h <= 0 || px.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4)
      return {0, 0, std::max(w, 0), std::max(h, 0)};
    TexelBox box{w, h, 0, 0};
    for (int y = 0; y < h; ++y) {
      const std::uint8_t* row = &px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4];
      for (int x = 0; x < w; ++x) {
        const std::uint8_t* t = row + static_cast<std::size_t>(x) * 4;
        if ((t[0] | t[1] | t[2] | t[3]) == 0) continue;
        box.x0 = std::min(box.x0, x), box.x1 = std::max(box.x1, x + 1);
        box.y0 = std::min(box.y0, y), box.y1 = std::max(box.y1, y + 1);
      }
    }
    if (box.x1 == 0) return {0, 0, 0, 0};
    return box;
  }

  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
  std::size_t bytes_;
  std::string name_;
  std::string source_;
  bool opaque_;
  TexelBox content_;
  bool placeholder_ = false;
};

using TexturePtr = std::shared_ptr<Texture2D>;

}  // namespace stage
