#include "stage/core/Scheduler.h"

#include <algorithm>

namespace stage {
namespace {
constexpr double kSlack = 1e-7;  // float dt summed over frames lands a hair short
}

void Scheduler::schedule(ScheduleTarget* target, const std::string& key, Callback fn, float interval, unsigned times,
                         float delay) {
  for (auto& e : entries_) {
    if (!e->dead && e->target == target && e->key == key) {
      // Same key: the new settings replace the old, keeping its place in the order.
      e->fn = std::make_shared<Callback>(std::move(fn));
      e->interval = interval < 0 ? 0 : interval;
      e->remaining = times == 0 ? 1 : times;
      e->delay = delay < 0 ? 0 : delay;
      e->elapsed = 0;
      e->firstDone = false;
      return;
    }
  }
  auto e = std::make_shared<Entry>(Entry{target, key, std::make_shared<Callback>(std::move(fn)),
                                         interval < 0 ? 0.0 : static_cast<double>(interval), times == 0 ? 1u : times,
                                         delay < 0 ? 0.0 : static_cast<double>(delay)});
  entries_.push_back(std::move(e));
}

void Scheduler::unschedule(ScheduleTarget* target, const std::string& key) {
  for (auto& e : entries_)
    if (!e->dead && e->target == target && e->key == key) kill(*e);
  sweep(false);
}

void Scheduler::unscheduleAll(ScheduleTarget* target) {
  for (auto& e : entries_)
    if (!e->dead && e->target == target) kill(*e);
  sweep(false);
}

void Scheduler::unscheduleEverything() {
  for (auto& e : entries_)
    if (!e->dead) kill(*e);
  sweep(true);
}

void Scheduler::kill(Entry& e) {
  e.dead = true;
  ++dead_;
}

void Scheduler::sweep(bool always) {
  if (updating_ || dead_ == 0) return;
  // A tree that goes unschedules one node at a time: sweep once the dead are half the list.
  if (!always && dead_ * 2 < entries_.size()) return;
  std::erase_if(entries_, [](auto& e) { return e->dead; });
  dead_ = 0;
}

bool Scheduler::isScheduled(const ScheduleTarget* target, const std::string& key) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](auto& e) { return !e->dead && e->target == target && e->key == key; });
}

std::size_t Scheduler::count() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->dead; }));
}

void Scheduler::update(float dt) {
  updating_ = true;
  // A snapshot: callbacks may schedule (next frame) or unschedule (at once) while we run.
  const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
  for (const auto& e : snapshot) {
    if (e->dead) continue;
    if (e->target && !e->target->isRunning()) continue;
    e->elapsed += static_cast<double>(dt);
    const double due = e->firstDone ? e->interval : e->delay + e->interval;
    if (e->interval <= 0 && e->delay <= 0) {
      // every frame
    } else if (e->elapsed + kSlack < due) {
      continue;
    }
    const float passed = static_cast<float>(e->elapsed);
    e->elapsed = e->interval > 0 ? std::min(e->elapsed - due, e->interval) : 0;
    if (e->elapsed < 0) e->elapsed = 0;
    e->firstDone = true;
    const bool last = e->remaining != kForever && --e->remaining == 0;
    if (last) kill(*e);
    const std::shared_ptr<Callback> fn = e->fn;  // the entry may be replaced while it runs
    (*fn)(passed);
  }
  updating_ = false;
  sweep(true);
}

}  // namespace stage
