#pragma once
// The paint scene's item strips.
//
// OrvoScrollingMenu: a menu (-128, swallows what it claims) whose item fires at lift only when the
// lift lies less than 15 units in x from the touch-down, measured on the side of the finger's last
// move, so dragging the strip under a finger fires nothing. Before firing it leaves the lift point in
// `getposX`/`getposY` (where a new sticker starts its flight).
//
// OrvoScroll: an invisible layer whose only child is an OrvoScrollingMenu row of items. It takes
// every touch at -150 without swallowing it; a finger that went down inside the item band drags the
// row along x. At lift the row slides back to an end it was dragged past (0.1 s, linear), or flings
// on by three times the last move (0.2 s, back-out easing). A row narrower than the window always
// comes back to its start. Every row move first stops the one still running.
//
//   std::vector<stage::MenuItem*> items = {...};
//   OrvoScroll* strip = OrvoScroll::create(items, 10, {100, 190}, SlideDirection1Horizontal);
//   layer->addChild(strip);
//   strip->applyHidden(false);
//   strip->touchOff(false);
//   strip->resetPosition();
#include <vector>

#include "stage/base/Vec2.h"
#include "stage/scene/Layer.h"
#include "stage/scene/Menu.h"

// The lift point of the last item any scrolling menu fired, design space.
extern float getposX;
extern float getposY;

class OrvoScrollingMenu : public stage::Menu {
 public:
  static constexpr float kTapSlack = 15;

  static OrvoScrollingMenu* createWithArray(const std::vector<stage::MenuItem*>& items);
  // Whether a lift at liftX fires, after a touch-down at downX whose latest move was at moveX.
  static bool liftFires(float downX, float moveX, float liftX);

  bool touchBegan(stage::Touch* touch) override;
  void touchMoved(stage::Touch* touch) override;
  void touchEnded(stage::Touch* touch) override;
  void touchCancelled(stage::Touch* touch) override;

  stage::Vec2 touchPoint;
  stage::Vec2 liftPoint;
  float touchDownX = 0;
  float latestMoveX = 0;
  float liftX = 0;

 private:
  void reportState(int line, const char* phase) const;
};

enum SlideDirection1 { SlideDirection1Vertical = 0, SlideDirection1Horizontal = 1 };

class OrvoScroll : public stage::Layer {
 public:
  static constexpr int kTouchPriority = -150;
  static constexpr float kPageSeconds = 0.1f;
  static constexpr float kFlingSeconds = 0.2f;
  static constexpr float kResetSeconds = 0.001f;
  static constexpr float kFlingMinDelta = 10;
  static constexpr float kFlingFactor = 3;

  // What a lift does to the row.
  enum class Release { Stay, ToStart, ToEnd, Fling };
  // The decision at lift: row x, half the row's length, window width, whether the lift lies in the
  // band, and the x of the last move's delta (previous point minus latest point).
  static Release releaseOf(float menuX, float halfLength, float windowWidth, bool liftInBand, float lastDeltaX);

  static OrvoScroll* create(const std::vector<stage::MenuItem*>& items, int spacing, stage::Vec2 position,
                            SlideDirection1 direction);
  bool initWithItems(const std::vector<stage::MenuItem*>& items, int spacing, stage::Vec2 position,
                     SlideDirection1 direction);

  void applyHidden(bool hidden);
  void touchOff(bool off);
  void resetPosition();
  void moveToPreviousPage();  // back to the start position
  void moveToNextPage();      // back to the end position

  stage::Vec2 startPosition() const { return {halfLength, position.y}; }
  stage::Vec2 endPosition() const { return {windowWidth_ - halfLength, position.y}; }
  bool inItemBand(stage::Vec2 p) const;

  bool touchBegan(stage::Touch* touch) override;
  void touchMoved(stage::Touch* touch) override;
  void touchEnded(stage::Touch* touch) override;
  void touchCancelled(stage::Touch* touch) override;

  OrvoScrollingMenu* menu = nullptr;
  stage::Vec2 position;
  SlideDirection1 direction = SlideDirection1Horizontal;
  float spacing = 0;
  float itemWidth = 0;
  float itemHeight = 0;
  float itemCount = 0;
  float halfLength = 0;
  bool touchDisabled = false;
  bool inBand = false;
  stage::Vec2 lastTouch;
  stage::Vec2 lastDelta;

 private:
  void moveRow(stage::Vec2 target, float seconds, bool backOut);
  void letGo(stage::Vec2 lift, bool allowFling);
  float windowWidth_ = 0;
};
