#pragma once
// Giraffe_Bath: the scene's frame, background, sound and home buttons and back key, until its activity lands.
#include "ActivityPlaceholder.h"

class Giraffe_Bath : public FramedScene<Giraffe_Bath, ActivityPlaceholder> {
 public:
  Giraffe_Bath();
};
