#pragma once
// The game's process-wide state: plain values that live for the whole process and are never saved.
//
//   check                 the sound switch: 1 sound on, 0 sound off
//   animal_global         the chosen animal (AnimalId), 0 before the first choice
//   temp1                 SlideState shared by every sliding layer (1 at rest, 2 while one is dragged)
//   ScalePixels           the banner request: the height, in percent, the scenes shrink to
//   IsScaleWithAnimation  a banner request waits for the running scene's per-frame hook
//
// The two banner values are written by the Java side's thread and read on the frame loop, so they are
// only touched through the hand-off below, which holds one lock for both: the notice stores value and
// flag together, the scenes read the value and clear the flag in one step, and the last notice wins.
//
//   storeBannerRequest(50.0f);                    // any thread
//   BannerRequest r = takeBannerRequest();        // frame loop: r.pending, r.scalePixels; flag now clear

extern int check;
extern int animal_global;
extern int temp1;
extern float ScalePixels;
extern bool IsScaleWithAnimation;

// AnimalId: the one numbering of the six animals, everywhere in the game.
enum AnimalId { AnimalNone = 0, AnimalTiger = 1, AnimalElephant, AnimalDuck, AnimalRhino, AnimalGiraffe, AnimalHippo };

// SlideState: the values of `temp1`.
enum SlideState { SlideAtRest = 1, SlideDragging = 2 };

// SoundSwitch: the values of `check`.
enum SoundSwitch { SoundOff = 0, SoundOn = 1 };

struct BannerRequest {
  float scalePixels = 100.0f;
  bool pending = false;
};

// Sets ScalePixels and raises IsScaleWithAnimation (the banner notice).
void storeBannerRequest(float scalePixels);
// Reads ScalePixels and IsScaleWithAnimation and clears the flag, under the lock.
BannerRequest takeBannerRequest();
// Reads both without clearing anything.
BannerRequest peekBannerRequest();
// The vertical scale a banner request stands for: |trunc(ScalePixels)| / 100, without an int round trip.
float bannerScaleOf(float scalePixels);

// Every value back to its initial one (between tests only).
void resetGameGlobals();
