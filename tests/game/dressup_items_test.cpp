// Category buttons, item panels, item picks and item stars, through real touches.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameGlobals.h"
#include "dressup_fixture.h"
#include "stage/platform/Random.h"

namespace {

using stage::Vec2;
using C = DressupCategory;

struct PickCase {
  const char* name;
  int animal;
  C kind;
  int item;
  const char* picture;
  Vec2 place;
  std::vector<Vec2> stars;
};

void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

const PickCase kPicks[] = {
    {"elephant_last_shoe",
     AnimalElephant,
     C::Shoes,
     13,
     "dressup_elephant_shoes_13.png",
     {382, 165},
     {{282, 182}, {297, 120}, {377, 143}, {436, 196}, {469, 145}}},
    {"elephant_last_cap",
     AnimalElephant,
     C::Cap,
     18,
     "dressup_elephant_cap_18.png",
     {371, 605},
     {{398, 715}, {539, 628}, {398, 560}, {282, 606}, {344, 638}}},
    {"giraffe_last_goggles",
     AnimalGiraffe,
     C::Goggles,
     18,
     "dressup_giraffe_gogles_18.png",
     {353, 686},
     {{229, 655}, {323, 593}, {359, 650}, {419, 583}, {479, 661}}},
    {"giraffe_first_earring",
     AnimalGiraffe,
     C::Earring,
     1,
     "dressup_giraffe_earing_1.png",
     {372, 677},
     {{160, 729}, {233, 682}, {593, 712}, {498, 705}}},
    {"hippo_last_dress",
     AnimalHippo,
     C::Dress,
     16,
     "dressup_hippo_dress_16.png",
     {355, 336},
     {{244, 500}, {257, 350}, {292, 225}, {450, 324}, {489, 501}, {342, 361}}},
    {"hippo_last_cap",
     AnimalHippo,
     C::Cap,
     15,
     "dressup_hippo_cap_15.png",
     {338, 780},
     {{269, 721}, {442, 717}, {370, 762}, {248, 817}, {435, 804}}},
    {"rhino_last_necklace",
     AnimalRhino,
     C::Necklace,
     16,
     "dressup_rhino_necklash_16.png",
     {473, 266},
     {{485, 231}, {520, 298}}},
    {"tiger_necklace",
     AnimalTiger,
     C::Necklace,
     7,
     "dressup_tiger_necklash_7.png",
     {392, 284},
     {{389, 329}, {396, 272}}},
    {"duck_cap",
     AnimalDuck,
     C::Cap,
     4,
     "dressup_duck_cap_4.png",
     {359, 700},
     {{285, 686}, {356, 772}, {463, 695}, {355, 673}, {353, 721}}},
};

class DressupPickTest : public DressupTest, public ::testing::WithParamInterface<PickCase> {};

// A tap puts the item's picture on at the category's place, keeps picture 1's size and twinkles
// exactly that category's stars.
TEST_P(DressupPickTest, PutsTheItemOnAndShowsItsStars) {
  const PickCase& want = GetParam();
  Dressup* scene = open(want.animal);
  const Dressup::Category& c = categoryOf(scene, want.kind);
  const stage::Size pictureOneSize = c.accessory->contentSize();

  tapItem(want.kind, want.item);

  EXPECT_EQ(pictureOf(c.accessory), want.picture);
  EXPECT_EQ(c.accessory->position(), want.place);
  EXPECT_EQ(c.accessory->contentSize(), pictureOneSize);
  EXPECT_EQ(visibleStars(scene), want.stars);
}

INSTANTIATE_TEST_SUITE_P(Items, DressupPickTest, ::testing::ValuesIn(kPicks),
                         [](const auto& row) { return std::string(row.param.name); });

// Item 0 parks the accessory far below, not where set-up parked it, and shows no stars.
TEST_F(DressupTest, ItemZeroTakesTheAccessoryOff) {
  Dressup* scene = open(AnimalHippo);
  const Dressup::Category& goggles = categoryOf(scene, C::Goggles);
  ASSERT_EQ(goggles.accessory->position(), Vec2(1000000, 100000));
  tapItem(C::Goggles, 0);
  EXPECT_EQ(goggles.accessory->position(), Vec2(1000000, 10000000));
  EXPECT_TRUE(visibleStars(scene).empty());

  tapItem(C::Goggles, 2);
  ASSERT_EQ(goggles.accessory->position(), Vec2(350, 675));
  tapItem(C::Goggles, 0);
  EXPECT_EQ(goggles.accessory->position(), Vec2(1000000, 10000000));
  EXPECT_EQ(pictureOf(goggles.accessory), "dressup_hippo_gogles_2.png");

  // The dress itself comes off too.
  tapItem(C::Dress, 0);
  EXPECT_EQ(categoryOf(scene, C::Dress).accessory->position(), Vec2(1000000, 10000000));
}

// A finger that moved at all before lifting on an item drags; it puts nothing on. The next clean tap
// on the same item does.
TEST_F(DressupTest, AMovedFingerPutsNothingOn) {
  Dressup* scene = open(AnimalTiger);
  chooseCategory(C::Shoes);
  const Dressup::Category& shoes = categoryOf(scene, C::Shoes);
  const Vec2 at = itemCentre(shoes.items[2]);
  touchDown(0, at.x, at.y);
  frames(1);
  touchMove(0, at.x + 1, at.y);
  frames(1);
  EXPECT_EQ(temp1, SlideDragging);
  touchUp(0, at.x + 1, at.y);
  frames(1);
  EXPECT_EQ(shoes.accessory->position(), Vec2(1000000, 10000000));
  EXPECT_TRUE(visibleStars(scene).empty());

  // Every panel held the drag, the parked ones too.
  EXPECT_NE(categoryOf(scene, C::Cap).panel->positionX(), 1000000.0f);

  frames(30);
  const Vec2 again = itemCentre(shoes.items[2]);
  tap(again.x, again.y);
  EXPECT_EQ(shoes.accessory->position(), Vec2(397, 173));
  EXPECT_EQ(pictureOf(shoes.accessory), "dressup_tiger_shoes_2.png");
}

// While one finger rests in the panel band, a second finger is a tap only if it does not move: one
// that slides on an item and lifts puts nothing on, even frames after its move.
TEST_F(DressupTest, ASecondFingerThatMovedPutsNothingOn) {
  struct Case {
    const char* name;
    bool slides;
    bool putsOn;
  };
  const Case cases[] = {
      {"slides on the item, lifts three frames later", true, false},
      {"taps the item", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dressup* scene = open(AnimalTiger);
    chooseCategory(C::Shoes);
    const Dressup::Category& shoes = categoryOf(scene, C::Shoes);
    // A resting point in the band that no item covers, so no menu takes the first finger.
    Vec2 rest{-1, -1};
    for (float y : {2.0f, 148.0f})
      for (float x = 10; x < 760 && rest.x < 0; x += 10)
        if (std::none_of(shoes.items.begin(), shoes.items.end(), [&](const stage::MenuItem* it) {
              return it->containsWorldPoint({x, y});
            }))
          rest = {x, y};
    ASSERT_GE(rest.x, 0);
    touchDown(0, rest.x, rest.y);
    frames(1);
    const Vec2 at = itemCentre(shoes.items[2]);
    touchDown(1, at.x, at.y);
    frames(1);
    if (c.slides) {
      touchMove(1, at.x + 1, at.y);
      frames(3);
    }
    touchUp(1, at.x + (c.slides ? 1 : 0), at.y);
    frames(1);
    EXPECT_EQ(shoes.accessory->position() == Vec2(397, 173), c.putsOn);
    touchUp(0, rest.x, rest.y);
    frames(1);
    EXPECT_NEAR(shoes.panel->positionX(), 0, 1) << "the second finger never moved the panel";
  }
}

struct SwitchCase {
  const char* name;
  int animal;
  C kind;
  int categoryNumber;
  float panelY;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

const SwitchCase kSwitches[] = {
    {"tiger_cap", AnimalTiger, C::Cap, 6, 0},
    {"tiger_earring", AnimalTiger, C::Earring, 2, 0},
    {"duck_shoes", AnimalDuck, C::Shoes, 2, 5},
    {"duck_dress", AnimalDuck, C::Dress, 1, 0},
    {"hippo_cap", AnimalHippo, C::Cap, 4, 5},
    {"rhino_necklace", AnimalRhino, C::Necklace, 3, 5},
    {"giraffe_goggles", AnimalGiraffe, C::Goggles, 5, 5},
    {"elephant_shoes", AnimalElephant, C::Shoes, 3, 5},
};

class DressupSwitchTest : public DressupTest, public ::testing::WithParamInterface<SwitchCase> {};

// A category button brings its panel in from the right at its height and parks every other panel.
TEST_P(DressupSwitchTest, BringsThePanelInFromTheRight) {
  const SwitchCase& want = GetParam();
  Dressup* scene = open(want.animal);
  frames(60);
  chooseCategory(want.kind);
  EXPECT_EQ(scene->currentCategory, want.categoryNumber);
  const Dressup::Category& chosen = categoryOf(scene, want.kind);
  EXPECT_NEAR(chosen.panel->positionX(), 0, 0.5);
  EXPECT_EQ(chosen.panel->positionY(), want.panelY);
  for (const Dressup::Category& c : scene->categories()) {
    if (&c != &chosen) {
      EXPECT_EQ(c.panel->positionY(), 1000000);  // parked (its x springs back like any panel's)
    }
  }

  // The same button again: the panel enters once more from the right, from its first items.
  const int row = want.categoryNumber - 1;
  touchDown(0, 70, kDressupButtonY[row]);
  frames(1);
  touchUp(0, 70, kDressupButtonY[row]);
  frames(1);
  EXPECT_GT(chosen.panel->positionX(), 500);
  EXPECT_EQ(chosen.panel->positionY(), want.panelY);
}

INSTANTIATE_TEST_SUITE_P(Categories, DressupSwitchTest, ::testing::ValuesIn(kSwitches),
                         [](const auto& row) { return std::string(row.param.name); });

// Stars twinkle for 3 s after the latest pick; a category button hides them at once.
TEST_F(DressupTest, StarsShowForThreeSecondsAfterTheLatestPick) {
  Dressup* scene = open(AnimalTiger);
  const std::size_t dressStars = 6;
  tapItem(C::Dress, 2);
  ASSERT_EQ(visibleStars(scene).size(), dressStars);
  frames(120);  // 2 s later, a second pick restarts the 3 s
  const Vec2 at = itemCentre(categoryOf(scene, C::Dress).items[3]);
  tap(at.x, at.y);
  frames(170);
  EXPECT_EQ(visibleStars(scene).size(), dressStars);
  frames(12);
  EXPECT_TRUE(visibleStars(scene).empty());

  // Picks in two categories within 3 s show both sets, until 3 s after the later one.
  tap(at.x, at.y);
  ASSERT_EQ(visibleStars(scene).size(), dressStars);
  frames(60);
  scene->cap_Action(categoryOf(scene, C::Cap).items[1]);
  EXPECT_EQ(visibleStars(scene).size(), dressStars + 5);
  frames(170);
  EXPECT_EQ(visibleStars(scene).size(), dressStars + 5);
  frames(12);
  EXPECT_TRUE(visibleStars(scene).empty());

  // A category button hides showing stars at once.
  tap(at.x, at.y);
  ASSERT_FALSE(visibleStars(scene).empty());
  tap(70, 655);
  EXPECT_TRUE(visibleStars(scene).empty());
}

// Shown stars twinkle: they grow to 1.5 and shrink back, each after its own wait.
TEST_F(DressupTest, StarsTwinkleWhileShown) {
  stage::random::seed(11);
  Dressup* scene = open(AnimalElephant);
  float largest = 0;
  for (int i = 0; i < 240; ++i) {
    frames(1);
    for (const stage::Sprite* star : scene->itemStars) largest = std::max(largest, star->scaleX());
  }
  EXPECT_NEAR(largest, 1.5f, 0.05f);
}

}  // namespace
