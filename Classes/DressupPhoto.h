#pragma once
// The photo of a dress-up: a node tree drawn into an off-screen RGBA render texture of the window's
// size, then written as "Image_Save.png" (RGB, 8 bits, no alpha, top row first) in the writable
// directory, the paint scene's background. The file is written beside the old one and renamed over
// it, so a failed write logs an error and leaves the previous photo whole.
//
//   DressupPhoto photo(768, 1024);
//   photo.capture(scene);   // draws the tree as it stands now
//   photo.save();           // false (and logged) when nothing could be written
#include <string>

#include "stage/base/RefPtr.h"
#include "stage/scene/RenderTexture.h"

namespace stage {
class Node;
}

class DressupPhoto {
 public:
  static constexpr const char* kFileName = "Image_Save.png";
  // Where the photo lives: the writable directory followed by the file name.
  static std::string path();

  DressupPhoto(int width, int height);

  void capture(stage::Node* root);
  bool save();

 private:
  stage::RefPtr<stage::RenderTexture> target_;
  bool captured_ = false;
};
