#pragma once
// A registry of "forget everything" hooks for tests. Each process-wide engine service (audio,
// user defaults, Java side, message box, ...) adds its reset here the first time it is used;
// Director::resetForTests() runs them all, so the test fixture never needs to know them.
//
//   AudioEngine& AudioEngine::instance() {
//     static AudioEngine* e = [] { ProcessReset::add([] { instance().resetForTests(); }); return new AudioEngine; }();
//     return *e;
//   }
#include <functional>

namespace stage {

class ProcessReset {
 public:
  static void add(std::function<void()> hook);
  static void runAll();  // in the order added
};

}  // namespace stage
