/*
 * Maps an animal and an activity to the function that builds the matching scene. activityFactory
 * checks both values and then indexes one constant table, so no scene is built until the caller
 * calls the returned pointer.
 */
#include "ActivityFactories.h"

#include "Design.h"
#include "Duck_Bath.h"
#include "Duck_Dressup.h"
#include "Duck_HairSalon.h"
#include "Elephant_Bath.h"
#include "Elephant_Dressup.h"
#include "Elephant_HairSalon.h"
#include "Giraffe_Bath.h"
#include "Giraffe_Dressup.h"
#include "Giraffe_HairSalon.h"
#include "Hippo_Bath.h"
#include "Hippo_Dressup.h"
#include "Hippo_HairSalon.h"
#include "Rhino_Bath.h"
#include "Rhino_Dressup.h"
#include "Rhino_HairSalon.h"
#include "Tiger_Bath.h"
#include "Tiger_Dressup.h"
#include "Tiger_HairSalon.h"

namespace {
// Rows in AnimalId order (tiger 1 .. hippo 6), columns in Activity order.
constexpr SceneFactory kActivities[6][3] = {
    {&Tiger_Bath::scene, &Tiger_HairSalon::scene, &Tiger_Dressup::scene},
    {&Elephant_Bath::scene, &Elephant_HairSalon::scene, &Elephant_Dressup::scene},
    {&Duck_Bath::scene, &Duck_HairSalon::scene, &Duck_Dressup::scene},
    {&Rhino_Bath::scene, &Rhino_HairSalon::scene, &Rhino_Dressup::scene},
    {&Giraffe_Bath::scene, &Giraffe_HairSalon::scene, &Giraffe_Dressup::scene},
    {&Hippo_Bath::scene, &Hippo_HairSalon::scene, &Hippo_Dressup::scene},
};
}  // namespace

// Row is animal - 1 because ids start at 1: animal 3 with HairSalon reads row 2, column 1, which
// is Duck_HairSalon::scene. Callers must test the result for null before calling it.
SceneFactory activityFactory(int animal, Activity activity) {
  if (animal < AnimalTiger || animal > AnimalHippo) return nullptr;
  int column = static_cast<int>(activity);
  // An enum class can hold a cast value outside its named ones, so the column is checked too.
  if (column < 0 || column > 2) return nullptr;
  return kActivities[animal - 1][column];
}

SceneFactory designFactory() { return &Design::scene; }
