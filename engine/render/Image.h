#pragma once
// PNG pictures in memory: decoding with libpng to premultiplied RGBA8 (top row first), and writing
// RGB 8-bit, no alpha, non-interlaced PNG files. A write goes to a temporary file beside the target,
// synced and then renamed over it, so a failed write, a crash or a power cut leaves the previous file
// whole.
//
//   Image img;
//   std::string error;
//   if (!img.loadPng("/path/Tiger_Face.png", &error)) stage::log("%s", error.c_str());
//   Image::savePngRgb("/data/Image_Save.png", w, h, rgbaTopRowFirst, &error);
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace stage {

class Image {
 public:
  // The largest picture a decode accepts, checked in the header before any pixel memory is taken, so
  // a small file that claims a huge picture costs nothing. The game's largest pictures (the backdrops
  // and the photo) are 768 x 1024: four times that area (12 MiB decoded), no side past 4096.
  static constexpr std::uint32_t kMaxSide = 4096;
  static constexpr std::uint64_t kMaxPixels = 4ull * 768 * 1024;

  // The bytes of a width x height RGBA8 picture.
  static constexpr std::size_t rgbaBytes(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  }

  Image() = default;
  Image(int width, int height, std::vector<std::uint8_t> premultipliedRgba)
      : width_(width), height_(height), pixels_(std::move(premultipliedRgba)) {}

  // Decodes any PNG (palette, grey, 16-bit, interlaced are converted) up to the size above. False
  // with a reason on error.
  bool loadPng(const std::string& path, std::string* error = nullptr);
  bool loadPngFromMemory(const std::uint8_t* data, std::size_t size, std::string* error = nullptr);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }  // premultiplied RGBA8
  std::vector<std::uint8_t>& pixels() { return pixels_; }
  bool empty() const { return pixels_.empty(); }

  // Writes rgba (width*height*4 bytes, top row first) as an RGB PNG; alpha is dropped.
  static bool savePngRgb(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                         std::string* error = nullptr);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace stage
