/*
 * Turns one animal's record into a playable scene. init makes one Category per record entry, and
 * the helpers it then calls fill in that entry's button, accessory, stars and panel, so
 * categories_ must be filled before they run. A button tap goes through Product_selectionAction to
 * showPanel; an item tap goes through its category's handler to itemAction, which works out the
 * item from the sender's tag. doneAction hides the interface, takes the photo, and sets inert_,
 * which the tap handlers test before acting.
 */
#include "Dressup.h"

#include "DressupPhoto.h"
#include "IdleLoop.h"
#include "MenuPanel.h"
#include "SlidingLayer.h"
#include "stage/action/Animate.h"
#include "stage/action/DelayTime.h"
#include "stage/action/RepeatForever.h"
#include "stage/action/ScaleTo.h"
#include "stage/action/Sequence.h"
#include "stage/platform/Random.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Animation.h"
#include "stage/scene/MenuItemSprite.h"

namespace {

constexpr float kBodyAnimationSeconds = 4.0f;
constexpr float kStarsShowSeconds = 3.0f;
// A fixed key lets itemAction cancel a pending hide before it schedules a new one.
constexpr const char* kStopStarsKey = "stopDressupStarAnimation";
constexpr float kPanelEntryX = 1024;
constexpr float kPanelBandHeight = 150;
constexpr float kItemGap = 50;
constexpr stage::Vec2 kBottomBarPoint{384, 30};

// The item handler of each category, in `DressupCategory` order.
constexpr void (Dressup::*kItemHandlers[kDressupCategoryKinds])(stage::MenuItem*) = {
    &Dressup::dress_Action,    &Dressup::earing_Action,  &Dressup::shoes_Action,
    &Dressup::nacklash_Action, &Dressup::goggles_Action, &Dressup::cap_Action};

}  // namespace

// The comparison matters when another scene of the same animal has already stored its own panel:
// the shared pointer then differs from c.panel and is left alone.
Dressup::~Dressup() {
  // The panel pointers outlive the scene; leave none pointing at a panel that is gone.
  for (const Category& c : categories_)
    if (c.data && *c.data->panel == c.panel) *c.data->panel = nullptr;
}

bool Dressup::init() {
  // A failure here comes before categories_ is filled, so the destructor finds nothing to walk.
  if (!openActivityFrame(animal_.className)) return false;
  animal_global = animal_.animalId;

  background = addSprite("dressup_bg.png", 384, 512);
  if (animal_.tail) {
    tail = addSprite(animal_.tail->picture, animal_.tail->position.x, animal_.tail->position.y);
    tail->setAnchorPoint(animal_.tail->anchor);
  }
  // front() needs at least one picture in the idle row.
  body = addSprite(animal_.idle.pictures().front(), animal_.body.x, animal_.body.y);
  bottomBar = addSprite("dressup_panel_.png", kBottomBarPoint.x, kBottomBarPoint.y);
  bottomBar->setScale(1.2f * (designScaleX + designScaleY) / 2, designScaleY);

  // data refers into animal_, so c.data points at the record's own entry and the record must
  // outlive the scene. The list does not grow after this loop, which keeps the pointers returned
  // by category() valid.
  categories_.reserve(animal_.categories.size());
  for (const DressupCategoryData& data : animal_.categories) {
    Category c;
    c.data = &data;
    categories_.push_back(c);
  }
  addCategoryButtons();
  addAccessories();
  addOptionColumn();

  photoFrame = addSprite("Main_Photo_Frame.png", 384, 512, 35);
  photoFrame->setVisible(false);

  addItemStars();
  stopDressupStarAnimation();
  createSlidingLayer();

  schedule(&Dressup::TigerAnimation, kBodyAnimationSeconds);
  if (tail) faceTailRotation();
  // Agrees with createSlidingLayer, which puts the panel at index 0 at the entry position and
  // parks the others.
  currentCategory = 1;
  column_.foldIn();
  return true;
}

// Searches because an animal may leave kinds out, so the enum value is not an index into
// categories_. For the duck, which has no Earring, Shoes has value 2 but sits at index 1.
const Dressup::Category* Dressup::category(DressupCategory kind) const {
  for (const Category& c : categories_)
    if (c.data->category == kind) return &c;
  return nullptr;
}

// ---- set-up pieces ----

