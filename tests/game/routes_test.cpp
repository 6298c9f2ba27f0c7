// The route table: every animal's activities and their neighbours, as the scene classes themselves
// name them (not read back from the table).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Design.h"
#include "Duck_Bath.h"
#include "Duck_Dressup.h"
#include "Duck_HairSalon.h"
#include "Elephant_Bath.h"
#include "Elephant_Dressup.h"
#include "Elephant_HairSalon.h"
#include "GameGlobals.h"
#include "Giraffe_Bath.h"
#include "Giraffe_Dressup.h"
#include "Giraffe_HairSalon.h"
#include "Hippo_Bath.h"
#include "Hippo_Dressup.h"
#include "Hippo_HairSalon.h"
#include "Navigation.h"
#include "Rhino_Bath.h"
#include "Rhino_Dressup.h"
#include "Rhino_HairSalon.h"
#include "Tiger_Bath.h"
#include "Tiger_Dressup.h"
#include "Tiger_HairSalon.h"

namespace {

// The expected answers for one animal. The factories are compared with what route() and
// neighbour() return, so a match means the very same scene function, not just a scene of the same
// kind.
struct AnimalScenes {
  const char* name;
  int animal;
  SceneFactory bath, salon, dressup;
};

// The suite below runs once per row and the last test takes its expected row count from here, so
// an animal added to the route table needs a row here too. Each name becomes a test name suffix,
// so it must be unique.
const AnimalScenes kAnimals[] = {
    {"Tiger", AnimalTiger, &Tiger_Bath::scene, &Tiger_HairSalon::scene, &Tiger_Dressup::scene},
    {"Elephant", AnimalElephant, &Elephant_Bath::scene, &Elephant_HairSalon::scene, &Elephant_Dressup::scene},
    {"Duck", AnimalDuck, &Duck_Bath::scene, &Duck_HairSalon::scene, &Duck_Dressup::scene},
    {"Rhino", AnimalRhino, &Rhino_Bath::scene, &Rhino_HairSalon::scene, &Rhino_Dressup::scene},
    {"Giraffe", AnimalGiraffe, &Giraffe_Bath::scene, &Giraffe_HairSalon::scene, &Giraffe_Dressup::scene},
    {"Hippo", AnimalHippo, &Hippo_Bath::scene, &Hippo_HairSalon::scene, &Hippo_Dressup::scene},
};

class RoutesOfEveryAnimal : public ::testing::TestWithParam<AnimalScenes> {};

TEST_P(RoutesOfEveryAnimal, ActivitiesAndNeighboursLeadToTheAnimalsOwnScenes) {
  const AnimalScenes& a = GetParam();
  EXPECT_EQ(route(a.animal, Activity::Bath), a.bath);
  EXPECT_EQ(route(a.animal, Activity::HairSalon), a.salon);
  EXPECT_EQ(route(a.animal, Activity::Dressup), a.dressup);

  // Bath, hair salon and dressup form a chain with uneven ends: nothing comes before the bath,
  // while the step after dressup leads to the one Design scene shared by the animals. For the
  // duck, the salon's previous step must give Duck_Bath::scene and its next step
  // Duck_Dressup::scene.
  const struct {
    Activity from;
    Step step;
    SceneFactory to;
  } steps[] = {
      {Activity::Bath, Step::Previous, nullptr},     {Activity::Bath, Step::Next, a.salon},
      {Activity::HairSalon, Step::Previous, a.bath}, {Activity::HairSalon, Step::Next, a.dressup},
      {Activity::Dressup, Step::Previous, a.salon},  {Activity::Dressup, Step::Next, &Design::scene},
  };
  for (const auto& s : steps) {
    EXPECT_EQ(neighbour(a.animal, s.from, s.step), s.to)
        << "activity " << static_cast<int>(s.from) << (s.step == Step::Next ? " next" : " previous");
  }
}

INSTANTIATE_TEST_SUITE_P(Six, RoutesOfEveryAnimal, ::testing::ValuesIn(kAnimals),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Routes, AnAnimalTheTableLacksLeadsNowhere) {
  // AnimalHippo + 1 lies outside the table only while the hippo has the highest animal number. The
  // braces turn AnimalNone into an int because a braced list in a range-for needs elements of one
  // type.
  for (int animal : {int{AnimalNone}, AnimalHippo + 1, -1}) {
    for (Activity activity : {Activity::Bath, Activity::HairSalon, Activity::Dressup}) {
      EXPECT_EQ(route(animal, activity), nullptr);
      EXPECT_EQ(neighbour(animal, activity, Step::Next), nullptr);
      EXPECT_EQ(neighbour(animal, activity, Step::Previous), nullptr);
    }
  }
}

TEST(Routes, EveryRowOfTheTableIsADifferentAnimal) {
  std::set<int> seen;
  // insert() reports false for a number already seen, so a repeated animal fails here and is
  // printed.
  for (const AnimalRoute& row : animalRoutes()) EXPECT_TRUE(seen.insert(row.animal).second) << row.animal;
  // Catches a missing or extra row, which the uniqueness check alone would let through.
  EXPECT_EQ(seen.size(), std::size(kAnimals));
}

}  // namespace
