/*
 * Converts points between surface pixels and design units, scaling each axis separately and
 * flipping y. Until both design sides are positive, the frame size stands in for them and the
 * scale is 1.
 */
#include "stage/core/GLView.h"

namespace stage {

void GLView::setFrameSize(float width, float height) { frame_ = {width, height}; }

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy) { design_ = {width, height}; }

Size GLView::designResolutionSize() const { return hasDesignResolution() ? design_ : frame_; }

float GLView::scaleX() const {
  const Size d = designResolutionSize();
  return d.width > 0 ? frame_.width / d.width : 1;
}

float GLView::scaleY() const {
  const Size d = designResolutionSize();
  return d.height > 0 ? frame_.height / d.height : 1;
}

Vec2 GLView::surfaceToDesign(Vec2 px) const {
  const Size d = designResolutionSize();
  // A zero frame side gives scale 0; using 1 avoids dividing by it.
  const float sx = scaleX() > 0 ? scaleX() : 1, sy = scaleY() > 0 ? scaleY() : 1;
  // With a 1536x2048 frame and a 768x1024 design, pixel (100, 200) becomes (50, 924).
  return {px.x / sx, d.height - px.y / sy};
}

Vec2 GLView::designToSurface(Vec2 p) const {
  const Size d = designResolutionSize();
  return {p.x * scaleX(), (d.height - p.y) * scaleY()};
}

}  // namespace stage
