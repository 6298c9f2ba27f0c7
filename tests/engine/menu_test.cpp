// The standard menu: claim, highlight, fire rules; disabled menus; item images; row layout.
#include "StageTest.h"

using namespace stage;

// The fixture keeps one running layer, to which the tests attach their menus, and records in
// `fired` the name of each item whose callback ran, in firing order. After each touchDown,
// touchMove and touchUp the tests run frames(1) before they read the outcome.
class MenuTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    layer = Layer::create();
    runLayer(layer);
  }
  // A 100 x 50 item whose images are colour layers (no picture needed).
  MenuItemSprite* item(const std::string& name) {
    // The first layer is the normal image, the second the selected one. The callback copies
    // `name`, because the reference parameter may be gone by the time the item fires; it also
    // holds `this`, so it must not run after the fixture has ended.
    auto* it = MenuItemSprite::create(LayerColor::create({255, 255, 255, 255}, 100, 50),
                                      LayerColor::create({255, 0, 0, 255}, 100, 50),
                                      [this, name](MenuItem*) { fired.push_back(name); });
    return it;
  }
  // A running menu at the origin holding `items`, item i centred at (xs[i], 100).
  Menu* runMenu(const std::vector<MenuItem*>& items, const std::vector<float>& xs) {
    auto* menu = Menu::createWithArray(items);
    menu->setPosition(0, 0);
    // The two vectors are read with the same index, so `xs` needs at least as many entries as
    // `items`. With the menu at (0, 0), item positions equal layer positions, and a 100 x 50 item
    // at x = 100 covers x 50..150 and y 75..125.
    for (std::size_t i = 0; i < items.size(); ++i) items[i]->setPosition(xs[i], 100);
    layer->addChild(menu);
    frames(1);
    return menu;
  }
  Layer* layer = nullptr;
  std::vector<std::string> fired;
};

TEST_F(MenuTest, StandardSetUp) {
  auto* a = item("a");
  auto* b = item("b");
  auto* menu = Menu::create({a, b});
  EXPECT_EQ(menu->contentSize(), Size(768, 1024));
  // The default position is the centre of the 768 x 1024 menu: 768 / 2 = 384 and 1024 / 2 = 512.
  EXPECT_EQ(menu->position(), Vec2(384, 512));
  EXPECT_TRUE(menu->ignoresAnchorPointForPosition());
  // Items take their z order from their place in the list, which is what later decides which of
  // two overlapping items answers.
  EXPECT_EQ(a->zOrder(), 0);
  EXPECT_EQ(b->zOrder(), 1);
  EXPECT_EQ(a->contentSize(), Size(100, 50));
  // Variadic form and the origin: an item at (0, 0) of a menu at P is centred on P.
  auto* c = item("c");
  auto* one = Menu::create(c);
  one->setPosition(200, 300);
  layer->addChild(one);
  frames(1);
  tap(200, 300);
  EXPECT_EQ(fired, (std::vector<std::string>{"c"}));
}

