#pragma once
// The frame every scene layer of the game shares: the `create`/`scene` factories, the opening of the
// set-up, the 768 x 1024 design-space arithmetic, the banner hooks, the sound switch, the touch point,
// scene changes and the back key. A scene class derives from `FramedScene<Self>` (or, for an activity
// written once over per-animal data, `FramedScene<Self, SharedDesign>` where SharedDesign derives from
// SceneFrame) and keeps only what is its own: pictures, positions, members and handlers.
//
// How an activity scene uses it:
//
//   class Giraffe_Bath : public FramedScene<Giraffe_Bath> {   // create() and scene() come from here
//    public:
//     bool init() override {
//       if (!openActivityFrame("Giraffe_Bath")) return false;  // base set-up, ScaleMyView_Init, hook,
//                                                              // analytics, back key, hideMore,
//                                                              // popup off, touches, window size
//       addSprite("bath_bg.png", 384, 512);                    // design point, design scales
//       auto* sound = makeSoundItem(SoundFamily::BathSalon);   // calls soundAction()
//       auto* menu = stage::Menu::create({sound});
//       menu->setPosition(designPoint(710, 812));
//       addChild(menu, 2);
//       showSoundState();                                      // "on : 1" / "off : 0" + picture
//       ... homeAction -> goHome(Effects::StopAll); levelAction -> goLevel(Effects::StopAll);
//       ... nextAction -> goNeighbour(AnimalGiraffe, Activity::Bath, Step::Next, Effects::StopAll);
//       return true;
//     }
//     void touchesBegan(const stage::TouchSet& t) override { storeTouchPoint(t); ... }
//     void touchesEnded(const stage::TouchSet& t) override { storeTouchPoint(t); logTouchEnd(); ... }
//   };
//
// The back key: `openActivityFrame` routes it to the activity picker ("Tested OK", no stop-all);
// `setBackKeyRoute` picks another route; a scene may also override `backKeyPressed`.
// Banner hooks: `ScaleMyView_Init()` applies the stored request at once (scale Y only), and the
// per-frame `ScaleMyView()` starts a 0.5 s scale-to (1.0, s) when a request waits (GameGlobals.h).
// The touch point is kept in this layer's own node space, so hit tests against the layer's children
// stay right while a banner squashes the layer (at full height it is the window point).
// Scene changes never stack: `goTo` replaces the running scene from the next frame on; a target whose
// set-up failed (null) is logged and the running scene stays. `goToOnFingerDown` opens nothing while a
// change is pending, for finger-down handlers that every finger of a landing reaches.
#include <functional>
#include <string>
#include <typeinfo>

#include "GameGlobals.h"
#include "Navigation.h"
#include "stage/base/Log.h"
#include "stage/base/Ref.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Layer.h"
#include "stage/scene/Menu.h"
#include "stage/scene/MenuItemPicture.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"

// The four families of sound-button pictures.
enum class SoundFamily { MainMenu, Pickers, BathSalon, Dressup };

struct SoundPictures {
  const char* builtFromNormal;
  const char* builtFromSelected;
  const char* on;
  const char* off;
};
const SoundPictures& soundPicturesOf(SoundFamily family);

// Whether leaving a scene first stops every sound effect (activity buttons do; back keys never do).
enum class Effects { Keep, StopAll };

// Where the back key leads.
enum class BackKeyRoute { JavaSide, MainMenu, ActivityPicker, Nowhere };

// Parking points: far outside the design space, where no touch ever lands. One name per point, in
// every scene.
inline constexpr stage::Vec2 kPark10k{10000, 10000};
inline constexpr stage::Vec2 kPark100k10k{100000, 10000};
inline constexpr stage::Vec2 kPark100k{100000, 100000};
inline constexpr stage::Vec2 kPark1M100k{1000000, 100000};
inline constexpr stage::Vec2 kPark100k1M{100000, 1000000};
inline constexpr stage::Vec2 kPark1M{1000000, 1000000};
inline constexpr stage::Vec2 kPark1M10M{1000000, 10000000};

class SceneFrame : public stage::Layer {
 public:
  static constexpr float kDesignWidth = 768;
  static constexpr float kDesignHeight = 1024;

  // ---- factories ----
  // New layer, set-up, deferred release; null when the set-up failed.
  template <class T>
  static T* createLayer() {
    return stage::create<T>();
  }
  // A new scene holding one new layer; null when the layer's set-up failed.
  template <class T>
  static stage::Scene* sceneOf() {
    T* layer = nullptr;
    {
      // The pictures this scene asked for last time are decoded in parallel before its set-up.
      stage::TextureCache::SceneScope pictures(typeid(T).name());
      layer = createLayer<T>();
    }
    if (!layer) {
      stage::log("error: the set-up of a scene failed; no scene to show");
      return nullptr;
    }
    stage::Scene* scene = stage::Scene::create();
    scene->addChild(layer);
    return scene;
  }

