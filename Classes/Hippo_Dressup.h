#pragma once
// The hippo's dress-up: the shared dress-up design over the hippo's record.
#include "Dressup.h"

// The hippo's item panels, one per category it has; null while no hippo dress-up scene exists.
extern SlidingLayer* Dress_ScrollView_hippo;
extern SlidingLayer* Shoes_ScrollView_hippo;
extern SlidingLayer* Googles_ScrollView_hippo;
extern SlidingLayer* Cap_ScrollView_hippo;

class Hippo_Dressup : public FramedScene<Hippo_Dressup, Dressup> {
 public:
  Hippo_Dressup() : FramedScene(record()) {}
  static const DressupAnimalData& record();
};
