#pragma once
// Design: the scene's frame, background, sound and home buttons and back key, until its activity lands.
#include "ActivityPlaceholder.h"

class Design : public FramedScene<Design, ActivityPlaceholder> {
 public:
  Design();
};
