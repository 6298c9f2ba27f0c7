#include "core/NotificationCenter.h"

#include <algorithm>

namespace stage {

NotificationCenter& NotificationCenter::instance() {
  static NotificationCenter* c = new NotificationCenter();
  return *c;
}

void NotificationCenter::addObserver(const void* key, const std::string& name, Observer fn) {
  entries_.push_back({key, name, std::move(fn)});
}

void NotificationCenter::removeObserver(const void* key, const std::string& name) {
  std::erase_if(entries_, [&](const Entry& e) { return e.key == key && e.name == name; });
}

void NotificationCenter::removeAllObservers(const void* key) {
  std::erase_if(entries_, [&](const Entry& e) { return e.key == key; });
}

void NotificationCenter::removeEverything() {
  entries_.clear();
  posted_.clear();
}

std::size_t NotificationCenter::observerCount(const std::string& name) const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; }));
}

void NotificationCenter::post(const std::string& name, Ref* object) {
  posted_.push_back(name);
  const std::vector<Entry> copy = entries_;
  for (const Entry& e : copy)
    if (e.name == name && e.fn) e.fn(object);
}

std::size_t NotificationCenter::postCount(const std::string& name) const {
  return static_cast<std::size_t>(std::count(posted_.begin(), posted_.end(), name));
}

}  // namespace stage
