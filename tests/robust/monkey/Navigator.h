#pragma once
// Drives the game to a named scene the way a child would: back keys (or the splash's play) down to
// the main menu, play, the animal row dragged until the animal shows, its tap, the activity
// picker's arrows and button. Every step is a script line through the recorder, so a route is part
// of the replay like any other input. Taps aim at where things are drawn, read from the scene tree.
//
//   Navigator nav(out);
//   if (!nav.goTo("Rhino_HairSalon")) fail(nav.why());
#include <string>
#include <vector>

class RecordedRunner;

class Navigator {
 public:
  explicit Navigator(RecordedRunner& out) : out_(out) {}

  // Every scene a route can reach, in road order.
  static const std::vector<std::string>& scenes();
  // The hint picks the animal where the scene names none (the activity picker, the paint scene).
  bool goTo(const std::string& scene, int animalHint = 0);
  const std::string& why() const { return why_; }

 private:
  bool line(const std::string& text);
  bool tapAt(float x, float y);
  bool waitFor(const std::string& scene, int frames);
  // Waits in steps of a few frames until the node tagged so stops moving.
  bool settle(int tag, int maxFrames);
  bool toMainMenu();
  bool toAnimal(int animal);  // animal row -> the animal's activity picker
  bool toActivity(int page);  // activity picker page 1 bath, 2 hair salon, 3 dress-up
  bool toPhoto();             // a dress-up -> the paint scene
  bool fail(const std::string& why);

  RecordedRunner& out_;
  std::string why_;
};
