#pragma once
// The numbered blow methods of a bath class, one per dryer patch: dryerAnimationK() starts the blow
// animation on patch K through Bath::dryerAnimation(K). A class with N patches puts
// BATH_DRYER_ANIMATIONS_N in its body (12, 19 or 22).

#define BATH_DRYER_ANIMATION(K) \
  void dryerAnimation##K() { dryerAnimation(K); }

#define BATH_DRYER_ANIMATIONS_12 \
  BATH_DRYER_ANIMATION(1)        \
  BATH_DRYER_ANIMATION(2)        \
  BATH_DRYER_ANIMATION(3)        \
  BATH_DRYER_ANIMATION(4)        \
  BATH_DRYER_ANIMATION(5)        \
  BATH_DRYER_ANIMATION(6)        \
  BATH_DRYER_ANIMATION(7)        \
  BATH_DRYER_ANIMATION(8)        \
  BATH_DRYER_ANIMATION(9)        \
  BATH_DRYER_ANIMATION(10)       \
  BATH_DRYER_ANIMATION(11)       \
  BATH_DRYER_ANIMATION(12)

#define BATH_DRYER_ANIMATIONS_19 \
  BATH_DRYER_ANIMATIONS_12       \
  BATH_DRYER_ANIMATION(13)       \
  BATH_DRYER_ANIMATION(14)       \
  BATH_DRYER_ANIMATION(15)       \
  BATH_DRYER_ANIMATION(16)       \
  BATH_DRYER_ANIMATION(17)       \
  BATH_DRYER_ANIMATION(18)       \
  BATH_DRYER_ANIMATION(19)

#define BATH_DRYER_ANIMATIONS_22 \
  BATH_DRYER_ANIMATIONS_19       \
  BATH_DRYER_ANIMATION(20)       \
  BATH_DRYER_ANIMATION(21)       \
  BATH_DRYER_ANIMATION(22)