void Dressup::addCategoryButtons() {
  // Places go by index, so a kind that is left out makes no gap: the duck's Necklace is at index 2
  // and gets y 535. kDressupButtonY has 6 entries, so a record must not list more than 6
  // categories.
  for (std::size_t i = 0; i < categories_.size(); ++i) {
    Category& c = categories_[i];
    const DressupCategoryKind& kind = dressupCategoryKind(c.data->category);
    c.button = stage::MenuItemPicture::create(kind.buttonPicture, kind.buttonPicture,
                                              [this](stage::MenuItem* sender) { Product_selectionAction(sender); });
    applyDesignScale(c.button);
    // Product_selectionAction finds the category again from this tag alone.
    c.button->setTag(kind.buttonTag);
    c.buttonMenu = addButton(c.button, kDressupButtonX, kDressupButtonY[i]);
  }
}

void Dressup::addAccessories() {
  for (Category& c : categories_) {
    const stage::Vec2 place = c.data->place;
    // Each accessory is made with picture 1 at its worn place; all but the dress then move to
    // their parking point, so the animal starts with only the dress on.
    c.accessory = addSprite(dressupAccessoryPicture(animal_, c.data->category, 1), place.x, place.y);
    if (c.data->category != DressupCategory::Dress)
      c.accessory->setPosition(dressupCategoryKind(c.data->category).setUpParking);
  }
}

void Dressup::addOptionColumn() {
  column_.begin(this, {710, 775}, designScaleX, designScaleY);
  homeMenu = column_.addButton("dressup_home.png", [this] { homeAction(); }, {710, 295});
  levelMenu = column_.addButton("dressup_level.png", [this] { levelAction(); }, {710, 415});
  soundMenu = column_.addButton(makeSoundItem(SoundFamily::Dressup), {710, 535});
  showSoundState();
  previousMenu = column_.addButton("dressup_previous.png", [this] { prevAction(); }, {710, 655});
  optionMenu = column_.addOptionButton("dressup_option.png", [this] { selectAction(); });
  auto* done = stage::MenuItemPicture::create("dressup_done.png", "dressup_done.png",
                                              [this](stage::MenuItem* sender) { doneAction(sender); });
  applyDesignScale(done);
  // Done goes straight onto the scene instead of through column_, but uses the column's z-order.
  doneMenu = addButton(done, 563, 775, OptionColumn::kZOrder);
}

void Dressup::addItemStars() {
  const float twinkle = 1.5f * (designScaleX + designScaleY) / 2;
  for (Category& c : categories_) {
    // Stars of all categories share one flat list, so each category remembers where its run
    // begins. The duck's 6 dress stars take 0 to 5, and its shoes start at 6.
    c.firstStar = itemStars.size();
    for (const stage::Vec2& point : c.data->stars) {
      auto* star = stage::Sprite::create("main_star.png");
      star->setPosition(designPoint(point.x, point.y));
      // Growing takes 0.5 s and shrinking 0.3 s, so with its wait a cycle lasts 0.8, 1.8 or 2.8 s.
      // That is under kStarsShowSeconds, so even the slowest star has time for a full cycle while
      // shown.
      star->setScale(0);
      addChild(star);
      // Each star waits its own 0, 1 or 2 s in every cycle, so they never twinkle in step.
      const float wait = static_cast<float>(stage::random::arc4random() % 3);
      star->runAction(stage::RepeatForever::create(stage::Sequence::create(
          {stage::DelayTime::create(wait), stage::ScaleTo::create(0.5f, twinkle), stage::ScaleTo::create(0.3f, 0)})));
      itemStars.push_back(star);
    }
  }
}

