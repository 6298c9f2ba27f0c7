#include "ChooseViewScreen.h"

#include "MenuPanel.h"
#include "SlidingLayer.h"
#include "demoClass.h"
#include "stage/action/MoveTo.h"

namespace {
constexpr const char* kAnimalPictures[6] = {"choose_tiger_normal.png",   "choose_elephant_normal.png",
                                            "choose_duck_normal.png",    "choose_rhino_normal.png",
                                            "choose_giraffe_normal.png", "choose_hippo_normal.png"};
constexpr int kFirstTag = 100;
}  // namespace

bool ChooseViewScreen::init() {
  if (!stage::Layer::init()) return false;
  ScaleMyView_Init();
  scheduleBannerHook();
  setKeypadEnabled(true);
  setBackKeyRoute(BackKeyRoute::MainMenu);
  sendScreenView("ChooseViewScreen");
  tagCounter = kFirstTag;
  setTouchEnabled(true);
  demoClass::OrvoPromotion_ShowHomeScreenPopup(false);
  demoClass::OrvoPromotion_ShowMoreButton();
  readWindowSize();

  backgroundSprite = addSprite("choose_bg.png", 384, 512);
  footpathSprite = addFootpath();

  homeItem = makeButton("choose_home_normal.png", "choose_home_click.png", [this] { homeAction(); });
  homeMenu = addButton(homeItem, 77, 850);
  soundItem = makeSoundItem(SoundFamily::Pickers);
  soundMenu = addButton(soundItem, 695, 850);
  showSoundState();

  createSlidingLayer();
  return true;
}

void ChooseViewScreen::createSlidingLayer() {
  std::vector<stage::MenuItem*> items;
  for (int i = 0; i < 6; ++i) {
    // A pressed animal keeps its look: both images are the same picture.
    auto* item = stage::MenuItemSprite::create(stage::Sprite::create(kAnimalPictures[i]),
                                               stage::Sprite::create(kAnimalPictures[i]),
                                               [this](stage::MenuItem* sender) { AnimalSelection(sender); });
    applyDesignScale(item);
    item->setTag(tagCounter++);
    animalItems[i] = item;
    items.push_back(item);
  }
  const stage::Size tiger = animalItems[0]->contentSize();
  rowMenu = MenuPanel::createWithArray(items);
  rowMenu->alignItemsHorizontallyWithPadding(100 * designScaleX);
  rowMenu->setContentSize({designScaleX * 6 * tiger.width, designScaleY * tiger.height});

  slidingLayer = SlidingLayer::create(SlideHorizontal, {designScaleX * 7 * tiger.width, 0},
                                      {0, 0, windowSize.width, designScaleY * 780}, {0, 0, 0, 0});
  slidingLayer->addChildWithSize(rowMenu, rowMenu->contentSize(), AlignCenter);
  addChild(slidingLayer, 50);

  // The row enters from the left; its own step springs it back onto x = 0 afterwards.
  slidingLayer->setPosition(designPoint(-3500, 0));
  slidingLayer->runAction(stage::MoveTo::create(1.0f, designPoint(200, 0)));
}

void ChooseViewScreen::AnimalSelection(stage::MenuItem* item) {
  const int animal = item->tag() - kFirstTag + 1;
  if (animal < AnimalTiger || animal > AnimalHippo) return;
  if (temp1 != SlideAtRest) return;  // the lift ends a drag of the row, not a tap
  animal_global = animal;
  goActivityPicker();
}

void ChooseViewScreen::homeAction() { goHome(); }

void ChooseViewScreen::touchesEnded(const stage::TouchSet& touches) {
  storeTouchPoint(touches);
  logTouchEnd();
}
