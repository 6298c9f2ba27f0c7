/*
 * Answers where a scene leads by searching the route table for the animal's row and taking the
 * factory for the activity. Callers must be ready for null.
 */
#include "Navigation.h"

namespace {

SceneFactory factoryOf(const AnimalRoute& row, Activity activity) {
  switch (activity) {
    case Activity::Bath:
      return row.bath;
    case Activity::HairSalon:
      return row.hairSalon;
    case Activity::Dressup:
      return row.dressup;
  }
  return nullptr;
}

}  // namespace

const AnimalRoute* animalRoute(int animal) {
  // The first matching row wins, so a duplicate animal further down is never reached.
  for (const AnimalRoute& row : animalRoutes())
    if (row.animal == animal) return &row;
  return nullptr;
}

SceneFactory route(int animal, Activity activity) {
  const AnimalRoute* row = animalRoute(animal);
  return row ? factoryOf(*row, activity) : nullptr;
}

SceneFactory neighbour(int animal, Activity activity, Step step) {
  const AnimalRoute* row = animalRoute(animal);
  if (!row) return nullptr;
  // Relies on the enum's numbering: hair salon 1 and Next give 2, the dress-up; dress-up 2 and
  // Next give 3, past the end, hence the paint scene; bath 0 and Previous give -1, hence null.
  const int at = static_cast<int>(activity) + (step == Step::Next ? 1 : -1);
  if (at < static_cast<int>(Activity::Bath)) return nullptr;
  if (at > static_cast<int>(Activity::Dressup)) return route(Destination::Design);
  return factoryOf(*row, static_cast<Activity>(at));
}
