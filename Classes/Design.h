#pragma once
// The paint scene: the dress-up's photo under a transparent, window-sized canvas that the finger
// paints into by stamping the brush sprite, five item strips above a tab bar along the bottom
// (pencils, brush shapes, two clip-art sets; the fifth tab clears paint and stickers), clip-art
// stickers that one finger drags and two fingers pinch, the home picture and the back key.
//
// Drawn order: brush (z -1, never seen), analytics, photo, canvas, the two backdrops, the strips and
// the tab bar, stickers in the order they were made, the home picture (z 10).
//
// Touches: the strips see every touch first (-150, never swallow), then the menus (-128), which
// swallow a touch that begins on one of their items, so such a touch never paints. What is left
// reaches the handlers below. The touchable pencil strip, added after the display one, is asked
// first. Touch points are taken in this layer's node space (the window point at full height).
//
//   director.replaceScene(Design::scene());   // after the dress-up wrote "Image_Save.png"
#include <array>

#include "OrvoScrollview.h"
#include "PaintRules.h"
#include "SceneFrame.h"

namespace stage {
class MenuItem;
class RenderTexture;
class Sprite;
}  // namespace stage
class OrvoImage;

// The scene's five strips, for whoever needs them while it runs; null when no paint scene exists.
extern OrvoScroll* Paint1_Button_Panel_Menu;    // display pencils (tinted, no action)
extern OrvoScroll* Paint2_Button_Panel_Menu;    // touchable pencils
extern OrvoScroll* Brush_Button_Panel_Menu;     // brush shapes
extern OrvoScroll* Buttons_Button_Panel_Menu;   // clip-art set 1
extern OrvoScroll* Stickers_Button_Panel_Menu;  // clip-art set 2

class Design : public FramedScene<Design> {
 public:
  static constexpr int kFirstStickerTag = 999999;
  static constexpr int kTabTagBase = 100;
  static constexpr int kBrushTagBase = 1000;
  static constexpr int kPencilTagBase = 2000;
  static constexpr int kClipArt1TagBase = 3000;
  static constexpr int kClipArt2TagBase = 4000;
  static constexpr int kBrushCount = 12;
  static constexpr int kClipArtCount = 10;
  static constexpr float kStickerDragFloorY = 310;
  static constexpr float kStickerFlightSeconds = 0.5f;
  // Where the clear-all tab sends stickers: far outside anything a finger reaches.
  static constexpr float kParkX = 54665464.0f;
  static constexpr float kParkY = 6465465856.0f;

  enum Tab { TabPencils = 1, TabBrushes = 2, TabClipArt1 = 3, TabClipArt2 = 4, TabClearAll = 5 };

  ~Design() override;
  bool init() override;

  void Hide_All_Panel();
  void Scrolling_Menu_Touch(stage::MenuItem* item);
  void Brush_Menu_Touch(stage::MenuItem* item);
  void Paint1_Menu_Touch(stage::MenuItem* item);
  void Change_Color_Scheduler();
  void Buttons_Menu_Touch(stage::MenuItem* item);
  void Stickers_Menu_Touch(stage::MenuItem* item);

  void touchesBegan(const stage::TouchSet& touches) override;
  void touchesMoved(const stage::TouchSet& touches) override;
  void touchesEnded(const stage::TouchSet& touches) override;
  void touchesCancelled(const stage::TouchSet& touches) override;

  // The sticker made n-th in this scene (n from 0), or null.
  stage::Sprite* sticker(int n) const;

  // ---- members ----
  stage::Sprite* background = nullptr;
  stage::RenderTexture* canvas = nullptr;
  stage::Sprite* brush = nullptr;
  OrvoImage* homePicture = nullptr;
  stage::Sprite* tabBackdrop = nullptr;
  stage::Sprite* stripBackdrop = nullptr;
  OrvoScrollingMenu* tabBar = nullptr;
  // Index 1 to 24 (0 unused).
  std::array<stage::MenuItem*, kPencilCount + 1> pencilDisplayItems{};
  std::array<stage::MenuItem*, kPencilCount + 1> pencilItems{};
  PaintColour pencilColour;
  int rainbowOn = 0;
  PaintColour rainbowColour;
  int rainbowPhase = 0;
  int stickerCount = 0;
  int selectedSticker = 0;
  int touchMode = 0;  // 1 one finger drags, 2 two fingers pinch

 private:
  void addBackground();
  void addStrips();
  OrvoScroll* addStrip(const std::vector<stage::MenuItem*>& items);
  void showStrip(OrvoScroll* strip);
  void makeSticker(int set, int tagBase, stage::MenuItem* item);
  void parkStickers();

  // Stamps: one dot, or a line of stamps between one opening and one closing of the canvas.
  void stampAt(stage::Vec2 p);
  void paintDot(stage::Vec2 p);
  void paintLine(stage::Vec2 prev, stage::Vec2 cur);

  void endHold(const stage::TouchSet& touches);
  static void playTap();
};
