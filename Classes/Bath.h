#pragma once
// The bath: one scene design for all six animals, driven by the animal's BathAnimal record.
//
// The player takes one tool at a time from the column at the left edge (shampoo, soap, towel, dryer):
// the tool's button fires as the finger goes down, the same finger's moves drive the tool, its lift puts
// the tool away. The shower valve toggles a 500-drop rain that washes the foam off and wets the animal.
// The top-right option button folds the navigation column (next, sound, level, home) out and in.
//
// The six scene classes (Duck_Bath, ...) derive from Bath, hand it their record and add only their
// factories and their numbered dryer methods (BathDryerAnimations.h). The members below are the scene's
// state; tests read them, only the scene writes them.
//
//   class Duck_Bath : public Bath {
//    public:
//     Duck_Bath() : Bath(record()) {}
//     static const BathAnimal& record();   // lives in Duck_Bath.cpp
//     BATH_DRYER_ANIMATIONS_12
//   };
#include <array>
#include <cstddef>
#include <vector>

#include "BathAnimal.h"
#include "IdleLoop.h"
#include "SceneFrame.h"
#include "TopBar.h"

namespace stage {
class Menu;
class MenuItem;
class MenuItemPicture;
class Sprite;
}  // namespace stage

// The vertical offset of the bath's top row (shower, valve, option column, rain); always 0.
extern int I5_Height;

enum BathTool { ToolNone = 0, ToolShampoo = 1, ToolSoap = 2, ToolTowel = 3, ToolDryer = 4 };
enum ShampooStep { ShampooIdle = 0, ShampooDragging = 1, ShampooOnHead = 2, ShampooPouring = 3, ShampooDone = 4 };

class Bath : public SceneFrame {
 public:
  static constexpr std::size_t kRainDrops = 500;
  static constexpr std::size_t kFlyBubbles = 10;
  static constexpr std::size_t kToolCount = 4;
  // Action tags of the idle loops, so a restart replaces a running loop instead of doubling it.
  static constexpr int kIdleFaceTag = IdleLoop::kFaceLoopTag;
  static constexpr int kFaceSwingTag = IdleLoop::kFaceSwingTag;
  static constexpr int kTailSwingTag = IdleLoop::kTailSwingTag;

  // Shared by every animal (BathShared.cpp).
  static const std::array<stage::Vec2, 27> sprayPoints;
  static const std::array<stage::Vec2, 40> bodyDropPoints;
  static const std::array<stage::Vec2, kFlyBubbles> flyBubblePoints;

  explicit Bath(const BathAnimal& animal);
  const BathAnimal& animal() const { return animal_; }

  bool init() override;
  void touchesBegan(const stage::TouchSet& touches) override;
  void touchesMoved(const stage::TouchSet& touches) override;
  void touchesEnded(const stage::TouchSet& touches) override;
  void touchesCancelled(const stage::TouchSet& touches) override;
  void onExit() override;

  // Option column and navigation (the sound button's soundAction is the frame's).
  void selectAction();
  void nextAction();
  void homeAction();
  void levelAction();

  // Idle loops and flying bubbles.
  void tigerAnimation();
  void faceTailRotation();
  void flyBubbleAction();

  // Tool controller.
  void resetflag();
  void productEnabled();
  void productDisabled();
  void shampooAction();
  void shoapAction();
  void towelAction();
  void dryerAction();

  // Tools.
  void shampooCreate();
  void shampooAniamtion();
  void shoapCreate();
  void towelCreate();
  void dryerCreate();
  void dryerAnimation(int k);  // patch k, from 1; the numbered dryerAnimationK call it

  // Shower and rain.
  void createWaterDrop();
  void Shower_Drop_Animation(float startX, float baseX, float startY, float fallY, float jumpTime, float fallTime,
                             stage::Sprite* drop, float drift);
  void showerAnimation1();
  void waterDropOnFace();
  void WaterDropAnimation(stage::Sprite* drop);
  void bubblesRemoveByShower();

  // ---- scene state ----
  stage::Sprite* bathBackground = nullptr;
  stage::Sprite* tubBack = nullptr;
  stage::Sprite* tubWater = nullptr;
  stage::Sprite* tubFront = nullptr;
  stage::Sprite* showerHead = nullptr;
  stage::Sprite* showerValve = nullptr;
  stage::Sprite* animalFace = nullptr;
  stage::Sprite* animalBody = nullptr;
  stage::Sprite* animalTail = nullptr;  // null without a tail
  std::array<stage::Sprite*, kRainDrops> showerDrops{};

  TopBar topBar;
  int playSound = 0;
  bool driftLeft = false;

  std::array<stage::MenuItemPicture*, kToolCount> toolItems{};
  std::array<stage::Menu*, kToolCount> toolButtons{};
  int activeTool = ToolNone;

  int shampooStep = ShampooIdle;
  int shampooMoved = 0;
  stage::Sprite* shampooBottle = nullptr;
  stage::Sprite* shampooDrop = nullptr;

  stage::Sprite* soapBrush = nullptr;
  std::vector<stage::Sprite*> foamBubbles;  // as many as the animal's foam points
  int soapOn = 0;

  stage::Sprite* towel = nullptr;
  int towelOn = 0;

  std::vector<stage::Sprite*> dryerPatches;  // as many as the animal's patch points
  stage::Sprite* dryer = nullptr;
  stage::Sprite* airBox = nullptr;
  int dryerOn = 0;

  std::vector<stage::Sprite*> bodyDrops;
  int showerOn = 0;

  std::array<stage::Sprite*, kFlyBubbles> flyBubbles{};

  unsigned showerSoundId = 0;
  unsigned brushSoundId = 0;
  unsigned dryerSoundId = 0;

 private:
  stage::Vec2 design(stage::Vec2 p) const;  // a design point placed with the design scales
  stage::Vec2 topRow(stage::Vec2 p) const;  // the same, raised by I5_Height
  stage::Sprite* addSpriteAt(const char* picture, stage::Vec2 at, int z);
  stage::Menu* addToolButton(std::size_t index, const char* picture, void (Bath::*action)(), stage::Vec2 at);
  void shampooMove();
  void soapMove();
  void towelMove();
  void dryerMove();
  void putToolAway();  // the lift, and a cancelled touch
  void showerOff();
  bool inHead(stage::Vec2 p) const;

  const BathAnimal& animal_;
};
