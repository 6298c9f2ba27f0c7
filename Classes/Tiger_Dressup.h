#pragma once
// The tiger's dress-up: the shared dress-up design over the tiger's record.
#include "Dressup.h"

// The tiger's item panels, one per category it has; null while no tiger dress-up scene exists.
extern SlidingLayer* Dress_ScrollView_tiger;
extern SlidingLayer* Earing_ScrollView_tiger;
extern SlidingLayer* Shoes_ScrollView_tiger;
extern SlidingLayer* necklash_ScrollView_tiger;
extern SlidingLayer* Googles_ScrollView_tiger;
extern SlidingLayer* Cap_ScrollView_tiger;

class Tiger_Dressup : public FramedScene<Tiger_Dressup, Dressup> {
 public:
  Tiger_Dressup() : FramedScene(record()) {}
  static const DressupAnimalData& record();
};
