// What a child sees in the bath and the salon, checked on the built pictures as the scenes place them:
// no button hides under a picture drawn over it, the foam we placed and every hair tuft sit on the animal
// (or, for foam, on the tub), and no salon tail swings into a button.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "BathTest.h"
#include "ScenePictures.h"
#include "salon_fixture.h"

namespace {

constexpr double kMostCovered = 0.10;

struct Button {
  const char* name;
  stage::MenuItemSprite* item;
};

const stage::Sprite* pictureOfItem(stage::MenuItemSprite* item) {
  return dynamic_cast<const stage::Sprite*>(item->normalImage());
}

void expectUncovered(stage::Node* root, const std::string& dir, const std::vector<Button>& buttons, const char* when) {
  ScenePictures shown(root, dir);
  for (const Button& b : buttons) {
    EXPECT_LE(shown.coveredShare(pictureOfItem(b.item)), kMostCovered) << b.name << " " << when;
  }
}

// The points of the list that fall on none of the pictures, as "index (x, y)".
template <class Points, class Point>
std::string offPicture(ScenePictures& shown, const Points& points, std::size_t from, std::size_t to,
                       const std::vector<const stage::Sprite*>& on, Point (*xy)(const typename Points::value_type&)) {
  std::ostringstream off;
  for (std::size_t i = from; i < to; ++i) {
    const Point p = xy(points[i]);
    if (!shown.opaqueAt({p.x, p.y}, on)) off << " " << i << " (" << p.x << ", " << p.y << ")";
  }
  return off.str();
}

stage::Vec2 bathXY(const stage::Vec2& p) { return p; }
stage::Vec2 tuftXY(const HairTuft& t) { return t.spot; }

class BathArtFit : public EveryBath {};

TEST_P(BathArtFit, EveryButtonShowsAtRestAndWithTheColumnOut) {
  Bath* b = open(GetParam().scene);
  frames(2);
  std::vector<Button> buttons = {{"shampoo", b->toolItems[0]},
                                 {"soap", b->toolItems[1]},
                                 {"towel", b->toolItems[2]},
                                 {"dryer", b->toolItems[3]},
                                 {"option", b->topBar.optionItem}};
  expectUncovered(b, assetsDir(), buttons, "at rest");
  b->selectAction();
  frames(40);
  buttons.insert(buttons.end(), {{"next", b->topBar.nextItem},
                                 {"sound", b->topBar.soundItem},
                                 {"level", b->topBar.levelItem},
                                 {"home", b->topBar.homeItem}});
  expectUncovered(b, assetsDir(), buttons, "column out");
}

TEST_P(BathArtFit, TheFoamWePlacedLiesOnTheAnimalOrTheTub) {
  // the first eight points and the last are given, and the tiger's whole list; the others are ours to place
  if (std::string(GetParam().name) == "Tiger_Bath") GTEST_SKIP() << "every tiger foam spot is given";
  Bath* b = open(GetParam().scene);
  ScenePictures shown(b, assetsDir());
  std::vector<const stage::Sprite*> on = {b->animalFace, b->animalBody, b->tubBack, b->tubFront};
  if (b->animalTail) on.push_back(b->animalTail);
  const auto& points = b->animal().foamPoints;
  EXPECT_EQ(offPicture(shown, points, 8, points.size() - 1, on, &bathXY), "");
}

INSTANTIATE_TEST_SUITE_P(SixBaths, BathArtFit, testing::ValuesIn(bathCases()), caseName);

class SalonArtFit : public SalonTest, public testing::WithParamInterface<SalonCase> {};

TEST_P(SalonArtFit, EveryButtonShowsAtRestAndWithTheColumnOut) {
  HairSalon* s = open(GetParam());
  frames(2);
  std::vector<Button> buttons = {{"previous", s->previousItem},
                                 {"option", s->topBar.optionItem},
                                 {"haircut", s->haircutItem},
                                 {"comb", s->combItem},
                                 {"nail", s->nailItem}};
  expectUncovered(s, assetsDir(), buttons, "at rest");
  s->selectAction();
  frames(40);
  buttons.insert(buttons.end(), {{"next", s->topBar.nextItem},
                                 {"sound", s->topBar.soundItem},
                                 {"level", s->topBar.levelItem},
                                 {"home", s->topBar.homeItem}});
  expectUncovered(s, assetsDir(), buttons, "column out");
}

TEST_P(SalonArtFit, EveryTuftLiesOnTheAnimal) {
  HairSalon* s = open(GetParam());
  ScenePictures shown(s, assetsDir());
  std::vector<const stage::Sprite*> on = {s->face, s->body};
  if (s->tail) on.push_back(s->tail);
  const auto& tufts = s->animal().tufts;
  EXPECT_EQ(offPicture(shown, tufts, 0, tufts.size(), on, &tuftXY), "");
}

// The tail, at rest and at both ends of its swing, keeps off every button on the floor and the back button.
TEST_P(SalonArtFit, TheTailKeepsClearOfTheButtons) {
  HairSalon* s = open(GetParam());
  if (!s->tail) GTEST_SKIP() << "no tail";
  const std::vector<Button> buttons = {
      {"previous", s->previousItem}, {"haircut", s->haircutItem}, {"comb", s->combItem}, {"nail", s->nailItem}};
  s->tail->stopAllActions();
  const IdleLoop::Tail& tail = *s->animal().tail;
  for (float angle : {0.0f, tail.firstAngle, tail.secondAngle}) {
    s->tail->setRotation(angle);
    ScenePictures shown(s, assetsDir());
    for (const Button& b : buttons) {
      const stage::Sprite* picture = pictureOfItem(b.item);
      const auto entry = std::find_if(shown.shown().begin(), shown.shown().end(),
                                      [&](const ScenePictures::Shown& e) { return e.sprite == picture; });
      ASSERT_NE(entry, shown.shown().end()) << b.name;
      const stage::Rect box = entry->worldBox;
      int touching = 0;
      for (float x = box.minX(); x <= box.maxX(); x += 2)
        for (float y = box.minY(); y <= box.maxY(); y += 2) touching += shown.opaqueAt({x, y}, {s->tail}) ? 1 : 0;
      EXPECT_EQ(touching, 0) << "the tail reaches into the " << b.name << " button at rotation " << angle;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SixSalons, SalonArtFit, testing::ValuesIn(kSalons), salonName);

}  // namespace
