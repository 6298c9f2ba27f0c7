// The dress-up scene as each animal's set-up leaves it.
#include <gtest/gtest.h>

#include "GameGlobals.h"
#include "dressup_fixture.h"

namespace {

using stage::Vec2;
using C = DressupCategory;

struct CategoryExpectation {
  C kind;
  int items;
  int stars;
};

struct SetUpCase {
  DressupAnimal animal;
  std::vector<CategoryExpectation> categories;
  bool hasTail;
  Vec2 tailAnchor;
};

// The counts each animal's dress-up is built with.
const SetUpCase kSetUps[] = {
    {{"tiger", 1},
     {{C::Dress, 16, 6},
      {C::Earring, 16, 4},
      {C::Shoes, 16, 5},
      {C::Necklace, 16, 2},
      {C::Goggles, 16, 5},
      {C::Cap, 16, 5}},
     true,
     {1, 0}},
    {{"elephant", 2},
     {{C::Dress, 16, 6},
      {C::Earring, 16, 4},
      {C::Shoes, 14, 5},
      {C::Necklace, 16, 2},
      {C::Goggles, 16, 5},
      {C::Cap, 19, 5}},
     true,
     {1, 0}},
    {{"duck", 3},
     {{C::Dress, 14, 6}, {C::Shoes, 16, 5}, {C::Necklace, 16, 2}, {C::Goggles, 16, 5}, {C::Cap, 16, 5}},
     false,
     {}},
    {{"rhino", 4},
     {{C::Dress, 16, 6}, {C::Shoes, 16, 5}, {C::Necklace, 17, 2}, {C::Goggles, 16, 5}, {C::Cap, 17, 5}},
     true,
     {1, 1}},
    {{"giraffe", 5},
     {{C::Dress, 14, 6},
      {C::Earring, 16, 4},
      {C::Shoes, 16, 5},
      {C::Necklace, 16, 2},
      {C::Goggles, 19, 5},
      {C::Cap, 19, 5}},
     true,
     {0, 0}},
    {{"hippo", 6}, {{C::Dress, 17, 6}, {C::Shoes, 16, 5}, {C::Goggles, 16, 5}, {C::Cap, 16, 5}}, true, {1, 1}},
};

const char* const kPictureWords[] = {"dress", "earing", "shoes", "necklash", "gogles", "cap"};
const int kButtonTags[] = {101, 102, 103, 104, 105, 106};
const int kTagBases[] = {1000, 2000, 3000, 4000, 5000, 6000};

void PrintTo(const SetUpCase& c, std::ostream* os) { *os << c.animal.name; }

class DressupSetUpTest : public DressupTest, public ::testing::WithParamInterface<SetUpCase> {};

TEST_P(DressupSetUpTest, BuildsTheAnimalsCategoriesPanelsAndStars) {
  const SetUpCase& want = GetParam();
  const std::string word = want.animal.name;
  animal_global = 0;
  Dressup* scene = open(want.animal.id);
  ASSERT_NE(scene, nullptr);
  expectNoMissingPicture();
  EXPECT_EQ(animal_global, want.animal.id);
  EXPECT_EQ(scene->currentCategory, 1);
  EXPECT_FALSE(scene->menuOpen());

  ASSERT_EQ(scene->categories().size(), want.categories.size());
  std::size_t stars = 0;
  for (std::size_t i = 0; i < want.categories.size(); ++i) {
    SCOPED_TRACE(kPictureWords[static_cast<int>(want.categories[i].kind)]);
    const CategoryExpectation& w = want.categories[i];
    const int k = static_cast<int>(w.kind);
    const Dressup::Category& c = scene->categories()[i];
    EXPECT_EQ(c.data->category, w.kind);
    // Buttons fill the places from the top, in category order.
    EXPECT_EQ(c.buttonMenu->convertToWorldSpace(c.button->position()),
              Vec2(70, std::vector<float>{775, 655, 535, 415, 295, 175}[i]));
    EXPECT_EQ(c.button->tag(), kButtonTags[k]);
    // Items: the take-off item 0, then one per accessory picture, tagged from the category's base.
    ASSERT_EQ(static_cast<int>(c.items.size()), w.items);
    EXPECT_EQ(c.items.front()->tag(), kTagBases[k]);
    EXPECT_EQ(c.items.back()->tag(), kTagBases[k] + w.items - 1);
    EXPECT_EQ(
        pictureOf(static_cast<stage::Sprite*>(static_cast<stage::MenuItemSprite*>(c.items.back())->normalImage())),
        "dressup_" + word + "_panel_" + kPictureWords[k] + "_" + std::to_string(w.items - 1) + ".png");
    // Accessories start as picture 1: the dress on, the rest parked (earrings and goggles lower).
    EXPECT_EQ(pictureOf(c.accessory), "dressup_" + word + "_" + kPictureWords[k] + "_1.png");
    const Vec2 startsAt = w.kind == C::Dress                             ? c.data->place
                          : w.kind == C::Earring || w.kind == C::Goggles ? Vec2(1000000, 100000)
                                                                         : Vec2(1000000, 10000000);
    EXPECT_EQ(c.accessory->position(), startsAt);
    // The dress panel enters from the right; the others wait far away.
    EXPECT_EQ(c.panel->position(), i == 0 ? Vec2(1024, 0) : Vec2(100000, 1000000));
    EXPECT_EQ(c.data->stars.size(), static_cast<std::size_t>(w.stars));
    stars += static_cast<std::size_t>(w.stars);
  }
  EXPECT_EQ(scene->itemStars.size(), stars);
  EXPECT_TRUE(visibleStars(scene).empty());
  for (const stage::Sprite* star : scene->itemStars) EXPECT_EQ(star->scaleX(), 0.0f);

  ASSERT_EQ(scene->tail != nullptr, want.hasTail);
  if (want.hasTail) {
    EXPECT_EQ(scene->tail->anchorPoint(), want.tailAnchor);
  }
  EXPECT_EQ(pictureOf(scene->body), word + "_normal_1.png");
  EXPECT_FALSE(scene->photoFrame->isVisible());
  EXPECT_EQ(scene->photoFrame->zOrder(), 35);

  // The bridge: more-apps button hidden, home-screen popup off.
  EXPECT_EQ(java->methodNames(), (std::vector<std::string>{"hideMore", "mainScreenFalse"}));

  // The dress panel slides in by itself and comes to rest at the left edge.
  frames(60);
  EXPECT_NEAR(scene->categories().front().panel->positionX(), 0, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Animals, DressupSetUpTest, ::testing::ValuesIn(kSetUps),
                         [](const auto& row) { return std::string(row.param.animal.name); });

// Every visit starts afresh: only dress 1 on, whatever the last visit put on.
TEST_F(DressupTest, EveryVisitStartsInDressOneOnly) {
  open(AnimalTiger);
  tapItem(C::Cap, 3);
  ASSERT_EQ(pictureOf(categoryOf(dressup(), C::Cap).accessory), "dressup_tiger_cap_3.png");
  tap(710, 775);  // option: the column folds out
  frames(40);
  tap(710, 415);  // level
  frames(2);
  ASSERT_EQ(runningSceneName(), "ChooseViewScreen");
  Dressup* again = open(AnimalTiger);
  EXPECT_EQ(categoryOf(again, C::Cap).accessory->position(), Vec2(1000000, 10000000));
  EXPECT_EQ(pictureOf(categoryOf(again, C::Cap).accessory), "dressup_tiger_cap_1.png");
  EXPECT_EQ(pictureOf(categoryOf(again, C::Dress).accessory), "dressup_tiger_dress_1.png");
}

TEST_F(DressupTest, SoundSwitchedOffShowsTheOffPicture) {
  check = SoundOff;
  Dressup* scene = open(AnimalDuck);
  EXPECT_TRUE(logged("off : 0"));
  auto* sound = static_cast<stage::MenuItemSprite*>(scene->soundSwitchItem());
  EXPECT_EQ(pictureOf(static_cast<stage::Sprite*>(sound->normalImage())), "dressup_soundoff.png");
}

// The panel pointers hold this scene's panels while it runs and none once it is gone.
TEST_F(DressupTest, PanelPointersFollowTheScene) {
  Dressup* scene = open(AnimalHippo);
  for (const Dressup::Category& c : scene->categories()) EXPECT_EQ(*c.data->panel, c.panel);
  const std::vector<Dressup::Category> panels = scene->categories();
  backKey();
  frames(2);
  ASSERT_EQ(runningSceneName(), "Levelscreen");
  for (const Dressup::Category& c : panels) EXPECT_EQ(*c.data->panel, nullptr);
}

}  // namespace
