#pragma once
// Duck_Dressup: the scene's frame, background, sound and home buttons and back key, until its activity lands.
#include "ActivityPlaceholder.h"

class Duck_Dressup : public FramedScene<Duck_Dressup, ActivityPlaceholder> {
 public:
  Duck_Dressup();
};