void Dressup::createSlidingLayer() {
  const float gap = kItemGap * (designScaleX + designScaleY) / 2;
  for (std::size_t k = 0; k < categories_.size(); ++k) {
    Category& c = categories_[k];
    const DressupCategory kind = c.data->category;
    const int base = dressupCategoryKind(kind).itemTagBase;
    c.items.clear();
    for (int i = 0; i < c.data->items; ++i) {
      const std::string picture = dressupPanelPicture(animal_, kind, i);
      // The handler is looked up by enum value, not by k, so kItemHandlers has to keep the enum's
      // order even for kinds this animal lacks.
      auto* item = stage::MenuItemSprite::create(stage::Sprite::create(picture), stage::Sprite::create(picture),
                                                 [this, handler = kItemHandlers[static_cast<int>(kind)]](
                                                     stage::MenuItem* sender) { (this->*handler)(sender); });
      item->setScale(designScaleX, designScaleY);
      // itemAction subtracts the same base to get i back. Bases lie 1000 apart, so a category with
      // up to 1000 items keeps its tags to itself.
      item->setTag(base + i);
      c.items.push_back(item);
    }
    // Item 0 sets the content size for the whole row, so every category needs at least one item.
    // With an item 0 that is 100 wide, a factor of 22 and a scale of 1, the content is 2200 wide.
    const stage::Size first = c.items.front()->contentSize();
    const float width = designScaleX * first.width * c.data->widthFactor;
    c.itemMenu = MenuPanel::createWithArray(c.items);
    c.itemMenu->alignItemsHorizontallyWithPadding(gap);
    c.itemMenu->setContentSize({width, designScaleY * first.height});

    // The new panel also goes into the category's process-wide pointer, replacing what was there;
    // the destructor clears it only while it still holds this panel.
    c.panel = SlidingLayer::create(SlideHorizontal, {width, 0},
                                   {0, 0, windowSize.width, kPanelBandHeight * designScaleY}, {0, 0, 0, 0});
    *c.data->panel = c.panel;
    c.panel->addChildWithSize(c.itemMenu, c.itemMenu->contentSize(), AlignCenter);
    addChild(c.panel);
    // The first panel starts at y 0 here, while showPanel uses the record's panelY.
    if (k == 0)
      c.panel->setPosition(kPanelEntryX * designScaleX, 0);
    else
      c.panel->setPosition(kPark100k1M);
  }
}

// ---- option column and navigation ----

void Dressup::selectAction() {
  if (inert_) return;
  column_.toggle();
}

void Dressup::homeAction() {
  if (!inert_) goHome(Effects::StopAll);
}

void Dressup::levelAction() {
  if (!inert_) goLevel(Effects::StopAll);
}

void Dressup::prevAction() {
  if (!inert_) goNeighbour(animal_.animalId, Activity::Dressup, Step::Previous, Effects::StopAll);
}

void Dressup::backKeyPressed() {
  if (!inert_) SceneFrame::backKeyPressed();  // to the activity picker, effects left playing
}

// ---- categories and items ----

void Dressup::Product_selectionAction(stage::MenuItem* sender) {
  if (inert_) return;
  stopDressupStarAnimation();
  // Parking every panel first means at most one is in place afterwards, and none when the tag
  // matches no category.
  parkPanels();
  const std::optional<DressupCategory> kind = dressupCategoryOfButton(sender->tag());
  if (!kind) return;
  for (std::size_t k = 0; k < categories_.size(); ++k) {
    if (categories_[k].data->category != *kind) continue;
    // Stored counting from 1: the duck's cap button, tag 106, is found at index 4 and gives 5.
    currentCategory = static_cast<int>(k) + 1;
    showPanel(categories_[k]);
  }
}

void Dressup::showPanel(const Category& c) {
  c.panel->setPosition(kPanelEntryX * designScaleX, c.data->panelY * designScaleY);
}

void Dressup::parkPanels() {
  for (const Category& c : categories_) c.panel->setPosition(kPark1M);
}

void Dressup::itemAction(DressupCategory kind, stage::MenuItem* sender) {
  if (inert_ || temp1 != SlideAtRest) return;  // the finger that lifted had dragged the panels
  const Category* c = category(kind);
  if (!c) return;
  // For shoes the base is 3000, so tag 3004 gives item 4.
  const int item = sender->tag() - dressupCategoryKind(kind).itemTagBase;
  // Taking off only moves the sprite. It returns before the star code, so stars already showing
  // keep their running timer.
  if (item == 0) {
    c->accessory->setPosition(kPark1M10M);
    return;
  }
  // With 16 items, the values that pass are 1 to 15.
  if (item < 1 || item >= c->data->items) return;

  // Without this, the timer of an earlier pick would cut the new one short: a second pick 2 s
  // after the first would lose its stars after 1 s.
  unschedule(kStopStarsKey);
  for (std::size_t s = 0; s < c->data->stars.size(); ++s) itemStars[c->firstStar + s]->setVisible(true);
  scheduleOnce(
      kStopStarsKey, [this](float) { stopDressupStarAnimation(); }, kStarsShowSeconds);

  c->accessory->setPosition(designPoint(c->data->place.x, c->data->place.y));
  // Only the texture changes: every accessory of a category keeps the size of its picture 1.
  c->accessory->setTexture(stage::TextureCache::instance().addImage(dressupAccessoryPicture(animal_, kind, item)));
}

