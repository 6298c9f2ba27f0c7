#pragma once
// Mouse to touches, as a phone's screen would send them: the left button is finger 0. Pressing with
// Ctrl (or Shift) held also puts finger 1 down at the point mirrored through the window's centre; both
// then move mirrored, so dragging pinches or spreads two fingers. Positions are surface pixels with
// the origin at the top-left (what the native entry points take).
namespace zumiko {

class PointerInput {
 public:
  void setSurfaceSize(int width, int height) { width_ = width, height_ = height; }
  void press(float x, float y, bool secondFinger);
  void move(float x, float y);
  void release(float x, float y);
  // The window lost the pointer (focus or minimise): fingers that are down are cancelled.
  void cancel();
  bool fingersDown() const { return down_; }
  bool pinching() const { return pinch_; }

 private:
  float mirrorX(float x) const { return static_cast<float>(width_) - x; }
  float mirrorY(float y) const { return static_cast<float>(height_) - y; }

  int width_ = 768;
  int height_ = 1024;
  bool down_ = false;
  bool pinch_ = false;
  float lastX_ = 0, lastY_ = 0;
};

}  // namespace zumiko