  // ---- the frame's members ----
  stage::Vec2 touchPoint;  // last touch, this layer's node space
  stage::Size windowSize;
  float designScaleX = 0;
  float designScaleY = 0;

  // ---- opening of the set-up ----
  // The whole opening of an activity scene: base set-up (false when it fails), ScaleMyView_Init, the
  // per-frame banner hook, the analytics hit (none when `screenName` is null), back key, more-apps
  // button hidden, home-screen popup off, touches, window size. The back key leads to the activity
  // picker.
  bool openActivityFrame(const char* screenName);
  // The pieces, for scenes whose opening differs.
  void scheduleBannerHook();  // ScaleMyView every frame
  void sendScreenView(const char* screenName);
  void enableInput();     // back key and touches
  void readWindowSize();  // windowSize, designScaleX, designScaleY

  // ---- design space ----
  stage::Vec2 designPoint(float x, float y) const;
  stage::Vec2 windowCenter() const;
  void applyDesignScale(stage::Node* node) const;
  // A sprite of `picture` at design point (x, y) with the design scales, added at z.
  stage::Sprite* addSprite(const std::string& picture, float x, float y, int z = 0);
  // A picture item (normal and selected) with the design scales, calling `action`.
  stage::MenuItemPicture* makeButton(const std::string& normal, const std::string& selected,
                                     std::function<void()> action) const;
  // A standard one-item menu holding `item`, placed at design point (x, y), added at z.
  stage::Menu* addButton(stage::MenuItem* item, float x, float y, int z = 0);
  // The Pulse: for ever, scale to the design scale + 10 % of its mean over t s, and back over t s.
  void runPulse(stage::Node* node, float seconds) const;
  // The faint footpath of the main menu and the pickers: at the centre, opacity 70, pulsing over 1 s.
  stage::Sprite* addFootpath();

  // ---- banner ----
  void ScaleMyView_Init();
  void ScaleMyView();

  // ---- sound switch ----
  // The sound item of `family`, built from the family's pictures, calling soundAction.
  stage::MenuItemPicture* makeSoundItem(SoundFamily family);
  // Gives the sound item the picture that matches `check`, with its log line.
  void showSoundState();
  // The sound button's callback: toggles `check` and the volumes.
  void soundAction();
  stage::MenuItemSprite* soundSwitchItem() const { return soundItem_; }

  // ---- touches ----
  void storeTouchPoint(const stage::TouchSet& touches);
  void logTouchEnd() const;  // "--->  X : %3.0f  Y : %3.0f"
  // By default the three handlers only keep the touch point; scenes override them.
  void touchesBegan(const stage::TouchSet& touches) override { storeTouchPoint(touches); }
  void touchesMoved(const stage::TouchSet& touches) override { storeTouchPoint(touches); }
  void touchesEnded(const stage::TouchSet& touches) override { storeTouchPoint(touches); }

  // ---- scene changes ----
  // Replaces the running scene with `next` (deferred to the next frame). Null: logs and keeps the
  // running scene; returns whether a change was asked for.
  bool goTo(stage::Scene* next, Effects effects = Effects::Keep);
  bool goTo(SceneFactory factory, Effects effects = Effects::Keep);
  // For handlers that run once per finger as it lands: when a change is already pending in this
  // frame (another finger of the same landing asked first), builds nothing and returns false, so a
  // landing sets up one scene. Everywhere else the last request of the frame wins.
  bool goToOnFingerDown(SceneFactory factory, Effects effects = Effects::Keep);
  // Through the route table (Navigation.h): the frame knows none of the scenes it opens.
  bool goHome(Effects effects = Effects::Keep);            // HelloWorld
  bool goLevel(Effects effects = Effects::Keep);           // ChooseViewScreen, the animal picker
  bool goActivityPicker(Effects effects = Effects::Keep);  // Levelscreen
  // The activity's previous or next scene (next / previous / done buttons).
  bool goNeighbour(int animal, Activity activity, Step step, Effects effects = Effects::StopAll);

  // ---- back key ----
  void setBackKeyRoute(BackKeyRoute route) { backRoute_ = route; }
  BackKeyRoute backKeyRoute() const { return backRoute_; }
  void backKeyPressed() override;

 private:
  stage::MenuItemPicture* soundItem_ = nullptr;
  SoundFamily soundFamily_ = SoundFamily::MainMenu;
  BackKeyRoute backRoute_ = BackKeyRoute::ActivityPicker;
};

// `create()` and `scene()` of scene class T over the frame (or over a shared design Base that derives
// from SceneFrame).
template <class T, class Base = SceneFrame>
class FramedScene : public Base {
 public:
  using Base::Base;
  static T* create() { return SceneFrame::createLayer<T>(); }
  static stage::Scene* scene() { return SceneFrame::sceneOf<T>(); }
};
