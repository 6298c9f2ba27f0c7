#pragma once
// The seeded monkey: random input over the running game, in bursts, with a route to another scene
// between bursts so that every scene is visited again and again. Input: taps, drags and holds from
// what is drawn, cancels, second fingers, two-finger pinches, back keys, pause/resume, banner
// notices with odd texts, renderer re-initialisations, and video-ad notices sent from another
// thread while frames run. Checks: the host accepts every line, the scene tree stays bounded, a
// revisited scene is no bigger than on its first visit, the live heap stops growing once every
// scene has been seen, and (on request) every scene is reached.
//
//   zumiko::ScriptRunner runner(768, 1024, "");
//   Monkey monkey(runner, {.seed = 7, .events = 2000, .scriptPath = "monkey-7.zs"});
//   return monkey.run();   // 0 ok; 1 with the seed and the replay printed
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "RecordedRunner.h"
#include "stage/base/Vec2.h"

namespace zumiko {
class ScriptRunner;
}

struct MonkeyOptions {
  std::uint64_t seed = 1;
  long events = 2000;
  std::string scriptPath;          // the replay file
  bool requireEveryScene = false;  // the long run's extra check
};

class Monkey {
 public:
  Monkey(zumiko::ScriptRunner& runner, MonkeyOptions options);
  int run();
  // The command line that replays this run (seed, a fresh writable directory, the script).
  std::string replayCommand() const;

 private:
  void burst(int count);
  void randomEvent();
  bool act(const std::string& line);
  bool route(const std::string& scene);
  bool checkTree();
  void checkArrival(const std::string& scene);
  void checkHeap(int cycle);
  int fail(const std::string& why);
  void report() const;

  int uniform(int lo, int hi);  // inclusive
  bool chance(double p);
  stage::Vec2 anyPoint();
  stage::Vec2 target();
  std::string point(stage::Vec2 p);
  std::string bannerText();
  void videoAdNotice();

  MonkeyOptions options_;
  RecordedRunner out_;
  std::mt19937_64 rng_;
  std::set<std::string> reached_;
  std::map<std::string, std::size_t> firstArrivalTree_;
  std::vector<std::size_t> heapByCycle_;
  std::vector<std::size_t> texturesByCycle_;
  std::size_t maxTree_ = 0;
  std::string failure_;
};