TEST_F(MenuTest, ClaimsOnlyWhenVisibleEnabledAndOnAnEnabledVisibleItem) {
  using SetUp = std::function<void(Menu*, MenuItem*, Node*)>;
  const SetUp none = [](Menu*, MenuItem*, Node*) {};
  // Scaling about the bottom edge halves heights measured from y = 0, so an item centred at y =
  // 600 is drawn around 300 and covers y 287.5..312.5. Hit testing has to follow the ancestors'
  // transforms, not just the item's own position.
  const SetUp squash = [](Menu*, MenuItem*, Node* holder) {
    holder->setAnchorPoint({0.5f, 0});
    holder->setScaleY(0.5f);
  };
  // The point (50, 625) is the item's top-left corner, so that case takes both edges as inclusive,
  // while x = 49 is one unit outside. Turned by 90 degrees the item covers x 75..125 and y
  // 550..650: (100, 645) lies in the turned area alone, (140, 600) in the old one alone.
  struct Case {
    const char* what;
    SetUp setUp;
    Vec2 at;
    bool claims;
  } cases[] = {
      {"on the item", none, {100, 600}, true},
      {"on its left edge (inclusive)", none, {50, 625}, true},
      {"beside it", none, {49, 600}, false},
      {"menu hidden", [](Menu* m, MenuItem*, Node*) { m->setVisible(false); }, {100, 600}, false},
      {"menu disabled", [](Menu* m, MenuItem*, Node*) { m->setEnabled(false); }, {100, 600}, false},
      {"ancestor hidden", [](Menu*, MenuItem*, Node* h) { h->setVisible(false); }, {100, 600}, false},
      {"item disabled", [](Menu*, MenuItem* i, Node*) { i->setEnabled(false); }, {100, 600}, false},
      {"item hidden", [](Menu*, MenuItem* i, Node*) { i->setVisible(false); }, {100, 600}, false},
      {"rotated item, turned area", [](Menu*, MenuItem* i, Node*) { i->setRotation(90); }, {100, 645}, true},
      {"rotated item, old area", [](Menu*, MenuItem* i, Node*) { i->setRotation(90); }, {140, 600}, false},
      {"squashed parent, where drawn", squash, {100, 300}, true},
      {"squashed parent, unsquashed point", squash, {100, 600}, false},
  };
  // Counts the touches that get past the menu. It is added to the layer after the menu's holder,
  // so the test also shows that a claiming menu is asked before this layer.
  struct Below : Layer {
    int began = 0;
    void touchesBegan(const TouchSet&) override { ++began; }
  };
  for (const auto& c : cases) {
    auto* holder = Layer::create();
    layer->addChild(holder);
    auto* it = item("x");
    auto* menu = Menu::create({it});
    menu->setPosition(0, 0);
    it->setPosition(100, 600);  // x 50..150, y 575..625
    holder->addChild(menu);
    // The change is made once the menu hangs in the running tree and before the finger goes down,
    // so it is in force when the menu decides whether to claim.
    c.setUp(menu, it, holder);
    auto* below = stage::create<Below>();
    below->setTouchEnabled(true);
    layer->addChild(below);
    touchDown(0, c.at.x, c.at.y);
    frames(1);
    EXPECT_EQ(menu->state() == Menu::State::Tracking, c.claims) << c.what;
    EXPECT_EQ(it->isSelected(), c.claims) << c.what;
    EXPECT_EQ(below->began, c.claims ? 0 : 1) << c.what << ": a claimed touch is swallowed";
    // The finger is lifted in the unclaimed cases too, so that finger 0 is up again before the
    // next case puts it down.
    touchUp(0, c.at.x, c.at.y);
    frames(1);
    EXPECT_EQ(fired.size(), c.claims ? 1u : 0u) << c.what;
    fired.clear();
    // Both nodes go before the next round; otherwise an old menu could claim the next touch, or an
    // old listener could receive it.
    holder->removeFromParent();
    below->removeFromParent();
  }
}

TEST_F(MenuTest, HighlightFollowsTheFingerAndTheItemUnderItFiresOnLift) {
  auto* a = item("a");
  auto* b = item("b");
  // Item a covers x 50..150 and b covers 250..350, so x = 200 is on neither. The menu keeps
  // tracking while nothing is selected, which is how the same finger can go on to highlight b.
  auto* menu = runMenu({a, b}, {100, 300});
  touchDown(0, 100, 100);
  frames(1);
  EXPECT_TRUE(a->isSelected());
  EXPECT_TRUE(a->selectedImage()->isVisible());
  EXPECT_FALSE(a->normalImage()->isVisible());
  touchMove(0, 200, 100);  // between the items
  frames(1);
  EXPECT_FALSE(a->isSelected());
  EXPECT_EQ(menu->selectedItem(), nullptr);
  touchMove(0, 300, 100);
  frames(1);
  EXPECT_TRUE(b->isSelected());
  touchUp(0, 300, 100);
  frames(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"b"}));
  EXPECT_FALSE(b->isSelected());
  EXPECT_EQ(menu->state(), Menu::State::Waiting);
  // Cancel unhighlights and fires nothing; a second finger is ignored while one is tracked.
  touchDown(0, 100, 100);
  frames(1);
  touchDown(1, 300, 100);
  frames(1);
  EXPECT_FALSE(b->isSelected());
  touchCancel(0, 100, 100);
  frames(1);
  EXPECT_FALSE(a->isSelected());
  // Finger 1 went down on b while finger 0 was tracked, so its lift over b must not fire either.
  // The expected list still holds just the "b" from the first half of the test.
  touchUp(1, 300, 100);
  frames(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"b"}));
}

