/*
 * Turns finger positions into touch calls on registered handlers. An event passes through
 * dispatch, which tidies the points, and then deliver, which updates the touches in touches_ and
 * walks the handlers in list order. Registration shares the list with delivery: while dispatching_
 * is set, additions wait in pendingAdds_ and removals only mark an entry. applyPending, run at the
 * end of each deliver, then merges, sweeps and sorts the list.
 */
#include "stage/core/TouchDispatcher.h"

#include <algorithm>
#include <set>

#include "stage/base/Ref.h"

namespace stage {

// One registration. The add functions fill either targeted or set and leave the other null, which
// is how delivery and sorting tell the two kinds apart.
struct TouchDispatcher::Entry {
  TargetedTouchHandler* targeted = nullptr;
  TouchSetHandler* set = nullptr;
  int priority = 0;
  bool swallows = false;
  std::uint64_t seq = 0;
  RefPtr<Ref> owner;
  std::set<int> claimed;  // touch ids this targeted handler claimed
  bool removed = false;
  // An object that inherits both interfaces has a different address for each, so removeHandler
  // must get the pointer of the kind that was registered.
  const void* key() const { return targeted ? static_cast<const void*>(targeted) : static_cast<const void*>(set); }
};

TouchDispatcher::TouchDispatcher() = default;
TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::addTargetedHandler(TargetedTouchHandler* handler, int priority, bool swallows, Ref* owner) {
  auto e = std::make_shared<Entry>();
  e->targeted = handler;
  e->priority = priority;
  e->swallows = swallows;
  e->owner.reset(owner);
  add(std::move(e));
}

void TouchDispatcher::addSetHandler(TouchSetHandler* handler, int priority, Ref* owner) {
  auto e = std::make_shared<Entry>();
  e->set = handler;
  e->priority = priority;
  e->owner.reset(owner);
  add(std::move(e));
}

// Registering a handler again replaces its earlier entry, so its old priority and its claims go
// with it. During a phase the replacement waits for applyPending, and the old entry keeps
// receiving calls until then.
void TouchDispatcher::add(std::shared_ptr<Entry> e) {
  if (dispatching_) {
    pendingAdds_.push_back(std::move(e));
    return;
  }
  removeHandler(e->key());
  e->seq = ++nextSeq_;
  entries_.push_back(std::move(e));
  applyPending();
}

void TouchDispatcher::removeHandler(const void* handler) {
  // Stops delivery at once; the entry (and its owner) goes when no phase is running.
  for (auto& e : entries_)
    if (e->key() == handler) e->removed = true;
  // Without this, a handler added and then removed within one phase would still be registered when
  // the phase ends.
  std::erase_if(pendingAdds_, [&](auto& e) { return e->key() == handler; });
  if (!dispatching_) applyPending();
}

void TouchDispatcher::removeAllHandlers() {
  for (auto& e : entries_) e->removed = true;
  pendingAdds_.clear();
  if (!dispatching_) applyPending();
}

bool TouchDispatcher::hasHandler(const void* handler) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](auto& e) { return !e->removed && e->key() == handler; }) ||
         std::any_of(pendingAdds_.begin(), pendingAdds_.end(), [&](auto& e) { return e->key() == handler; });
}

// Queued additions are not counted until they are merged, although hasHandler already reports
// them.
std::size_t TouchDispatcher::handlerCount() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->removed; }));
}

void TouchDispatcher::applyPending() {
  std::vector<std::shared_ptr<Entry>> adds;
  adds.swap(pendingAdds_);
  for (auto& a : adds) {
    // Entries pushed by earlier turns of the outer loop are checked too, so a handler queued twice
    // keeps only its last registration.
    for (auto& e : entries_)
      if (e->key() == a->key()) e->removed = true;
    a->seq = ++nextSeq_;
    entries_.push_back(a);
  }
  // Dropping removed entries may release owners; take them out first so re-entrant calls see a
  // consistent list.
  std::vector<std::shared_ptr<Entry>> dropped;
  for (auto& e : entries_)
    if (e->removed) dropped.push_back(e);
  std::erase_if(entries_, [](auto& e) { return e->removed; });
  // Targeted before set handlers; ascending priority; the most recently registered first.
  std::stable_sort(entries_.begin(), entries_.end(), [](auto& a, auto& b) {
    const bool at = a->targeted != nullptr, bt = b->targeted != nullptr;
    if (at != bt) return at;
    if (a->priority != b->priority) return a->priority < b->priority;
    return a->seq > b->seq;
  });
  dropped.clear();
}

