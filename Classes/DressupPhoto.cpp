/*
 * Draws a node tree into an off-screen texture and writes it to a file; capture has to come before
 * save.
 */
#include "DressupPhoto.h"

#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"

std::string DressupPhoto::path() { return stage::FileUtils::instance().writablePath() + kFileName; }

DressupPhoto::DressupPhoto(int width, int height) {
  // A zero or negative size leaves target_ null, and capture then does nothing.
  if (width > 0 && height > 0) target_ = stage::RenderTexture::create(width, height);
}

void DressupPhoto::capture(stage::Node* root) {
  if (!target_ || !root) return;
  target_->begin();
  target_->visit(root);
  target_->end();
  captured_ = true;
}

bool DressupPhoto::save() {
  const std::string file = path();
  // captured_ is true only if target_ exists, so testing it first guards the call.
  if (!captured_ || !target_->saveToFile(file)) {
    stage::log("error: the photo was not written to %s", file.c_str());
    return false;
  }
  return true;
}
