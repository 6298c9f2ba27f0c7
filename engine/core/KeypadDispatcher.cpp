/*
 * Delivers the back key to handlers in the order they were added. While dispatchBack() walks the
 * entries, removals only mark them and the erase waits for the end of the walk, so indexes stay
 * valid.
 */
#include "stage/core/KeypadDispatcher.h"

#include <algorithm>

#include "stage/base/Ref.h"

namespace stage {

void KeypadDispatcher::add(BackKeyHandler* handler, Ref* owner) {
  // An entry marked removed does not count here, so a handler can be removed and added again
  // during one delivery.
  if (has(handler)) return;
  entries_.push_back({handler, RefPtr<Ref>(owner)});
}

void KeypadDispatcher::remove(BackKeyHandler* handler) {
  for (auto& e : entries_)
    if (e.handler == handler) e.removed = true;
  if (!dispatching_) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

void KeypadDispatcher::removeAll() {
  for (auto& e : entries_) e.removed = true;
  if (!dispatching_) entries_.clear();
}

bool KeypadDispatcher::has(const BackKeyHandler* handler) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return !e.removed && e.handler == handler; });
}

void KeypadDispatcher::dispatchBack() {
  dispatching_ = true;
  // Handlers added during delivery land past n and wait for the next key; indexing survives the
  // reallocation their push_back may cause.
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (entries_[i].removed) continue;
    RefPtr<Ref> keep = entries_[i].owner;
    entries_[i].handler->backKeyPressed();
  }
  dispatching_ = false;
  std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

}  // namespace stage
