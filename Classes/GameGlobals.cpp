#include "GameGlobals.h"

#include <cmath>
#include <mutex>

#include "stage/base/ProcessReset.h"

int check = SoundOn;
int animal_global = AnimalNone;
int temp1 = 1;
float ScalePixels = 100.0f;
bool IsScaleWithAnimation = false;

namespace {
std::mutex& bannerLock() {
  static std::mutex lock;
  return lock;
}

// A test's fresh process starts with the initial values too.
const bool kResetRegistered = [] {
  stage::ProcessReset::add(resetGameGlobals);
  return true;
}();
}  // namespace

void storeBannerRequest(float scalePixels) {
  std::lock_guard<std::mutex> hold(bannerLock());
  ScalePixels = scalePixels;
  IsScaleWithAnimation = true;
}

BannerRequest takeBannerRequest() {
  std::lock_guard<std::mutex> hold(bannerLock());
  BannerRequest request{ScalePixels, IsScaleWithAnimation};
  IsScaleWithAnimation = false;
  return request;
}

BannerRequest peekBannerRequest() {
  std::lock_guard<std::mutex> hold(bannerLock());
  return {ScalePixels, IsScaleWithAnimation};
}

float bannerScaleOf(float scalePixels) {
  // trunc toward zero and abs on the float itself: no int conversion that could overflow.
  return std::fabs(std::trunc(scalePixels)) / 100.0f;
}

void resetGameGlobals() {
  check = SoundOn;
  animal_global = AnimalNone;
  temp1 = 1;
  std::lock_guard<std::mutex> hold(bannerLock());
  ScalePixels = 100.0f;
  IsScaleWithAnimation = false;
}
