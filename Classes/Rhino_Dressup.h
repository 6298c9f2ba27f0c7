#pragma once
// Rhino_Dressup: the scene's frame, background, sound and home buttons and back key, until its activity lands.
#include "ActivityPlaceholder.h"

class Rhino_Dressup : public FramedScene<Rhino_Dressup, ActivityPlaceholder> {
 public:
  Rhino_Dressup();
};
