#pragma once
// One finger: its id and its locations in design units (origin bottom-left). `previousLocation` is
// the location of this finger's prior event (equal to the location at began); `startLocation` is
// where it went down. The touch dispatcher owns touches; a Touch* stays valid until its ended or
// cancelled phase has been dispatched.
//
// A TouchSet is the set of touches of one phase, ordered by ascending id: "one touch of the set"
// is touches.front().
#include <vector>

#include "stage/base/Vec2.h"

namespace stage {

class Touch {
 public:
  explicit Touch(int id, Vec2 at) : id_(id), location_(at), previous_(at), start_(at) {}
  int id() const { return id_; }
  Vec2 location() const { return location_; }
  Vec2 previousLocation() const { return previous_; }
  Vec2 startLocation() const { return start_; }
  void moveTo(Vec2 at) {
    previous_ = location_;
    location_ = at;
  }

 private:
  int id_;
  Vec2 location_, previous_, start_;
};

using TouchSet = std::vector<Touch*>;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

}  // namespace stage
