/*
 * Sets up a scene layer, places and scales its pictures from design coordinates, and runs its
 * sound button, touch point, scene changes and back key. readWindowSize fills the window size and
 * design scales that the placing and button helpers read; until it has run the scales are 0, so it
 * comes before any picture is added. makeSoundItem stores the item and family that showSoundState
 * and soundAction later work on. Scene changes, from the back key too, look up a factory in the
 * route table and end in the goTo that takes a finished scene.
 */
#include "SceneFrame.h"

#include "GoogleAnalytics.h"
#include "demoClass.h"
#include "stage/action/RepeatForever.h"
#include "stage/action/ScaleTo.h"
#include "stage/action/Sequence.h"
#include "stage/audio/Audio.h"
#include "stage/core/Director.h"

namespace {
// Indexed by the numeric value of SoundFamily, so the rows must keep the enum's order and a new
// family needs its own row: BathSalon is 2 and picks the third row.
constexpr SoundPictures kSoundPictures[] = {
    {"main_sound_normal.png", "main_sound_over.png", "main_sound_normal.png", "main_sound_off.png"},
    {"choose_sound_on_normal.png", "choose_sound_on_over.png", "choose_sound_on_normal.png", "choose_sound_off.png"},
    {"bath_button_soundon.png", "bath_button_soundon.png", "bath_button_soundon.png", "bath_button_soundoff.png"},
    {"dressup_soundon.png", "dressup_soundon.png", "dressup_soundon.png", "dressup_soundoff.png"},
};
constexpr float kBannerSeconds = 0.5f;
}  // namespace

const SoundPictures& soundPicturesOf(SoundFamily family) { return kSoundPictures[static_cast<int>(family)]; }

// ---- opening ----

bool SceneFrame::openActivityFrame(const char* screenName) {
  // A failed base set-up stops here, before any hook, analytics child or banner change is made.
  if (!stage::Layer::init()) return false;
  ScaleMyView_Init();
  scheduleBannerHook();
  if (screenName) sendScreenView(screenName);
  setKeypadEnabled(true);
  demoClass::OrvoPromotion_HideMoreButton();
  demoClass::OrvoPromotion_ShowHomeScreenPopup(false);
  setTouchEnabled(true);
  readWindowSize();
  // Overwrites any route set earlier, so a scene that wants another one calls setBackKeyRoute
  // after this method.
  backRoute_ = BackKeyRoute::ActivityPicker;
  return true;
}

void SceneFrame::scheduleBannerHook() { schedule(&SceneFrame::ScaleMyView); }

void SceneFrame::sendScreenView(const char* screenName) {
  // Built by plain new: once added, this layer is its only owner.
  auto* analytics = new GoogleAnalytics();
  addChild(analytics);
  analytics->call_google_analytics(screenName);
}

void SceneFrame::enableInput() {
  setKeypadEnabled(true);
  setTouchEnabled(true);
}

void SceneFrame::readWindowSize() {
  windowSize = stage::Director::instance().winSize();
  // The axes scale separately: a 1536 x 2048 window gives 2 and 2, while 1080 x 1920 gives 1.40625
  // and 1.875 and stretches pictures upwards.
  designScaleX = windowSize.width / kDesignWidth;
  designScaleY = windowSize.height / kDesignHeight;
}

// ---- design space ----

stage::Vec2 SceneFrame::designPoint(float x, float y) const {
  return {windowSize.width / kDesignWidth * x, windowSize.height / kDesignHeight * y};
}

stage::Vec2 SceneFrame::windowCenter() const { return {windowSize.width * 0.5f, windowSize.height * 0.5f}; }

void SceneFrame::applyDesignScale(stage::Node* node) const { node->setScale(designScaleX, designScaleY); }

stage::Sprite* SceneFrame::addSprite(const std::string& picture, float x, float y, int z) {
  stage::Sprite* sprite = stage::Sprite::create(picture);
  sprite->setPosition(designPoint(x, y));
  applyDesignScale(sprite);
  addChild(sprite, z);
  return sprite;
}

stage::MenuItemPicture* SceneFrame::makeButton(const std::string& normal, const std::string& selected,
                                               std::function<void()> action) const {
  // The lambda holds its own copy of the action, and an empty one makes a button that does nothing
  // when pressed.
  auto* item = stage::MenuItemPicture::create(normal, selected, [action](stage::MenuItem*) {
    if (action) action();
  });
  applyDesignScale(item);
  return item;
}

stage::Menu* SceneFrame::addButton(stage::MenuItem* item, float x, float y, int z) {
  stage::Menu* menu = stage::Menu::create({item});
  // The design point goes to the menu; the item keeps whatever position it has inside it.
  menu->setPosition(designPoint(x, y));
  addChild(menu, z);
  return menu;
}

void SceneFrame::runPulse(stage::Node* node, float seconds) const {
  // Swell by a tenth of the mean design scale (taken in double, kept as float).
  float d = static_cast<float>((static_cast<double>(designScaleX) + static_cast<double>(designScaleY)) * 0.5 * 0.1);
  // Both targets are absolute, so the node should already stand at the design scale. With scales 2
  // and 1, d is 0.15: it swells to 2.15 and 1.15, then returns to 2 and 1.
  node->runAction(stage::RepeatForever::create(
      stage::Sequence::create({stage::ScaleTo::create(seconds, designScaleX + d, designScaleY + d),
                               stage::ScaleTo::create(seconds, designScaleX, designScaleY)})));
}

stage::Sprite* SceneFrame::addFootpath() {
  stage::Sprite* footpath = addSprite("main_footpath.png", 384, 512);
  footpath->setOpacity(70);
  runPulse(footpath, 1.0f);
  return footpath;
}

