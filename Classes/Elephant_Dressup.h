#pragma once
// The elephant's dress-up: the shared dress-up design over the elephant's record.
#include "Dressup.h"

// The elephant's item panels, one per category it has; null while no elephant dress-up scene exists.
extern SlidingLayer* Dress_ScrollView_elephant;
extern SlidingLayer* Earing_ScrollView_elephant;
extern SlidingLayer* Shoes_ScrollView_elephant;
extern SlidingLayer* necklash_ScrollView_elephant;
extern SlidingLayer* Googles_ScrollView_elephant;
extern SlidingLayer* Cap_ScrollView_elephant;

class Elephant_Dressup : public FramedScene<Elephant_Dressup, Dressup> {
 public:
  Elephant_Dressup() : FramedScene(record()) {}
  static const DressupAnimalData& record();
};
