#include "Giraffe_Dressup.h"

SlidingLayer* Dress_ScrollView_giraffe = nullptr;
SlidingLayer* Earing_ScrollView_giraffe = nullptr;
SlidingLayer* Shoes_ScrollView_giraffe = nullptr;
SlidingLayer* necklash_ScrollView_giraffe = nullptr;
SlidingLayer* Googles_ScrollView_giraffe = nullptr;
SlidingLayer* Cap_ScrollView_giraffe = nullptr;

const DressupAnimalData& giraffeDressupData() {
  using enum DressupCategory;
  static const DressupAnimalData data{
      "Giraffe_Dressup",
      AnimalGiraffe,
      "giraffe",
      {389, 465},
      0.3f,
      {1, 2, 1, 3, 4, 5},
      DressupTail{"giraffe_tail.png", {524, 331}, {0, 0}, 10, -5},
      "--->  X : %3.0f  Y : %3.0f",
      // category, items N, width factor F, panel y, accessory place, item stars, panel pointer
      // clang-format off
      {
          {Dress, 14, 22, 0, {505, 307}, {{309, 426}, {377, 338}, {501, 364}, {500, 239}, {376, 231}, {391, 424}}, &Dress_ScrollView_giraffe},
          {Earring, 16, 22, 5, {372, 677}, {{160, 729}, {233, 682}, {593, 712}, {498, 705}}, &Earing_ScrollView_giraffe},
          {Shoes, 16, 22, 5, {399, 167}, {{316, 180}, {380, 138}, {438, 160}, {506, 144}, {304, 250}}, &Shoes_ScrollView_giraffe},
          {Necklace, 16, 22, 5, {355, 445}, {{326, 481}, {357, 401}}, &necklash_ScrollView_giraffe},
          {Goggles, 19, 26, 5, {353, 686}, {{229, 655}, {323, 593}, {359, 650}, {419, 583}, {479, 661}}, &Googles_ScrollView_giraffe},
          {Cap, 19, 26, 5, {349, 794}, {{242, 783}, {367, 741}, {501, 790}, {389, 866}, {510, 709}}, &Cap_ScrollView_giraffe},
      },
      // clang-format on
  };
  return data;
}
