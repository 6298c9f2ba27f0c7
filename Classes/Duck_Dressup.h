#pragma once
// The duck's dress-up: the shared dress-up design over the duck's record.
#include "Dressup.h"

// The duck's item panels, one per category it has; null while no duck dress-up scene exists.
extern SlidingLayer* Dress_ScrollView_duck;
extern SlidingLayer* Shoes_ScrollView_duck;
extern SlidingLayer* necklash_ScrollView_duck;
extern SlidingLayer* Googles_ScrollView_duck;
extern SlidingLayer* Cap_ScrollView_duck;

class Duck_Dressup : public FramedScene<Duck_Dressup, Dressup> {
 public:
  Duck_Dressup() : FramedScene(record()) {}
  static const DressupAnimalData& record();
};
