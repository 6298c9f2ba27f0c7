#pragma once
// Giraffe_Dressup: the scene's frame, background, sound and home buttons and back key, until its activity lands.
#include "ActivityPlaceholder.h"

class Giraffe_Dressup : public FramedScene<Giraffe_Dressup, ActivityPlaceholder> {
 public:
  Giraffe_Dressup();
};
