#pragma once
// The hair salon, written once for every animal over its HairSalonAnimal record: the top bar with its
// option column, the animal (face, body, tail) with its idle loops, and three tools picked by the tool
// buttons: scissors that cut the hair tufts one by one, a comb that sheds single hairs while it is
// drawn over the animal, and nail clipping in a zoomed paw view.
//
// Only one tool is in use at a time; the tool buttons stay disabled from the pick until its job is
// done. The buttons sit in MenuPanels, which fire on the lift and still let this layer see every phase
// of the same touch, so the layer's own handlers drive the tools.
//
// Each animal's class is thin: it hands its record to this class and gets `create`/`scene` from the
// frame.
//
//   class Duck_HairSalon : public FramedScene<Duck_HairSalon, HairSalon> {
//    public:
//     Duck_HairSalon() : FramedScene(record()) {}
//     static const HairSalonAnimal& record();   // lives in Duck_HairSalon.cpp
//   };
#include <set>
#include <vector>

#include "HairSalonAnimal.h"
#include "SceneFrame.h"
#include "TopBar.h"
#include "stage/render/Texture2D.h"

namespace stage {
class Menu;
class MenuItem;
class MenuItemPicture;
class Sprite;
}  // namespace stage
class MenuPanel;

// The tool in hand.
enum HairSalonTool { SalonToolNone = 0, SalonToolHaircut = 1, SalonToolComb = 2, SalonToolNails = 3 };

// The nail cutter: idle, free (it follows the finger) or snapped onto a nail, waiting for a tap.
enum CutterState { CutterIdle = 0, CutterFree = 1, CutterSnapped = 2 };

class HairSalon : public SceneFrame {
 public:
  explicit HairSalon(const HairSalonAnimal& animal) : animal_(animal) {}
  const HairSalonAnimal& animal() const { return animal_; }

  bool init() override;
  void onExit() override;

  // ---- top bar ----
  void homeAction();
  void levelAction();
  void nextAction();
  void previousAction();
  void selectAction();
  int menuOpen() const { return topBar.column.menuOpen(); }

  // ---- idle loops ----
  void tigerAnimation();
  void faceTailRotation();

  // ---- tools ----
  void setCharacterHair();
  void haircutCreate();
  void nailCutCreate();
  void combCreate();
  void haircutAction();
  void combAction();
  void nailCutAction();
  void resetflag();
  void productEnabled();
  void productDisabled();
  void siczerAnimation();
  void combAnimation();
  void hideBigCharacter();
  void showBigCharacter();

  void touchesBegan(const stage::TouchSet& touches) override;
  void touchesMoved(const stage::TouchSet& touches) override;
  void touchesEnded(const stage::TouchSet& touches) override;
  void touchesCancelled(const stage::TouchSet& touches) override;

  // The comb sheds its bursts from here; the burst's gravity for a comb at `combX` and a touch at `touchY`.
  static stage::Vec2 burstGravity(float combX, float touchY, stage::Vec2 kindGravity);

  // ---- scene members (plain pointers to children) ----
  stage::Sprite* background = nullptr;
  TopBar topBar;
  stage::MenuItemPicture* previousItem = nullptr;
  stage::Menu* previousMenu = nullptr;

  stage::Sprite* surface = nullptr;
  stage::Sprite* stand = nullptr;
  stage::Sprite* face = nullptr;
  stage::Sprite* body = nullptr;
  stage::Sprite* tail = nullptr;  // stays null for an animal without a tail

  stage::MenuItemPicture* haircutItem = nullptr;
  stage::MenuItemPicture* combItem = nullptr;
  stage::MenuItemPicture* nailItem = nullptr;
  MenuPanel* haircutPanel = nullptr;
  MenuPanel* combPanel = nullptr;
  MenuPanel* nailPanel = nullptr;

  // ---- tool state (all zero at creation) ----
  int toolMode = SalonToolNone;
  stage::Sprite* scissor = nullptr;
  stage::Sprite* scissorProbe = nullptr;
  int scissorOn = 0;
  std::vector<stage::Sprite*> hairTufts;  // sized from the animal's tufts
  std::vector<int> tuftCut;
  stage::Sprite* comb = nullptr;
  int combOn = 0;
  stage::Sprite* nailCutter = nullptr;
  stage::Sprite* cutterProbe = nullptr;
  stage::Sprite* pawZoom = nullptr;
  std::vector<stage::Sprite*> nails;  // sized from the animal's nails
  std::vector<stage::Sprite*> nailHitBoxes;
  int cutterState = CutterIdle;
  int selectedNail = 0;  // 1..K under the snapped cutter, 0 none
  int clipState = 0;     // 0 none, 1 armed, 2 clipped
  std::vector<int> nailClipped;
  int particleIndex = 0;
  stage::TexturePtr particleTexture;
  unsigned scissorSoundId = 0;

 private:
  void addTopBar();
  void addAnimal();
  void addToolButtons();
  MenuPanel* addToolButton(const char* picture, void (HairSalon::*action)(), float x, float y,
                           stage::MenuItemPicture** item);
  void cutTuftUnderProbe();
  void combOver();
  void catchCutter();
  void clipSelectedNail();
  void finishHaircut();
  void finishComb();
  // The first touch of `touches` that began while the comb was in hand, or null.
  const stage::Touch* strokeFinger(const stage::TouchSet& touches) const;
  void closeNailView();
  bool allTuftsCut() const;
  bool allNailsClipped() const;
  void stopScissorLoop();
  // The action of a cut tuft or clipped nail: a hop to `hop`, a fall to `landing`, then it shrinks away.
  stage::Action* hopFallShrink(stage::Vec2 hop, stage::Vec2 landing, float fallSeconds) const;

  const HairSalonAnimal& animal_;
  // The fingers that went down after the comb was picked: only they draw the comb and end it, so a
  // finger already down at the pick neither moves the comb nor puts it away when it lifts.
  std::set<int> combStrokeFingers_;
  bool scissorLooping_ = false;
};
