#pragma once
// The activity scenes the pickers and scenes open, by animal: one table of the 18 `scene()` factories
// plus the paint scene's. Levelscreen dispatches its three buttons through it, and an activity's
// next/previous buttons find the same animal's neighbour through it.
//
//   if (auto factory = activityFactory(animal_global, Activity::Bath)) goTo(factory());
#include "GameGlobals.h"

namespace stage {
class Scene;
}

using SceneFactory = stage::Scene* (*)();

enum class Activity { Bath = 0, HairSalon = 1, Dressup = 2 };

// The factory of `animal`'s scene for `activity`, or null when `animal` is not an AnimalId 1..6.
SceneFactory activityFactory(int animal, Activity activity);
// The paint scene's factory (`Design::scene`).
SceneFactory designFactory();
