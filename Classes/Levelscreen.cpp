/*
 * Runs the three-page activity picker for the animal in animal_global. init() creates every sprite
 * parked, CharacterAction() gives the buttons that animal's pictures, and nextAction() brings in
 * what the current page shows. Touches are tested against the sprites' present boxes, so parking a
 * sprite is also what switches it off. The page number is the state that ties touches to layout.
 */
#include "Levelscreen.h"

#include "demoClass.h"
#include "stage/render/TextureCache.h"

namespace {
// Which arrows a page shows and the design height of its activity button.
struct PageLayout {
  bool next, previous;
  float buttonY;
};
// By page - 1; the activity button stands at x 384.
constexpr PageLayout kPages[3] = {{true, false, 475}, {true, true, 475}, {false, true, 442}};
}  // namespace

bool Levelscreen::init() {
  if (!stage::Layer::init()) return false;
  ScaleMyView_Init();
  scheduleBannerHook();
  demoClass::ShowFullScreenAd();
  setKeypadEnabled(true);
  setBackKeyRoute(BackKeyRoute::MainMenu);
  demoClass::OrvoPromotion_ShowMoreButton();
  demoClass::OrvoPromotion_ShowHomeScreenPopup(false);
  setTouchEnabled(true);
  readWindowSize();

  backgroundSprite = addSprite("choose_bg.png", 384, 512);
  footpathSprite = addFootpath();

  // The arrows and activity buttons only need to exist at this point; their places come from
  // nextAction() at the end of set-up.
  nextArrow = addSprite("choose_next_normal.png", 0, 0);
  nextArrow->setPosition(kPark10k);
  previousArrow = addSprite("choose_previous_normal.png", 0, 0);
  previousArrow->setPosition(kPark10k);
  bathButton = addSprite("level_bath_normal.png", 0, 0);
  bathButton->setPosition(kPark100k);
  hairButton = addSprite("level_hairstyle_normal.png", 0, 0);
  hairButton->setPosition(kPark100k1M);
  dressupButton = addSprite("level_dressup_tiger_normal.png", 0, 0);
  dressupButton->setPosition(kPark1M);

  homeItem = makeButton("choose_home_normal.png", "choose_home_click.png", [this] { homeAction(); });
  homeMenu = addButton(homeItem, 77, 850);
  soundItem = makeSoundItem(SoundFamily::Pickers);
  soundMenu = addButton(soundItem, 695, 850);
  showSoundState();

  // Must be set before nextAction(): at its initial 0 the layout step would return early and leave
  // the arrows and buttons parked.
  page = 1;
  CharacterAction();
  nextAction();
  return true;
}

// Swaps textures on sprites that init() has already made, so it cannot run before them.
void Levelscreen::CharacterAction() {
  const AnimalRoute* row = animalRoute(animal_global);
  if (!row) return;  // no animal chosen: the set-up pictures stay
  auto& cache = stage::TextureCache::instance();
  bathButton->setTexture(cache.addImage(row->pictures.levelBath));
  hairButton->setTexture(cache.addImage(row->pictures.levelHair));
  dressupButton->setTexture(cache.addImage(row->pictures.levelDressup));
}

void Levelscreen::nextAction() {
  // Everything is parked first, so the page being left needs no clean-up of its own.
  for (stage::Sprite* sprite : {nextArrow, previousArrow, bathButton, hairButton, dressupButton}) {
    sprite->setPosition(kPark1M100k);
  }
  // Guards the table index below; a page outside 1 to 3 shows no arrow and no activity button.
  if (page < 1 || page > 3) return;
  // Page 2 reads kPages[1]: both arrows, with the hair button at design height 475.
  const PageLayout& layout = kPages[page - 1];
  if (layout.next) nextArrow->setPosition(designPoint(703, 220));
  if (layout.previous) previousArrow->setPosition(designPoint(70, 220));
  stage::Sprite* button = page == 1 ? bathButton : page == 2 ? hairButton : dressupButton;
  // Centred from the window's real width; only the height goes through the design conversion, so
  // the 0 passed as x is thrown away.
  button->setPosition(windowSize.width * 0.5f, designPoint(0, layout.buttonY).y);
}

void Levelscreen::homeAction() { goHome(); }

void Levelscreen::touchesBegan(const stage::TouchSet& touches) {
  storeTouchPoint(touches);
  // An arrow ends the handling of the touch. Otherwise the finger would go on to be tested against
  // the button that has just been moved in.
  if (nextArrow->boundingBox().containsPoint(touchPoint)) {
    ++page;
    nextAction();
    return;
  }
  // Page 1 parks this arrow and page 3 parks the other, which is what keeps the page within 1 to
  // 3.
  if (previousArrow->boundingBox().containsPoint(touchPoint)) {
    --page;
    nextAction();
    return;
  }
  // Each button on its own; only the current page's one is on the screen. Every finger of a landing
  // comes here: the first one opens the activity.
  const std::pair<stage::Sprite*, Activity> buttons[] = {
      {dressupButton, Activity::Dressup}, {bathButton, Activity::Bath}, {hairButton, Activity::HairSalon}};
  for (const auto& [button, activity] : buttons) {
    if (!button->boundingBox().containsPoint(touchPoint)) continue;
    // With no table row for the animal the factory is null and the tap does nothing.
    if (SceneFactory factory = route(animal_global, activity)) goToOnFingerDown(factory);
  }
}

void Levelscreen::touchesEnded(const stage::TouchSet& touches) {
  storeTouchPoint(touches);
  logTouchEnd();
}
