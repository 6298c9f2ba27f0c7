#pragma once
// The giraffe's dress-up: the shared dress-up design over the giraffe's record.
#include "Dressup.h"

// The giraffe's item panels, one per category it has; null while no giraffe dress-up scene exists.
extern SlidingLayer* Dress_ScrollView_giraffe;
extern SlidingLayer* Earing_ScrollView_giraffe;
extern SlidingLayer* Shoes_ScrollView_giraffe;
extern SlidingLayer* necklash_ScrollView_giraffe;
extern SlidingLayer* Googles_ScrollView_giraffe;
extern SlidingLayer* Cap_ScrollView_giraffe;

class Giraffe_Dressup : public FramedScene<Giraffe_Dressup, Dressup> {
 public:
  Giraffe_Dressup() : FramedScene(record()) {}
  static const DressupAnimalData& record();
};
