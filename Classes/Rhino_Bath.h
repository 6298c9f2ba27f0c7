#pragma once
// Rhino_Bath: the scene's frame, background, sound and home buttons and back key, until its activity lands.
#include "ActivityPlaceholder.h"

class Rhino_Bath : public FramedScene<Rhino_Bath, ActivityPlaceholder> {
 public:
  Rhino_Bath();
};
