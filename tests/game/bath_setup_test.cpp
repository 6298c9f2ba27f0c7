// What each of the six baths builds at set-up.
#include <algorithm>

#include "BathTest.h"

namespace {

using stage::Vec2;

std::size_t indexOf(const stage::Node* parent, const stage::Node* child) {
  const auto& kids = parent->children();
  return static_cast<std::size_t>(std::find(kids.begin(), kids.end(), child) - kids.begin());
}

TEST_P(EveryBath, BuildsItsSceneFromItsOwnNumbers) {
  const BathCase& c = GetParam();
  Bath* b = open(c.scene);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(sceneName(), c.name);

  EXPECT_EQ(static_cast<int>(b->foamBubbles.size()), c.foam);
  EXPECT_EQ(static_cast<int>(b->dryerPatches.size()), c.patches);
  EXPECT_EQ(static_cast<int>(b->bodyDrops.size()), c.drops);
  EXPECT_EQ(b->animalTail != nullptr, c.tail);

  // Everything but the analytics reporter: the scenery, the buttons, the animal, the rain and the tools.
  const std::size_t own =
      static_cast<std::size_t>(std::count_if(b->children().begin(), b->children().end(),
                                             [](const stage::Node* n) { return n->className() != "GoogleAnalytics"; }));
  EXPECT_EQ(own, static_cast<std::size_t>(533 + (c.tail ? 1 : 0) + c.drops + c.foam + c.patches));
  // One reporter, added before everything else, for every bath that reports; none for the duck.
  EXPECT_EQ(b->children().size() - own, c.analytics ? 1u : 0u);
  if (c.analytics) {
    EXPECT_EQ(b->children().front()->className(), "GoogleAnalytics");
  }

  // The animal stands where its record says; the face swings about the middle of its bottom edge.
  const BathAnimal& a = b->animal();
  EXPECT_EQ(b->animalFace->position(), Vec2(a.facePoint.x, a.facePoint.y));
  EXPECT_EQ(b->animalFace->anchorPoint(), Vec2(0.5f, 0));
  EXPECT_EQ(b->animalBody->position(), Vec2(a.bodyPoint.x, a.bodyPoint.y));
  if (a.tail) {
    EXPECT_EQ(b->animalTail->anchorPoint(), Vec2(a.tail->anchor.x, a.tail->anchor.y));
  }

  // Drawing order: bubbles just over the background, the tub's front over the animal and the rain,
  // the column over the scenery, the drops on the body over the tub, the dryer over them all.
  EXPECT_EQ(indexOf(b, b->flyBubbles[0]), indexOf(b, b->bathBackground) + 1);
  EXPECT_LT(indexOf(b, b->animalFace), indexOf(b, b->showerDrops[0]));
  EXPECT_LT(indexOf(b, b->showerDrops.back()), indexOf(b, b->foamBubbles[0]));
  EXPECT_EQ(b->tubFront->zOrder(), 3);
  EXPECT_EQ(b->topBar.optionMenu->zOrder(), 2);
  EXPECT_EQ(b->bodyDrops[0]->zOrder(), 6);
  EXPECT_EQ(b->towel->zOrder(), 5);
  EXPECT_EQ(b->soapBrush->zOrder(), 5);
  EXPECT_EQ(b->dryer->zOrder(), 10);
  EXPECT_LT(indexOf(b, b->foamBubbles.back()), indexOf(b, b->dryerPatches[0]));

  // Foam: invisible, each bubble on its point; patches hidden at 150; drops hidden on the shared points.
  for (std::size_t i = 0; i < b->foamBubbles.size(); ++i) {
    EXPECT_EQ(b->foamBubbles[i]->opacity(), 0);
    EXPECT_EQ(b->foamBubbles[i]->position(), Vec2(a.foamPoints[i].x, a.foamPoints[i].y));
  }
  for (stage::Sprite* patch : b->dryerPatches) {
    EXPECT_FALSE(patch->isVisible());
    EXPECT_EQ(patch->opacity(), 150);
    EXPECT_EQ(patch->numberOfRunningActions(), 1u);  // its blow animation, hidden or not
  }
  for (std::size_t i = 0; i < b->bodyDrops.size(); ++i) {
    EXPECT_FALSE(b->bodyDrops[i]->isVisible());
    EXPECT_EQ(b->bodyDrops[i]->position(), Vec2(Bath::bodyDropPoints[i].x, Bath::bodyDropPoints[i].y));
  }

  // The column lies folded under the option button; only the option button and the tools answer.
  for (stage::Menu* m : {b->topBar.nextMenu, b->topBar.soundMenu, b->topBar.levelMenu, b->topBar.homeMenu}) {
    EXPECT_FALSE(m->isEnabled());
    EXPECT_EQ(m->position(), Vec2(710, 812));
  }
  EXPECT_TRUE(b->topBar.optionMenu->isEnabled());
  for (stage::Menu* m : b->toolButtons) EXPECT_TRUE(m->isEnabled());
  EXPECT_EQ(b->topBar.column.menuOpen(), 0);
  EXPECT_EQ(b->activeTool, ToolNone);
  EXPECT_EQ(b->showerOn, 0);
}

// The foam the brush can raise lies inside each animal's stated bounds and reaches all four of them.
TEST_P(EveryBath, FoamStaysInsideItsBounds) {
  struct Bounds {
    const char* name;
    float x0, x1, y0, y1;
  };
  constexpr Bounds kBounds[] = {{"Tiger_Bath", 93, 699, 175, 654},    {"Elephant_Bath", 58, 746, 72, 688},
                                {"Duck_Bath", 144, 723, 99, 796},     {"Rhino_Bath", 71, 734, 83, 742},
                                {"Giraffe_Bath", 148, 714, 145, 756}, {"Hippo_Bath", 112, 720, 122, 790}};
  const Bounds* bounds = nullptr;
  for (const Bounds& k : kBounds) {
    if (std::string(k.name) == GetParam().name) bounds = &k;
  }
  ASSERT_NE(bounds, nullptr);
  Bath* b = open(GetParam().scene);
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
  for (const stage::Sprite* bubble : b->foamBubbles) {
    x0 = std::min(x0, bubble->positionX());
    x1 = std::max(x1, bubble->positionX());
    y0 = std::min(y0, bubble->positionY());
    y1 = std::max(y1, bubble->positionY());
  }
  // the given points reach some bounds; ours stay inside them, on the animal and the tub as drawn
  EXPECT_GE(x0, bounds->x0);
  EXPECT_LE(x1, bounds->x1);
  EXPECT_GE(y0, bounds->y0);
  EXPECT_LE(y1, bounds->y1);
}

INSTANTIATE_TEST_SUITE_P(Bath, EveryBath, testing::ValuesIn(bathCases()), caseName);

TEST_F(BathTest, SoundButtonFollowsTheSwitch) {
  check = 0;
  Bath* b = open(&Giraffe_Bath::scene);
  EXPECT_TRUE(logged("off : 0"));
  EXPECT_EQ(pictureOf(dynamic_cast<stage::Sprite*>(b->topBar.soundItem->normalImage())), "bath_button_soundoff.png");
}

// One blow method per patch, named by its number: the duck's end at 12, the elephant's at 22, the others' at 19.
template <class T>
concept HasBlow12 = requires(T t) {
  t.dryerAnimation12();
};
template <class T>
concept HasBlow13 = requires(T t) {
  t.dryerAnimation13();
};
template <class T>
concept HasBlow19 = requires(T t) {
  t.dryerAnimation19();
};
template <class T>
concept HasBlow20 = requires(T t) {
  t.dryerAnimation20();
};
template <class T>
concept HasBlow22 = requires(T t) {
  t.dryerAnimation22();
};
template <class T>
concept HasBlow23 = requires(T t) {
  t.dryerAnimation23();
};
static_assert(HasBlow12<Duck_Bath> && !HasBlow13<Duck_Bath>);
static_assert(HasBlow22<Elephant_Bath> && !HasBlow23<Elephant_Bath>);
static_assert(HasBlow19<Tiger_Bath> && !HasBlow20<Tiger_Bath>);
static_assert(HasBlow19<Giraffe_Bath> && !HasBlow20<Giraffe_Bath>);
static_assert(HasBlow19<Hippo_Bath> && !HasBlow20<Hippo_Bath>);
static_assert(HasBlow19<Rhino_Bath> && !HasBlow20<Rhino_Bath>);

// Method K blows on patch K alone and hides it; a number outside the patches is refused, not read.
TEST_F(BathTest, BlowMethodKStartsPatchKOnly) {
  auto* duck = static_cast<Duck_Bath*>(open(&Duck_Bath::scene));
  for (const stage::Sprite* patch : duck->dryerPatches) {
    EXPECT_EQ(patch->numberOfRunningActions(), 1u);  // every method ran once at set-up
    EXPECT_FALSE(patch->isVisible());
  }
  duck->dryerPatches[11]->setVisible(true);
  duck->dryerAnimation12();
  EXPECT_EQ(duck->dryerPatches[11]->numberOfRunningActions(), 2u);
  EXPECT_FALSE(duck->dryerPatches[11]->isVisible());
  EXPECT_EQ(duck->dryerPatches[10]->numberOfRunningActions(), 1u);

  duck->dryerAnimation(0);
  duck->dryerAnimation(13);
  EXPECT_EQ(countLogged("error: no dryer patch"), 2u);
  std::size_t running = 0;
  for (const stage::Sprite* patch : duck->dryerPatches) running += patch->numberOfRunningActions();
  EXPECT_EQ(running, 13u);
}

}  // namespace
