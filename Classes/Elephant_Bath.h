#pragma once
// Elephant_Bath: the scene's frame, background, sound and home buttons and back key, until its activity lands.
#include "ActivityPlaceholder.h"

class Elephant_Bath : public FramedScene<Elephant_Bath, ActivityPlaceholder> {
 public:
  Elephant_Bath();
};
