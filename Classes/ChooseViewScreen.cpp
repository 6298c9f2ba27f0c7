#include "ChooseViewScreen.h"

#include "MenuPanel.h"
#include "SlidingLayer.h"
#include "demoClass.h"
#include "stage/action/MoveTo.h"

namespace {
// The row's items are tagged from 100 on, in the route table's order.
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
  animalItems.clear();
  for (const AnimalRoute& row : animalRoutes()) {
    // A pressed animal keeps its look: both images are the same picture.
    auto* item = stage::MenuItemSprite::create(stage::Sprite::create(row.pictures.choose),
                                               stage::Sprite::create(row.pictures.choose),
                                               [this](stage::MenuItem* sender) { AnimalSelection(sender); });
    applyDesignScale(item);
    item->setTag(tagCounter++);
    animalItems.push_back(item);
    items.push_back(item);
  }
  // Every item is measured by the first one's picture; the layer is one item wider than the row.
  const float count = static_cast<float>(animalItems.size());
  const stage::Size first = animalItems.front()->contentSize();
  rowMenu = MenuPanel::createWithArray(items);
  rowMenu->alignItemsHorizontallyWithPadding(100 * designScaleX);
  rowMenu->setContentSize({designScaleX * count * first.width, designScaleY * first.height});

  slidingLayer = SlidingLayer::create(SlideHorizontal, {designScaleX * (count + 1) * first.width, 0},
                                      {0, 0, windowSize.width, designScaleY * 780}, {0, 0, 0, 0});
  slidingLayer->addChildWithSize(rowMenu, rowMenu->contentSize(), AlignCenter);
  addChild(slidingLayer, 50);

  // The row enters from the left; its own step springs it back onto x = 0 afterwards.
  slidingLayer->setPosition(designPoint(-3500, 0));
  slidingLayer->runAction(stage::MoveTo::create(1.0f, designPoint(200, 0)));
}

void ChooseViewScreen::AnimalSelection(stage::MenuItem* item) {
  const std::span<const AnimalRoute> rows = animalRoutes();
  const int at = item->tag() - kFirstTag;
  if (at < 0 || static_cast<std::size_t>(at) >= rows.size()) return;
  if (temp1 != SlideAtRest) return;  // the lift ends a drag of the row, not a tap
  animal_global = rows[static_cast<std::size_t>(at)].animal;
  goActivityPicker();
}

void ChooseViewScreen::homeAction() { goHome(); }

void ChooseViewScreen::touchesEnded(const stage::TouchSet& touches) {
  storeTouchPoint(touches);
  logTouchEnd();
}
