#pragma once
// The drawing surface: its frame size in pixels and the design resolution scenes are written for.
// Exact fit: each axis stretches on its own, so the design space always fills the surface and the
// window size that scenes read is the design size whatever the surface.
//
// Touch locations arrive in surface pixels with the origin at the top-left (as a phone's view gives
// them) and become design units with the origin at the bottom-left:
//   design.x = px * designW / frameW,   design.y = designH - py * designH / frameH
//
//   view.setFrameSize(1536, 2048);
//   view.setDesignResolutionSize(768, 1024, ResolutionPolicy::ExactFit);
//   view.surfaceToDesign({0, 0}) == Vec2(0, 1024)
#include "stage/base/Size.h"
#include "stage/base/Vec2.h"

namespace stage {

enum class ResolutionPolicy { ExactFit };

class GLView {
 public:
  void setFrameSize(float width, float height);
  const Size& frameSize() const { return frame_; }
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  // The design size, or the frame size before a design resolution was set.
  Size designResolutionSize() const;
  bool hasDesignResolution() const { return design_.width > 0 && design_.height > 0; }
  float scaleX() const;  // surface pixels per design unit
  float scaleY() const;

  Vec2 surfaceToDesign(Vec2 pixelTopLeft) const;
  Vec2 designToSurface(Vec2 designPoint) const;

 private:
  Size frame_;
  Size design_;
};

}  // namespace stage
