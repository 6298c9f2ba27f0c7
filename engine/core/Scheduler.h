#pragma once
// Timed callbacks, per node and keyed by name. Step 2 of the frame runs the action manager first,
// then `Scheduler::update(dt)`, which calls every due callback in the order they were scheduled.
//
// Rules: a callback runs only while its node is running (time does not pass for it otherwise, so one
// scheduled during set-up starts counting at enter). interval 0 = every frame; interval > 0 fires
// when the accumulated time reaches delay + interval, then every interval (at most once per frame,
// phase kept). `times` counts calls (kForever = no end). Scheduling an existing key replaces it.
// Callbacks scheduled from inside update() start on the next frame; removing any callback from
// inside update() takes effect at once.
//
// Nodes use it through Node::schedule; a null target means "always running" (engine services).
// Targets are keyed by address and never owned: a node unschedules all of its own when it is freed.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stage/core/ScheduleTarget.h"

namespace stage {

class Scheduler {
 public:
  using Callback = std::function<void(float dt)>;
  static constexpr unsigned kForever = 0xffffffffu;

  void schedule(ScheduleTarget* target, const std::string& key, Callback fn, float interval, unsigned times,
                float delay);
  void unschedule(ScheduleTarget* target, const std::string& key);
  void unscheduleAll(ScheduleTarget* target);
  void unscheduleEverything();
  bool isScheduled(const ScheduleTarget* target, const std::string& key) const;
  std::size_t count() const;

  void update(float dt);

 private:
  struct Entry {
    ScheduleTarget* target;
    std::string key;
    std::shared_ptr<Callback> fn;
    double interval;
    unsigned remaining;
    double delay;
    double elapsed = 0;
    bool firstDone = false;
    bool dead = false;
  };
  void kill(Entry& e);
  void sweep(bool always);
  std::vector<std::shared_ptr<Entry>> entries_;
  std::size_t dead_ = 0;
  bool updating_ = false;
};

}  // namespace stage