// ---- banner ----

void SceneFrame::ScaleMyView_Init() {
  BannerRequest request = takeBannerRequest();
  // Anchored at the middle of the bottom edge, so a smaller scale lowers the top and leaves the
  // bottom in place.
  setAnchorPoint({0.5f, 0.0f});
  setScaleY(bannerScaleOf(request.scalePixels));
}

void SceneFrame::ScaleMyView() {
  BannerRequest request = takeBannerRequest();
  // Runs every frame, so without this return a new scale action would start each time.
  if (!request.pending) return;
  setAnchorPoint({0.5f, 0.0f});
  runAction(stage::ScaleTo::create(kBannerSeconds, 1.0f, bannerScaleOf(request.scalePixels)));
}

// ---- sound switch ----

stage::MenuItemPicture* SceneFrame::makeSoundItem(SoundFamily family) {
  const SoundPictures& pictures = soundPicturesOf(family);
  // Remembered so that later picture changes use the same row; a second call makes the newer item
  // the one that gets switched.
  soundFamily_ = family;
  soundItem_ = makeButton(pictures.builtFromNormal, pictures.builtFromSelected, [this] { soundAction(); });
  return soundItem_;
}

namespace {
void givePicture(stage::MenuItemSprite* item, const char* picture) {
  // Both states get the same picture, each in a sprite of its own, so after the first switch the
  // item no longer shows the separate pressed picture it was built with.
  item->setNormalImage(stage::Sprite::create(picture));
  item->setSelectedImage(stage::Sprite::create(picture));
}
}  // namespace

void SceneFrame::showSoundState() {
  if (!soundItem_) return;
  const SoundPictures& pictures = soundPicturesOf(soundFamily_);
  if (check == SoundOn) {
    stage::log("on : %d", check);
    givePicture(soundItem_, pictures.on);
  } else {
    stage::log("off : %d", check);
    givePicture(soundItem_, pictures.off);
  }
}

void SceneFrame::soundAction() {
  const SoundPictures& pictures = soundPicturesOf(soundFamily_);
  auto& audio = stage::Audio::shared();
  if (check != SoundOff) {
    // Logged before `check` changes, so the number is the state being left, not the new one.
    stage::log("off : %d", check);
    if (soundItem_) givePicture(soundItem_, pictures.off);
    // Muting sets the volumes to 0 and stops nothing. Switching on sets fixed levels instead of
    // restoring old ones: music that played at 0.2 comes back at 0.5.
    audio.setBackgroundMusicVolume(0.0f);
    audio.setEffectsVolume(0.0f);
    check = SoundOff;
  } else {
    stage::log("on : %d", check);
    if (soundItem_) givePicture(soundItem_, pictures.on);
    audio.setBackgroundMusicVolume(0.5f);
    audio.setEffectsVolume(1.0f);
    check = SoundOn;
  }
}

// ---- touches ----

void SceneFrame::storeTouchPoint(const stage::TouchSet& touches) {
  // An empty set keeps the previous point; otherwise the first touch alone counts.
  if (touches.empty()) return;
  touchPoint = convertToNodeSpace(touches.front()->location());
}

void SceneFrame::logTouchEnd() const {
  stage::log("--->  X : %3.0f  Y : %3.0f", static_cast<double>(touchPoint.x), static_cast<double>(touchPoint.y));
}

// ---- scene changes ----

bool SceneFrame::goTo(stage::Scene* next, Effects effects) {
  // Tested before the effects are stopped, so a null scene leaves them playing. The factory
  // overload stops them before building, so there they are silent even if the set-up then fails.
  if (!next) {
    stage::log("error: no scene to change to; the running scene stays");
    return false;
  }
  if (effects == Effects::StopAll) stage::Audio::shared().stopAllEffects();
  stage::Director::instance().replaceScene(next);
  return true;
}

bool SceneFrame::goTo(SceneFactory factory, Effects effects) {
  if (!factory) {
    stage::log("error: no scene to change to; the running scene stays");
    return false;
  }
  // Effects stop before the target is built, as the buttons ask for.
  if (effects == Effects::StopAll) stage::Audio::shared().stopAllEffects();
  // Keep, because the effects were already stopped above; a second stop would also cut off sounds
  // the new scene starts in its set-up.
  return goTo(factory(), Effects::Keep);
}

bool SceneFrame::goToOnFingerDown(SceneFactory factory, Effects effects) {
  // Checked before the target is built: its set-up already sends its analytics hit.
  if (stage::Director::instance().pendingScene()) return false;
  return goTo(factory, effects);
}

bool SceneFrame::goHome(Effects effects) { return goTo(route(Destination::Home), effects); }
bool SceneFrame::goLevel(Effects effects) { return goTo(route(Destination::Level), effects); }
bool SceneFrame::goActivityPicker(Effects effects) { return goTo(route(Destination::Picker), effects); }

bool SceneFrame::goNeighbour(int animal, Activity activity, Step step, Effects effects) {
  return goTo(neighbour(animal, activity, step), effects);
}

// ---- back key ----

void SceneFrame::backKeyPressed() {
  switch (backRoute_) {
    case BackKeyRoute::JavaSide:
      // Called for its effect alone; this route changes no scene.
      demoClass::getInstance();
      break;
    case BackKeyRoute::MainMenu:
      // Uses the default Effects::Keep, so running sound effects play on into the next scene.
      goHome();
      stage::log("Tested OK");
      break;
    case BackKeyRoute::ActivityPicker:
      goActivityPicker();
      stage::log("Tested OK");
      break;
    case BackKeyRoute::Nowhere:
      break;
  }
}