void Dressup::stopDressupStarAnimation() {
  // Only visibility changes. The scaling actions set up in addItemStars are not stopped, so no new
  // action is needed when itemAction shows the stars again.
  for (stage::Sprite* star : itemStars) star->setVisible(false);
}

// ---- the animal ----

void Dressup::TigerAnimation() {
  // A new run every period: it neither stops an earlier run nor puts the rest picture back.
  body->runAction(stage::Animate::create(IdleLoop::animation(animal_.idle.pictures(), animal_.frameDelay)));
}

void Dressup::faceTailRotation() {
  // init sets tail only when the record has one, so a non-null tail also makes the access to
  // animal_.tail below valid.
  if (!tail) return;
  IdleLoop::swing(tail, animal_.tail->swing(1.0f, 0.5f), IdleLoop::kTailSwingTag);
}

// ---- the photo ----

std::vector<stage::Menu*> Dressup::interfaceMenus() const {
  std::vector<stage::Menu*> menus;
  // hideMenu, showMenu and makeInert all walk this list, so a new button must be added here to be
  // hidden for the photo and disabled after it. The menus must exist, so call it only after init
  // has built them.
  for (const Category& c : categories_) menus.push_back(c.buttonMenu);
  for (stage::Menu* m : {homeMenu, levelMenu, soundMenu, previousMenu, optionMenu, doneMenu}) menus.push_back(m);
  return menus;
}

void Dressup::hideMenu() {
  for (stage::Menu* m : interfaceMenus()) {
    m->setVisible(false);
    m->setEnabled(false);
  }
  // The bar and the panels are moved away rather than hidden, and showMenu puts them back by
  // position.
  bottomBar->setPosition(kPark1M);
  parkPanels();
}

void Dressup::showMenu() {
  for (stage::Menu* m : interfaceMenus()) {
    m->setVisible(true);
    m->setEnabled(true);
  }
  bottomBar->setPosition(designPoint(kBottomBarPoint.x, kBottomBarPoint.y));
  // Only the current category's panel comes back. A value of 0, or one beyond the list, brings
  // back none.
  if (currentCategory >= 1 && currentCategory <= static_cast<int>(categories_.size())) {
    const Category& c = categories_[static_cast<std::size_t>(currentCategory - 1)];
    c.panel->setVisible(true);
    showPanel(c);
  }
}

void Dressup::makeInert() {
  // Handlers that test the flag return early even if a tap still reaches them.
  inert_ = true;
  for (stage::Menu* m : interfaceMenus()) {
    m->setEnabled(false);
    // A finger already on a button when done fired would still lift on an enabled item.
    for (stage::Node* child : m->children())
      if (auto* item = dynamic_cast<stage::MenuItem*>(child)) item->setEnabled(false);
  }
  for (Category& c : categories_) {
    c.panel->setTouchEnabled(false);
    c.panel->setPosition(kPark1M);
    for (stage::MenuItem* item : c.items) item->setEnabled(false);
  }
}

void Dressup::doneAction(stage::MenuItem* /*sender*/) {
  // makeInert sets the flag during the first tap, so a second one cannot take another photo.
  if (inert_) return;
  // The paint scene loads the photo through the texture cache: drop the copy of an earlier photo.
  stage::TextureCache::instance().removeUnusedTextures();
  setScaleY(1.0f);  // the photo covers the whole design space, whatever the banner
  photoFrame->setVisible(true);
  DressupPhoto photo(static_cast<int>(windowSize.width), static_cast<int>(windowSize.height));
  hideMenu();
  // Draws from the parent when there is one, so whatever else hangs under it is in the photo too.
  // It has to run between hideMenu and showMenu to leave the buttons out.
  photo.capture(parent() ? parent() : this);
  showMenu();
  // Has to follow showMenu, which enables every menu again and brings a panel back.
  makeInert();
  // The file must be written before the next scene opens, since that scene reads it.
  photo.save();
  goNeighbour(animal_.animalId, Activity::Dressup, Step::Next, Effects::Keep);  // the paint scene
}

// ---- touches ----

void Dressup::touchesBegan(const stage::TouchSet& touches) { storeTouchPoint(touches); }

void Dressup::touchesMoved(const stage::TouchSet& touches) { storeTouchPoint(touches); }

void Dressup::touchesEnded(const stage::TouchSet& touches) {
  storeTouchPoint(touches);
  // The record's format must take exactly two floating-point values, x and then y.
  stage::log(animal_.touchLogFormat, static_cast<double>(touchPoint.x), static_cast<double>(touchPoint.y));
}
