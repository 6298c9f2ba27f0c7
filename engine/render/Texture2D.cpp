/*
 * Brings back pixels a texture has let go of by decoding its source file again, with magenta of
 * the same size as the fallback.
 */
#include "stage/render/Texture2D.h"

#include "stage/render/Image.h"

namespace stage {

bool Texture2D::restorePixels(std::string* error) {
  // bytes_ stays 0 for a texture built without pixels, so there is nothing to restore.
  if (!pixels_.empty() || bytes_ == 0) return true;
  Image image;
  std::string why;
  if (image.loadPng(source_, &why) && image.width() == width_ && image.height() == height_) {
    pixels_ = std::move(image.pixels());
    return true;
  }
  // An empty reason means the decode worked and the size check failed.
  if (why.empty()) why = "the file now holds a picture of another size";
  if (error != nullptr) *error = why;
  pixels_ = missingPicturePixels(width_, height_);
  source_.clear();  // these pixels cannot be decoded again: keep them
  return false;
}

std::vector<std::uint8_t> Texture2D::missingPicturePixels(int width, int height) {
  std::vector<std::uint8_t> px(Image::rgbaBytes(width, height));
  for (std::size_t i = 0; i < px.size(); i += 4) px[i] = 255, px[i + 1] = 0, px[i + 2] = 255, px[i + 3] = 255;
  return px;
}

}  // namespace stage
