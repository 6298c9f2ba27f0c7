// The route table: the one place that knows every scene class. It stands at the top of the game, so
// the scenes below it reach each other only through Navigation.h.
#include "ChooseViewScreen.h"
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
#include "HelloWorld.h"
#include "Hippo_Bath.h"
#include "Hippo_Dressup.h"
#include "Hippo_HairSalon.h"
#include "Levelscreen.h"
#include "Navigation.h"
#include "Rhino_Bath.h"
#include "Rhino_Dressup.h"
#include "Rhino_HairSalon.h"
#include "SplashActivity.h"
#include "Tiger_Bath.h"
#include "Tiger_Dressup.h"
#include "Tiger_HairSalon.h"

namespace {

// In the order of the main menu's picture cycle and the animal picker's row.
constexpr AnimalRoute kAnimals[] = {
    {.animal = AnimalTiger,
     .bath = &Tiger_Bath::scene,
     .hairSalon = &Tiger_HairSalon::scene,
     .dressup = &Tiger_Dressup::scene,
     .pictures = {.mainMenu = "main_tiger.png",
                  .choose = "choose_tiger_normal.png",
                  .levelBath = "level_bath_tiger_normal.png",
                  .levelHair = "level_hair_tiger_normal.png",
                  .levelDressup = "level_dressup_tiger_normal.png"}},
    {.animal = AnimalElephant,
     .bath = &Elephant_Bath::scene,
     .hairSalon = &Elephant_HairSalon::scene,
     .dressup = &Elephant_Dressup::scene,
     .pictures = {.mainMenu = "main_elephant.png",
                  .choose = "choose_elephant_normal.png",
                  .levelBath = "level_bath_elephant_normal.png",
                  .levelHair = "level_hair_elephant_normal.png",
                  .levelDressup = "level_dressup_elephant_normal.png"}},
    {.animal = AnimalDuck,
     .bath = &Duck_Bath::scene,
     .hairSalon = &Duck_HairSalon::scene,
     .dressup = &Duck_Dressup::scene,
     .pictures = {.mainMenu = "main_duck.png",
                  .choose = "choose_duck_normal.png",
                  .levelBath = "level_bath_duck_normal.png",
                  .levelHair = "level_hair_duck_normal.png",
                  .levelDressup = "level_dressup_duck_normal.png"}},
    {.animal = AnimalRhino,
     .bath = &Rhino_Bath::scene,
     .hairSalon = &Rhino_HairSalon::scene,
     .dressup = &Rhino_Dressup::scene,
     .pictures = {.mainMenu = "main_rhino.png",
                  .choose = "choose_rhino_normal.png",
                  .levelBath = "level_bath_rhino_normal.png",
                  .levelHair = "level_hair_rhino_normal.png",
                  .levelDressup = "level_dressup_rhino_normal.png"}},
    {.animal = AnimalGiraffe,
     .bath = &Giraffe_Bath::scene,
     .hairSalon = &Giraffe_HairSalon::scene,
     .dressup = &Giraffe_Dressup::scene,
     .pictures = {.mainMenu = "main_giraffe.png",
                  .choose = "choose_giraffe_normal.png",
                  .levelBath = "level_bath_giraffe_normal.png",
                  .levelHair = "level_hair_giraffe_normal.png",
                  .levelDressup = "level_dressup_giraffe_normal.png"}},
    {.animal = AnimalHippo,
     .bath = &Hippo_Bath::scene,
     .hairSalon = &Hippo_HairSalon::scene,
     .dressup = &Hippo_Dressup::scene,
     .pictures = {.mainMenu = "main_hippo.png",
                  .choose = "choose_hippo_normal.png",
                  .levelBath = "level_bath_hippo_normal.png",
                  .levelHair = "level_hair_hippo_normal.png",
                  .levelDressup = "level_dressup_hippo_normal.png"}},
};

}  // namespace

// Turns a destination into the address of a scene's factory function. Nothing is created here: the
// scene is made only when the caller invokes the result. The animals' baths, salons and dress-ups
// have no destination of their own and are reached through animalRoutes instead.
SceneFactory route(Destination destination) {
  // With no default case, a compiler that warns about unhandled enumerators can point out a
  // destination added without a route.
  switch (destination) {
    case Destination::Splash:
      return &SplashActivity::scene;
    case Destination::Home:
      return &HelloWorld::scene;
    // The names cross here: Level opens ChooseViewScreen, while Picker opens Levelscreen. Go by
    // the destination, not by the likeness of the class name.
    case Destination::Level:
      return &ChooseViewScreen::scene;
    case Destination::Picker:
      return &Levelscreen::scene;
    case Destination::Design:
      return &Design::scene;
  }
  // Reached only by a value outside the cases above, so a caller that casts a number to
  // Destination must check for null before calling.
  return nullptr;
}

// The span views the static table without copying it and stays valid for the whole run. Its length
// follows the table, so a new animal needs only its row and its headers here. A position in the
// span is a display order, not an animal id: the rhino stands at index 3, and code looking for it
// should compare each entry's animal field with AnimalRhino. Reordering the rows changes what
// users of that order show.
std::span<const AnimalRoute> animalRoutes() { return kAnimals; }
