/*
 * Turns one pointer into one or two touches. press() fixes whether the gesture has a second
 * finger, and move(), release() and cancel() follow that choice until the fingers lift; without a
 * press they do nothing.
 */
#include "PointerInput.h"

#include "NativeEntry.h"

namespace zumiko {

void PointerInput::press(float x, float y, bool secondFinger) {
  if (down_) return;
  down_ = true;
  pinch_ = secondFinger;
  lastX_ = x, lastY_ = y;
  touchBegan(0, x, y);
  if (pinch_) touchBegan(1, mirrorX(x), mirrorY(y));
}

void PointerInput::move(float x, float y) {
  if (!down_) return;
  lastX_ = x, lastY_ = y;
  if (!pinch_) {
    touchMoved(0, x, y);
    return;
  }
  const int ids[2] = {0, 1};
  const float xs[2] = {x, mirrorX(x)};
  const float ys[2] = {y, mirrorY(y)};
  touchesMoved(ids, xs, ys, 2);
}

void PointerInput::release(float x, float y) {
  if (!down_) return;
  down_ = false;
  if (!pinch_) {
    touchEnded(0, x, y);
    return;
  }
  const int ids[2] = {0, 1};
  const float xs[2] = {x, mirrorX(x)};
  const float ys[2] = {y, mirrorY(y)};
  touchesEnded(ids, xs, ys, 2);
  pinch_ = false;
}

void PointerInput::cancel() {
  if (!down_) return;
  down_ = false;
  const int ids[2] = {0, 1};
  // Cancelling brings no position, so the last one stored by press() or move() is used. With one
  // finger the count of 1 leaves the mirrored entries unread.
  const float xs[2] = {lastX_, mirrorX(lastX_)};
  const float ys[2] = {lastY_, mirrorY(lastY_)};
  touchesCancelled(ids, xs, ys, pinch_ ? 2 : 1);
  pinch_ = false;
}

}  // namespace zumiko
