#pragma once
// Hippo_Dressup: the scene's frame, background, sound and home buttons and back key, until its activity lands.
#include "ActivityPlaceholder.h"

class Hippo_Dressup : public FramedScene<Hippo_Dressup, ActivityPlaceholder> {
 public:
  Hippo_Dressup();
};
