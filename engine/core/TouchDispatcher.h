#pragma once
// Delivers touch phases to handlers. For each phase (began, moved, ended, cancelled):
//   1. targeted handlers in ascending priority (-150 paint strips, -128 standard menus, 0 widgets);
//      among equal priorities the most recently registered is asked first. At began a handler claims
//      a touch by returning true; later phases of that touch go only to its claimers. A claimer that
//      swallows removes the touch for every later handler, set handlers included.
//   2. set handlers (same ordering), one call each with the remaining touches, ordered by id; a
//      handler is not called with an empty set. Set handlers also get moves and ends of touches
//      whose began they never saw.
// One event carries each finger once (a repeated id keeps its last location). A finger that goes
// down under an id that is still down lost its lift: that touch is cancelled first.
// Registration changes made during a phase take effect after it; a handler removed during a phase
// is not called again. Each registration keeps its owner alive until it is removed and the phase
// that removed it is over.
//
// The director feeds it at step 1 of the frame (touches arrive in design units).
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "stage/base/RefPtr.h"
#include "stage/core/Touch.h"
#include "stage/core/TouchHandler.h"

namespace stage {

class Ref;

struct TouchPoint {
  int id;
  Vec2 location;  // design units, origin bottom-left
};

class TouchDispatcher {
 public:
  TouchDispatcher();
  ~TouchDispatcher();

  void addTargetedHandler(TargetedTouchHandler* handler, int priority, bool swallows, Ref* owner);
  void addSetHandler(TouchSetHandler* handler, int priority, Ref* owner);
  void removeHandler(const void* handler);  // either kind; unknown handlers are ignored
  void removeAllHandlers();
  bool hasHandler(const void* handler) const;
  std::size_t handlerCount() const;

  // One event: several touches of one phase (a multi-touch move or lift).
  void dispatch(TouchPhase phase, const std::vector<TouchPoint>& points);
  void forgetAllTouches();
  std::size_t activeTouchCount() const { return touches_.size(); }

 private:
  struct Entry;
  void add(std::shared_ptr<Entry> entry);
  void deliver(TouchPhase phase, const std::vector<TouchPoint>& points);
  void applyPending();
  std::vector<std::shared_ptr<Entry>> entries_;  // sorted: targeted first, priority asc, newest first
  std::vector<std::shared_ptr<Entry>> pendingAdds_;
  std::map<int, std::unique_ptr<Touch>> touches_;
  std::uint64_t nextSeq_ = 0;
  bool dispatching_ = false;
};

}  // namespace stage