// The lift fires the item chosen at began or at the last move, never one found again under the lift
// point; the menu's own enabled flag counts at began only, the item's at the lift.
TEST_F(MenuTest, TheLiftFiresTheSelectedItem) {
  struct Case {
    const char* what;
    std::function<void(Menu*, MenuItem* a, MenuItem* b)> between;  // after the finger went down on a
    Vec2 lift;
    std::vector<std::string> fired;
  };
  const auto still = [](Menu*, MenuItem*, MenuItem*) {};
  // Builds a step for the table below: moveTo(300) returns a function that moves finger 0 to x =
  // 300 and runs a frame. The inner lambda copies `x`, since the parameter has ended by the time
  // the step is called.
  const auto moveTo = [this](float x) {
    return [this, x](Menu*, MenuItem*, MenuItem*) {
      touchMove(0, x, 100);
      frames(1);
    };
  };
  // In the sliding case the menu moves by -200, which brings b from x = 300 to x = 100, right
  // under the finger; without a touch move the selection stays on a, so a fires. In the case that
  // disables the menu and then moves, b is still selected, because a move does not look at the
  // menu's enabled flag again.
  const Case cases[] = {
      {"lifted where it went down", still, {100, 100}, {"a"}},
      {"lifted over b without a move", still, {300, 100}, {"a"}},
      {"lifted off every item without a move", still, {600, 600}, {"a"}},
      {"the row slid b under the still finger",
       [this](Menu* m, MenuItem*, MenuItem*) {
         m->setPosition(-200, 0);
         frames(1);
       },
       {100, 100},
       {"a"}},
      {"moved onto b, lifted back over a",
       [&](Menu* m, MenuItem* a, MenuItem* b) { moveTo(300)(m, a, b); },
       {100, 100},
       {"b"}},
      {"moved off every item, lifted over a",
       [&](Menu* m, MenuItem* a, MenuItem* b) { moveTo(200)(m, a, b); },
       {100, 100},
       {}},
      {"menu disabled while tracking", [](Menu* m, MenuItem*, MenuItem*) { m->setEnabled(false); }, {100, 100}, {"a"}},
      {"menu disabled, then moved onto b",
       [&](Menu* m, MenuItem* a, MenuItem* b) {
         m->setEnabled(false);
         moveTo(300)(m, a, b);
       },
       {300, 100},
       {"b"}},
      {"selected item disabled while tracking",
       [](Menu*, MenuItem* a, MenuItem*) { a->setEnabled(false); },
       {100, 100},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* a = item("a");
    auto* b = item("b");
    auto* menu = runMenu({a, b}, {100, 300});
    touchDown(0, 100, 100);
    frames(1);
    c.between(menu, a, b);
    touchUp(0, c.lift.x, c.lift.y);
    frames(1);
    EXPECT_EQ(fired, c.fired);
    // These checks hold for the cases that fire nothing as well: a lift without a callback must
    // still drop the highlight and end the tracking.
    EXPECT_FALSE(a->isSelected());
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(menu->state(), Menu::State::Waiting);
    EXPECT_FALSE(logged("invalid state"));
    fired.clear();
    menu->removeFromParent();
  }
}

TEST_F(MenuTest, ACallbackMayRemoveItsOwnMenu) {
  auto* a = item("a");
  auto* menu = runMenu({a}, {100});
  // The menu leaves the layer while it is still handling the lift, so it has to survive until its
  // own handler returns. After the tap neither `menu` nor `a` may be used, as the removal can have
  // freed them.
  a->setCallback([menu](MenuItem*) { menu->removeFromParent(true); });
  tap(100, 100);
  EXPECT_EQ(layer->childrenCount(), 0u);
}

TEST_F(MenuTest, ReplacingImagesAndTint) {
  auto* a = item("a");
  // The tint is set before the image is replaced, so the new image can get it only if the item
  // passes its colour on.
  a->setColor({10, 20, 30});
  auto* bigger = LayerColor::create({0, 0, 255, 255}, 140, 60);
  a->setNormalImage(bigger);
  EXPECT_EQ(a->contentSize(), Size(140, 60));
  EXPECT_EQ(a->normalImage(), bigger);
  EXPECT_EQ(bigger->parent(), a);
  EXPECT_EQ(bigger->color(), (Color3B{10, 20, 30}));
  EXPECT_EQ(a->childrenCount(), 2u);  // the old normal image was removed
}

TEST_F(MenuTest, AlignItemsHorizontallyWithPadding) {
  auto* a = item("a");  // 100 wide
  auto* b = item("b");
  b->setScaleX(2);  // counts as 200
  auto* c = item("c");
  auto* menu = Menu::create({a, b, c});
  // The row is centred on x = 0 and starts at -210. Item a covers -210..-110, giving centre -160;
  // after 10 of padding b covers -100..100, giving centre 0; c covers 110..210, giving centre 160.
  menu->alignItemsHorizontallyWithPadding(10);  // total 100 + 200 + 100 + 20 = 420
  EXPECT_EQ(a->position(), Vec2(-160, 0));
  EXPECT_EQ(b->position(), Vec2(0, 0));
  EXPECT_EQ(c->position(), Vec2(160, 0));
}

TEST_F(MenuTest, ALostLiftDoesNotLeaveTheMenuTracking) {
  auto* a = item("a");
  auto* b = item("b");
  auto* menu = runMenu({a, b}, {100, 300});
  touchDown(0, 100, 100);
  frames(1);
  // A second touch down with the same finger number has to end the old tracking without firing a,
  // then start anew at x = 300, where b is.
  touchDown(0, 300, 100);  // the lift of the first finger 0 never came
  frames(1);
  EXPECT_FALSE(a->isSelected());
  EXPECT_TRUE(b->isSelected());
  touchUp(0, 300, 100);
  frames(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"b"}));
  EXPECT_EQ(menu->state(), Menu::State::Waiting);
}

