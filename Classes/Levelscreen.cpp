#include "Levelscreen.h"

#include "demoClass.h"
#include "stage/render/TextureCache.h"

namespace {
struct AnimalButtons {
  const char* bath;
  const char* hair;
  const char* dressup;
};
// By AnimalId - 1.
constexpr AnimalButtons kButtons[6] = {
    {"level_bath_tiger_normal.png", "level_hair_tiger_normal.png", "level_dressup_tiger_normal.png"},
    {"level_bath_elephant_normal.png", "level_hair_elephant_normal.png", "level_dressup_elephant_normal.png"},
    {"level_bath_duck_normal.png", "level_hair_duck_normal.png", "level_dressup_duck_normal.png"},
    {"level_bath_rhino_normal.png", "level_hair_rhino_normal.png", "level_dressup_rhino_normal.png"},
    {"level_bath_giraffe_normal.png", "level_hair_giraffe_normal.png", "level_dressup_giraffe_normal.png"},
    {"level_bath_hippo_normal.png", "level_hair_hippo_normal.png", "level_dressup_hippo_normal.png"},
};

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

  page = 1;
  CharacterAction();
  nextAction();
  return true;
}

void Levelscreen::CharacterAction() {
  if (animal_global < AnimalTiger || animal_global > AnimalHippo) return;
  const AnimalButtons& pictures = kButtons[animal_global - 1];
  auto& cache = stage::TextureCache::instance();
  bathButton->setTexture(cache.addImage(pictures.bath));
  hairButton->setTexture(cache.addImage(pictures.hair));
  dressupButton->setTexture(cache.addImage(pictures.dressup));
}

void Levelscreen::nextAction() {
  for (stage::Sprite* sprite : {nextArrow, previousArrow, bathButton, hairButton, dressupButton}) {
    sprite->setPosition(kPark1M100k);
  }
  if (page < 1 || page > 3) return;
  const PageLayout& layout = kPages[page - 1];
  if (layout.next) nextArrow->setPosition(designPoint(703, 220));
  if (layout.previous) previousArrow->setPosition(designPoint(70, 220));
  stage::Sprite* button = page == 1 ? bathButton : page == 2 ? hairButton : dressupButton;
  button->setPosition(windowSize.width * 0.5f, designPoint(0, layout.buttonY).y);
}

void Levelscreen::homeAction() { goHome(); }

void Levelscreen::touchesBegan(const stage::TouchSet& touches) {
  storeTouchPoint(touches);
  if (nextArrow->boundingBox().containsPoint(touchPoint)) {
    ++page;
    nextAction();
    return;
  }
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
    if (SceneFactory factory = route(animal_global, activity)) goToOnFingerDown(factory);
  }
}

void Levelscreen::touchesEnded(const stage::TouchSet& touches) {
  storeTouchPoint(touches);
  logTouchEnd();
}