// Frees the touches without calling any handler, so a handler that kept a Touch* must not use it
// afterwards.
void TouchDispatcher::forgetAllTouches() {
  touches_.clear();
  for (auto& e : entries_) e->claimed.clear();
}

void TouchDispatcher::dispatch(TouchPhase phase, const std::vector<TouchPoint>& points) {
  // One point per finger: an id given twice in one event keeps its last location.
  std::vector<TouchPoint> fingers;
  for (const TouchPoint& p : points) {
    auto same = std::find_if(fingers.begin(), fingers.end(), [&](const TouchPoint& f) { return f.id == p.id; });
    if (same != fingers.end())
      same->location = p.location;
    else
      fingers.push_back(p);
  }
  if (fingers.empty()) return;
  if (phase == TouchPhase::Began) {
    // A finger that goes down under an id still down lost its lift: cancel the old one first, so
    // whoever holds it lets go before the new finger is offered.
    std::vector<TouchPoint> stale;
    for (const TouchPoint& f : fingers)
      if (auto it = touches_.find(f.id); it != touches_.end()) stale.push_back({f.id, it->second->location()});
    // Delivering the cancel erases the old Touch, so the began below creates a new one with its
    // own start location. With id 3 held at (10,10) and pressed again at (50,50), handlers get a
    // cancel at (10,10), then a began at (50,50).
    if (!stale.empty()) deliver(TouchPhase::Cancelled, stale);
  }
  deliver(phase, fingers);
}

void TouchDispatcher::deliver(TouchPhase phase, const std::vector<TouchPoint>& points) {
  // The touches of this event, ascending id.
  TouchSet working;
  for (const TouchPoint& p : points) {
    auto it = touches_.find(p.id);
    // An id not seen before gets a Touch in any phase. A move without a began therefore reaches
    // set handlers, while targeted ones skip it because none has claimed it.
    if (it == touches_.end()) {
      it = touches_.emplace(p.id, std::make_unique<Touch>(p.id, p.location)).first;
    } else {
      it->second->moveTo(p.location);
    }
    working.push_back(it->second.get());
  }
  std::sort(working.begin(), working.end(), [](Touch* a, Touch* b) { return a->id() < b->id(); });

  dispatching_ = true;
  // These shared pointers outlive the applyPending call below, so a registration removed during
  // the phase holds its owner until deliver returns.
  const std::vector<std::shared_ptr<Entry>> order = entries_;  // snapshot of this phase
  for (const auto& e : order) {
    if (!e->targeted) continue;
    for (auto it = working.begin(); it != working.end();) {
      // Tested before each touch, because the handler's own callback for the previous touch may
      // have removed it.
      if (e->removed) break;
      Touch* t = *it;
      bool claimed = false;
      if (phase == TouchPhase::Began) {
        claimed = e->targeted->touchBegan(t);
        if (claimed) e->claimed.insert(t->id());
      } else if (e->claimed.count(t->id())) {
        claimed = true;
        if (phase == TouchPhase::Moved) {
          e->targeted->touchMoved(t);
        } else {
          e->claimed.erase(t->id());
          if (phase == TouchPhase::Ended)
            e->targeted->touchEnded(t);
          else
            e->targeted->touchCancelled(t);
        }
      }
      // Erasing from working hides the touch from everyone later in the order. With touches 1 and
      // 2 and a swallowing handler that claimed 1, set handlers receive only 2.
      if (claimed && e->swallows)
        it = working.erase(it);
      else
        ++it;
    }
  }
  for (const auto& e : order) {
    if (!e->set || e->removed || working.empty()) continue;
    switch (phase) {
      case TouchPhase::Began:
        e->set->touchesBegan(working);
        break;
      case TouchPhase::Moved:
        e->set->touchesMoved(working);
        break;
      case TouchPhase::Ended:
        e->set->touchesEnded(working);
        break;
      case TouchPhase::Cancelled:
        e->set->touchesCancelled(working);
        break;
    }
  }
  dispatching_ = false;
  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
    // Touches are freed only after the last handler has seen them. Claims are cleared in the whole
    // list so that a later finger reusing the id starts unclaimed.
    for (const TouchPoint& p : points) {
      touches_.erase(p.id);
      for (auto& e : entries_) e->claimed.erase(p.id);
    }
  }
  applyPending();
}

}  // namespace stage
