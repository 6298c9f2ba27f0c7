#pragma once
// Hippo_Bath: the scene's frame, background, sound and home buttons and back key, until its activity lands.
#include "ActivityPlaceholder.h"

class Hippo_Bath : public FramedScene<Hippo_Bath, ActivityPlaceholder> {
 public:
  Hippo_Bath();
};