TEST_F(MenuTest, AnItemRemovedUnderTheFingerIsLetGo) {
  struct Case {
    const char* what;
    std::function<void(Menu*, MenuItem*)> remove;
  } cases[] = {
      {"removeFromParent", [](Menu*, MenuItem* i) { i->removeFromParent(); }},
      {"removeChild", [](Menu* m, MenuItem* i) { m->removeChild(i, true); }},
      {"removeAllChildren", [](Menu* m, MenuItem*) { m->removeAllChildren(); }},
  };
  for (const auto& c : cases) {
    auto* a = item("a");
    auto* menu = runMenu({a}, {100});
    // This reference keeps the item alive through its removal, so isSelected() can still be read
    // below. The selection is checked without running a frame, which means that the removal itself
    // must clear it.
    RefPtr<MenuItem> watch(a);
    touchDown(0, 100, 100);
    frames(1);
    ASSERT_EQ(menu->selectedItem(), a) << c.what;
    c.remove(menu, a);
    EXPECT_EQ(menu->selectedItem(), nullptr) << c.what;
    EXPECT_FALSE(a->isSelected()) << c.what;
    watch.reset();  // the item is gone now
    // The finger goes on moving and lifts after the item has been let go. A pointer to it kept in
    // the menu would now be used after its end.
    touchMove(0, 110, 100);
    frames(1);
    touchUp(0, 110, 100);
    frames(1);
    EXPECT_TRUE(fired.empty()) << c.what;
    EXPECT_EQ(menu->state(), Menu::State::Waiting) << c.what;
    menu->removeFromParent();
  }
}

TEST_F(MenuTest, AnImageShowsInOneSlotOnly) {
  auto* picture = LayerColor::create({255, 255, 255, 255}, 100, 50);
  // The normal slot takes the picture first; the selected slot then finds it already has a parent
  // and stays null. Calling selected() and unselected() below therefore runs with no selected
  // image.
  auto* twice = MenuItemSprite::create(picture, picture);  // the same node for both images
  EXPECT_EQ(twice->normalImage(), picture);
  EXPECT_EQ(twice->selectedImage(), nullptr);
  EXPECT_TRUE(logged("already has a parent"));
  twice->setNormalImage(LayerColor::create({0, 0, 0, 255}, 100, 50));  // frees the first picture
  twice->selected();
  twice->unselected();
  EXPECT_EQ(twice->childrenCount(), 1u);
}

TEST_F(MenuTest, OverlappingItemsAnswerInChildOrder) {
  auto* a = item("a");
  auto* b = item("b");
  auto* menu = runMenu({a, b}, {100, 120});  // b overlaps a over x 70..150
  // The point x = 110 is inside both items, and the one that comes first among the children
  // answers: a at z order 0, then b once a has moved to 5. At x = 60 the order plays no part.
  tap(110, 100);
  menu->reorderChild(a, 5);  // a now comes after b
  tap(110, 100);
  tap(60, 100);  // only a is there
  EXPECT_EQ(fired, (std::vector<std::string>{"a", "b", "a"}));
}
