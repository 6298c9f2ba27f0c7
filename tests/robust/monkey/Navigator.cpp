/*
 * Steers the running game to a named scene by sending script lines and reading the scene tree
 * between them. A route first restores the banner and goes back to the main menu, so it does not
 * depend on the scene it starts in, then passes the animal row, the activity picker and, for the
 * paint scene, a dress-up. Positions are read from the tree just before a tap, because the row
 * slides and the pages turn. Steps return false to end the route, and fail keeps the reason
 * together with the scene running at that moment.
 */
#include "Navigator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "ChooseViewScreen.h"
#include "Dressup.h"
#include "HelloWorld.h"
#include "Levelscreen.h"
#include "RecordedRunner.h"
#include "SceneProbe.h"
#include "SplashActivity.h"
#include "stage/Stage.h"

namespace {

// The order carries meaning: animal n, counted from 1, has the tag kFirstAnimalTag + n - 1, so
// Rhino is animal 4 with tag 103.
constexpr const char* kAnimals[6] = {"Tiger", "Elephant", "Duck", "Rhino", "Giraffe", "Hippo"};
// The index plus one is the picker page that toActivity turns to.
constexpr const char* kActivities[3] = {"_Bath", "_HairSalon", "_Dressup"};
constexpr int kFirstAnimalTag = 100;

// Null when no scene runs, when it has no main layer or when the layer is of another class, so
// callers can use it as a test of where they are.
template <class T>
T* runningLayer() {
  stage::Scene* scene = stage::Director::instance().runningScene();
  return scene ? dynamic_cast<T*>(scene->mainLayer()) : nullptr;
}

std::string coord(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

// Where the node tagged so is drawn, or far away when there is none.
stage::Vec2 centreOfTag(int tag) {
  stage::Node* node = probe::findByTag(tag);
  return node ? probe::worldCentre(*node) : stage::Vec2(1e9f, 1e9f);
}

}  // namespace

const std::vector<std::string>& Navigator::scenes() {
  // Built once, on the first call: 3 menus, 6 x 3 activities and the paint scene make 22 names.
  static const std::vector<std::string> all = [] {
    std::vector<std::string> v = {"HelloWorld", "ChooseViewScreen", "Levelscreen"};
    for (const char* animal : kAnimals)
      for (const char* activity : kActivities) v.push_back(std::string(animal) + activity);
    v.push_back("Design");
    return v;
  }();
  return all;
}

bool Navigator::fail(const std::string& why) {
  why_ = why + " (running " + probe::sceneName() + ")";
  return false;
}

bool Navigator::line(const std::string& text) {
  if (out_.run(text)) return true;
  return fail(out_.error());
}

bool Navigator::tapAt(float x, float y) { return line("tap " + coord(x) + " " + coord(y)); }

// Looks before it waits, so a scene that is already there costs no frames. With 10 frames it looks
// at 0, 2, 4, 6 and 8, and a last time at 10.
bool Navigator::waitFor(const std::string& scene, int frames) {
  for (int waited = 0; waited < frames; waited += 2) {
    if (probe::sceneName() == scene) return true;
    if (!line("wait 2")) return false;
  }
  return probe::sceneName() == scene;
}

// At rest means less than a quarter pixel of movement, x and y added, across 6 frames. A tag found
// in neither reading gives the same far point twice and counts as at rest, so callers look the
// node up again afterwards.
bool Navigator::settle(int tag, int maxFrames) {
  stage::Vec2 before = centreOfTag(tag);
  for (int waited = 0; waited < maxFrames; waited += 6) {
    if (!line("wait 6")) return false;
    const stage::Vec2 now = centreOfTag(tag);
    if (std::fabs(now.x - before.x) + std::fabs(now.y - before.y) < 0.25f) return true;
    before = now;
  }
  return fail("the node tagged " + std::to_string(tag) + " kept moving");
}

bool Navigator::toMainMenu() {
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::string name = probe::sceneName();
    if (name == "HelloWorld") return true;
    if (auto* splash = runningLayer<SplashActivity>()) {
      const stage::Vec2 play = probe::worldCentre(*splash->playSprite);
      if (!tapAt(play.x, play.y)) return false;
    } else if (!line("back")) {
      return false;
    }
    // Short waits at first keep the route quick; from the ninth attempt on, 30 frames give a slow
    // scene change time to finish.
    if (!line(attempt < 8 ? "wait 2" : "wait 30")) return false;
  }
  return fail("16 back keys did not lead to the main menu");
}

