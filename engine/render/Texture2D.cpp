#include "stage/render/Texture2D.h"

#include "stage/render/Image.h"

namespace stage {

bool Texture2D::restorePixels(std::string* error) {
  if (!pixels_.empty() || bytes_ == 0) return true;
  Image image;
  std::string why;
  if (image.loadPng(source_, &why) && image.width() == width_ && image.height() == height_) {
    pixels_ = std::move(image.pixels());
    return true;
  }
  if (why.empty()) why = "the file now holds a picture of another size";
  if (error != nullptr) *error = why;
  pixels_.resize(bytes_);
  for (std::size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = 255, pixels_[i + 1] = 0, pixels_[i + 2] = 255, pixels_[i + 3] = 255;
  }
  source_.clear();  // these pixels cannot be decoded again: keep them
  return false;
}

}  // namespace stage
