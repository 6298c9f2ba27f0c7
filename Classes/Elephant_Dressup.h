#pragma once
// Elephant_Dressup: the scene's frame, background, sound and home buttons and back key, until its activity lands.
#include "ActivityPlaceholder.h"

class Elephant_Dressup : public FramedScene<Elephant_Dressup, ActivityPlaceholder> {
 public:
  Elephant_Dressup();
};
