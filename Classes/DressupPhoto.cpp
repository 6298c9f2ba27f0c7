#include "DressupPhoto.h"

#include "base/AffineTransform.h"
#include "base/Log.h"
#include "core/Director.h"
#include "platform/FileUtils.h"
#include "render/Image.h"
#include "render/Renderer.h"
#include "scene/Node.h"

std::string DressupPhoto::path() { return stage::FileUtils::instance().writablePath() + kFileName; }

DressupPhoto::DressupPhoto(int width, int height) : width_(width), height_(height) {
  if (width > 0 && height > 0) target_ = stage::Director::instance().renderer().createTarget(width, height);
}

DressupPhoto::~DressupPhoto() = default;

void DressupPhoto::capture(stage::Node* root) {
  if (!target_ || !root) return;
  stage::Renderer& renderer = stage::Director::instance().renderer();
  renderer.beginTarget(*target_);
  root->visit(renderer, stage::AffineTransform::identity());
  renderer.endTarget();
  captured_ = true;
}

bool DressupPhoto::save() {
  const std::string file = path();
  std::vector<std::uint8_t> rgba;
  if (captured_) rgba = stage::Director::instance().renderer().readTarget(*target_);
  if (rgba.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4) {
    stage::log("error: no photo to write to %s: the scene could not be drawn", file.c_str());
    return false;
  }
  std::string error;
  if (!stage::Image::savePngRgb(file, width_, height_, rgba, &error)) {
    stage::log("error: the photo was not written: %s", error.c_str());
    return false;
  }
  return true;
}
