/*
 * Calls the observers registered under a name, in the order added, before post() returns. Entries
 * are shared, so post() can walk a copy of the list while observers add or remove entries, and the
 * removed flag carries a removal into that copy.
 */
#include "stage/core/NotificationCenter.h"

#include <algorithm>

namespace stage {

// Never destroyed, so code running during process exit can still reach it.
NotificationCenter& NotificationCenter::instance() {
  static NotificationCenter* c = new NotificationCenter();
  return *c;
}

void NotificationCenter::addObserver(const void* key, const std::string& name, Observer fn) {
  // Duplicates are kept: the same key and name added twice is called twice per post, and one
  // removeObserver() drops both.
  entries_.push_back(std::make_shared<Entry>(Entry{key, name, std::move(fn)}));
}

void NotificationCenter::removeObserver(const void* key, const std::string& name) {
  removeWhere([&](const Entry& e) { return e.key == key && e.name == name; });
}

void NotificationCenter::removeAllObservers(const void* key) {
  removeWhere([&](const Entry& e) { return e.key == key; });
}

void NotificationCenter::removeWhere(const std::function<bool(const Entry&)>& which) {
  // Marked first: a post that is running skips it from now on.
  for (auto& e : entries_)
    if (which(*e)) e->removed = true;
  std::erase_if(entries_, [](const auto& e) { return e->removed; });
}

void NotificationCenter::removeEverything() {
  // Clearing the list alone would not stop a post() that is already walking its copy.
  for (auto& e : entries_) e->removed = true;
  entries_.clear();
  posted_.clear();
}

std::size_t NotificationCenter::observerCount(const std::string& name) const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e->name == name; }));
}

void NotificationCenter::post(const std::string& name, Ref* object) {
  // Recorded before delivery, even with no observers, so an observer's postCount() already
  // includes the current post.
  posted_.push_back(name);
  const auto copy = entries_;  // observers added meanwhile wait for the next post
  for (const auto& e : copy)
    if (!e->removed && e->name == name && e->fn) e->fn(object);
}

std::size_t NotificationCenter::postCount(const std::string& name) const {
  return static_cast<std::size_t>(std::count(posted_.begin(), posted_.end(), name));
}

}  // namespace stage
