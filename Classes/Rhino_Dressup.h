#pragma once
// The rhino's dress-up: the shared dress-up design over the rhino's record.
#include "Dressup.h"

// The rhino's item panels, one per category it has; null while no rhino dress-up scene exists.
extern SlidingLayer* Dress_ScrollView_rhino;
extern SlidingLayer* Shoes_ScrollView_rhino;
extern SlidingLayer* necklash_ScrollView_rhino;
extern SlidingLayer* Googles_ScrollView_rhino;
extern SlidingLayer* Cap_ScrollView_rhino;

class Rhino_Dressup : public FramedScene<Rhino_Dressup, Dressup> {
 public:
  Rhino_Dressup() : FramedScene(record()) {}
  static const DressupAnimalData& record();
};
