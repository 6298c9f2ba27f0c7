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
// A new animal is one row of the table (its three scene factories) beside its activity files.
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

// One animal's row of the route table: the `scene()` factories of its activities, in Activity order.
struct AnimalRoute {
  int animal = 0;  // AnimalId
  SceneFactory bath = nullptr;
  SceneFactory hairSalon = nullptr;
  SceneFactory dressup = nullptr;
};

// The table, defined at the top of the game (Routes.cpp).
SceneFactory route(Destination destination);
std::span<const AnimalRoute> animalRoutes();

// The factory of `animal`'s scene for `activity`; null when no row of the table has `animal`.
SceneFactory route(int animal, Activity activity);
// The scene a step from `animal`'s `activity` leads to: the previous or next activity, the paint scene
// after the dress-up; null before the bath and for an animal the table lacks.
SceneFactory neighbour(int animal, Activity activity, Step step);
