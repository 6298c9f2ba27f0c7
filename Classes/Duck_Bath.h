#pragma once
// Duck_Bath: the scene's frame, background, sound and home buttons and back key, until its activity lands.
#include "ActivityPlaceholder.h"

class Duck_Bath : public FramedScene<Duck_Bath, ActivityPlaceholder> {
 public:
  Duck_Bath();
};