bool Navigator::toAnimal(int animal) {
  const int tag = kFirstAnimalTag + animal - 1;
  for (int attempt = 0; attempt < 12; ++attempt) {
    auto* picker = runningLayer<ChooseViewScreen>();
    stage::Node* item = picker ? probe::findByTag(tag) : nullptr;
    if (!item) return fail("no animal item tagged " + std::to_string(tag));
    const stage::Vec2 at = probe::worldCentre(*item);
    // Items within 80 pixels of either side of the 768-wide view are dragged inwards first. An
    // item at x 700 gives a shift of 316, so the finger goes from 542 to 226. The clamp keeps both
    // ends of the drag between 134 and 634.
    if (at.x < 80 || at.x > 688) {
      // A slow drag by the distance to the middle, so the row barely glides on after the lift.
      const float shift = std::clamp(at.x - 384, -500.0f, 500.0f);
      if (!line("drag " + coord(384 + shift / 2) + " 200 " + coord(384 - shift / 2) + " 200 30")) return false;
    } else {
      if (!tapAt(at.x, at.y)) return false;
      if (waitFor("Levelscreen", 6)) return true;
    }
    // The row must be still before its position is read again, or the next tap would land where
    // the item used to be.
    if (!settle(tag, 300)) return false;
  }
  return fail(std::string("could not tap the ") + kAnimals[animal - 1] + " in the row");
}

bool Navigator::toActivity(int page) {
  auto* picker = runningLayer<Levelscreen>();
  if (!picker) return fail("not on the activity picker");
  const std::string target = probe::sceneName();
  // The page is read afresh on each pass. Going from page 1 to 3 takes two turns, so six attempts
  // leave room for taps that turn nothing.
  for (int attempt = 0; attempt < 6 && picker->page != page; ++attempt) {
    stage::Sprite* arrow = picker->page < page ? picker->nextArrow : picker->previousArrow;
    const stage::Vec2 at = probe::worldCentre(*arrow);
    if (!tapAt(at.x, at.y)) return false;
  }
  if (picker->page != page) return fail("the arrows did not turn to page " + std::to_string(page));
  stage::Sprite* button = page == 1 ? picker->bathButton : page == 2 ? picker->hairButton : picker->dressupButton;
  const stage::Vec2 at = probe::worldCentre(*button);
  return tapAt(at.x, at.y) && line("wait 2");
}

bool Navigator::toPhoto() {
  auto* dressup = runningLayer<Dressup>();
  if (!dressup || !dressup->doneMenu || dressup->doneMenu->children().empty()) return fail("no done button");
  const stage::Vec2 at = probe::worldCentre(*dressup->doneMenu->children().front());
  return tapAt(at.x, at.y);
}

bool Navigator::goTo(const std::string& scene, int animalHint) {
  why_.clear();
  // Full height first: the banner squash is the random input's business, not the route's.
  if (!line("banner 101") || !line("wait 40")) return false;
  if (!toMainMenu()) return false;
  if (scene == "HelloWorld") return true;
  auto* menu = runningLayer<HelloWorld>();
  const stage::Vec2 play = probe::worldCentre(*menu->playItem);
  if (!tapAt(play.x, play.y) || !waitFor("ChooseViewScreen", 10) || !settle(kFirstAnimalTag, 240)) return false;
  if (scene == "ChooseViewScreen") return true;

  // Brings any hint, negative ones too, into 1 to 6: a hint of -1 becomes 5, then animal 6. A
  // scene that names its animal overrides this below, so "Rhino_HairSalon" sets animal 4 and page
  // 2.
  int animal = 1 + (animalHint % 6 + 6) % 6, page = 0;
  for (int a = 0; a < 6; ++a)
    for (int p = 0; p < 3; ++p)
      if (scene == std::string(kAnimals[a]) + kActivities[p]) animal = a + 1, page = p + 1;
  if (!toAnimal(animal)) return false;
  if (scene == "Levelscreen") return true;
  if (scene == "Design") {
    return toActivity(3) && waitFor(std::string(kAnimals[animal - 1]) + "_Dressup", 10) && toPhoto() &&
           waitFor("Design", 120);
  }
  // Page 0 means the name matched no animal and activity; an unknown scene is noticed here, after
  // the walk to the picker.
  if (page == 0) return fail("no route to " + scene);
  return toActivity(page) && waitFor(scene, 10);
}
