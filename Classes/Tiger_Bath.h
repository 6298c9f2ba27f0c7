#pragma once
// Tiger_Bath: the scene's frame, background, sound and home buttons and back key, until its activity lands.
#include "ActivityPlaceholder.h"

class Tiger_Bath : public FramedScene<Tiger_Bath, ActivityPlaceholder> {
 public:
  Tiger_Bath();
};
