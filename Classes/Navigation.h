#pragma once
// Where the game's scenes lead, asked by name: the scenes never include one another. This header is low
// (every scene may include it); the table it reads lives at the top of the game, in Routes.cpp, which
// alone includes the scene headers.
//
// The activities of an animal run in one order, bath -> hair salon -> dress-up, and the dress-up's done
// leads on to the paint scene: an activity's previous and next buttons ask for its neighbour.
//
//   goTo(route(Destination::Home));                                  // the main menu
//   goTo(route(animal_global, Activity::Bath));                       // a picker button
//   goTo(neighbour(animal_.animalId, Activity::Bath, Step::Next));    // the bath's next: its hair salon
//
// A new animal is one row of the table (its three scene factories and the pictures the menu and the
// pickers show of it) beside its activity files. The menu and the pickers walk the table, in its order.
#include <span>

namespace stage {
class Scene;
}

using SceneFactory = stage::Scene* (*)();

enum class Activity { Bath = 0, HairSalon = 1, Dressup = 2 };

// The scenes that are not an animal's activity.
enum class Destination {
  Splash,  // SplashActivity, the first scene
  Home,    // HelloWorld, the main menu
  Level,   // ChooseViewScreen, the animal picker
  Picker,  // Levelscreen, the activity picker of the chosen animal
  Design,  // the paint scene, after the dress-up
};

// A step from an activity to its neighbour.
enum class Step { Previous, Next };

// What the main menu and the two pickers show of one animal.
struct AnimalPictures {
  const char* mainMenu = nullptr;  // HelloWorld's fading picture, "main_tiger.png"
  const char* choose = nullptr;    // its item in ChooseViewScreen's row, "choose_tiger_normal.png"
  // Levelscreen's activity buttons, "level_bath_tiger_normal.png" ...
  const char* levelBath = nullptr;
  const char* levelHair = nullptr;
  const char* levelDressup = nullptr;
};

// One animal's row of the route table: the `scene()` factories of its activities, in Activity order,
// and its pictures in the menu and the pickers.
struct AnimalRoute {
  int animal = 0;  // AnimalId
  SceneFactory bath = nullptr;
  SceneFactory hairSalon = nullptr;
  SceneFactory dressup = nullptr;
  AnimalPictures pictures;
};

// The table, defined at the top of the game (Routes.cpp).
SceneFactory route(Destination destination);
std::span<const AnimalRoute> animalRoutes();

// `animal`'s row of the table; null when no row has it.
const AnimalRoute* animalRoute(int animal);
// The factory of `animal`'s scene for `activity`; null when no row of the table has `animal`.
SceneFactory route(int animal, Activity activity);
// The scene a step from `animal`'s `activity` leads to: the previous or next activity, the paint scene
// after the dress-up; null before the bath and for an animal the table lacks.
SceneFactory neighbour(int animal, Activity activity, Step step);
