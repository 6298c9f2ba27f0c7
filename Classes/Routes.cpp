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

constexpr AnimalRoute kAnimals[] = {
    {.animal = AnimalTiger,
     .bath = &Tiger_Bath::scene,
     .hairSalon = &Tiger_HairSalon::scene,
     .dressup = &Tiger_Dressup::scene},
    {.animal = AnimalElephant,
     .bath = &Elephant_Bath::scene,
     .hairSalon = &Elephant_HairSalon::scene,
     .dressup = &Elephant_Dressup::scene},
    {.animal = AnimalDuck,
     .bath = &Duck_Bath::scene,
     .hairSalon = &Duck_HairSalon::scene,
     .dressup = &Duck_Dressup::scene},
    {.animal = AnimalRhino,
     .bath = &Rhino_Bath::scene,
     .hairSalon = &Rhino_HairSalon::scene,
     .dressup = &Rhino_Dressup::scene},
    {.animal = AnimalGiraffe,
     .bath = &Giraffe_Bath::scene,
     .hairSalon = &Giraffe_HairSalon::scene,
     .dressup = &Giraffe_Dressup::scene},
    {.animal = AnimalHippo,
     .bath = &Hippo_Bath::scene,
     .hairSalon = &Hippo_HairSalon::scene,
     .dressup = &Hippo_Dressup::scene},
};

}  // namespace

SceneFactory route(Destination destination) {
  switch (destination) {
    case Destination::Splash:
      return &SplashActivity::scene;
    case Destination::Home:
      return &HelloWorld::scene;
    case Destination::Level:
      return &ChooseViewScreen::scene;
    case Destination::Picker:
      return &Levelscreen::scene;
    case Destination::Design:
      return &Design::scene;
  }
  return nullptr;
}

std::span<const AnimalRoute> animalRoutes() { return kAnimals; }
