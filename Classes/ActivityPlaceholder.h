#pragma once
// A stand-in activity scene: the frame with its background, sound button and home button, the back
// key to the activity picker, and nothing else. The activity classes are built on it until their own
// design replaces them.
#include "SceneFrame.h"

struct PlaceholderLook {
  const char* screenName;  // analytics name, null for none
  const char* background;
  const char* homePicture;
  bool hasSoundButton;
  SoundFamily soundFamily;
  int ownAnimal;  // stored in animal_global at set-up (dress-up scenes), 0 to leave it
};

class ActivityPlaceholder : public SceneFrame {
 public:
  explicit ActivityPlaceholder(const PlaceholderLook& look) : look_(look) {}
  bool init() override;
  void homeAction();

 private:
  PlaceholderLook look_;
};
