#include "Elephant_Dressup.h"

SlidingLayer* Dress_ScrollView_elephant = nullptr;
SlidingLayer* Earing_ScrollView_elephant = nullptr;
SlidingLayer* Shoes_ScrollView_elephant = nullptr;
SlidingLayer* necklash_ScrollView_elephant = nullptr;
SlidingLayer* Googles_ScrollView_elephant = nullptr;
SlidingLayer* Cap_ScrollView_elephant = nullptr;

const DressupAnimalData& elephantDressupData() {
  using enum DressupCategory;
  static const DressupAnimalData data{
      "Elephant_Dressup",
      AnimalElephant,
      "elephant",
      {386, 374},
      0.3f,
      {1, 2, 3, 4, 5, 6, 1, 1, 1, 1, 1, 1},
      DressupTail{"elephant_tail.png", {305, 270}, {1, 0}, 45, -30},
      "--->  X : %3.0f  Y : %3.0f",
      // category, items N, width factor F, panel y, accessory place, item stars, panel pointer
      // clang-format off
      {
          {Dress, 16, 22, 0, {398, 452}, {{293, 341}, {314, 234}, {495, 234}, {473, 332}, {381, 225}, {267, 439}}, &Dress_ScrollView_elephant},
          {Earring, 16, 22, 5, {378, 347}, {{218, 372}, {549, 390}, {223, 329}, {553, 334}}, &Earing_ScrollView_elephant},
          {Shoes, 14, 20, 5, {382, 165}, {{282, 182}, {297, 120}, {377, 143}, {436, 196}, {469, 145}}, &Shoes_ScrollView_elephant},
          {Necklace, 16, 22, 5, {398, 312}, {{393, 279}, {428, 333}}, &necklash_ScrollView_elephant},
          {Goggles, 16, 22, 5, {407, 488}, {{255, 480}, {372, 469}, {506, 547}, {443, 455}, {385, 525}}, &Googles_ScrollView_elephant},
          {Cap, 19, 28, 5, {371, 605}, {{398, 715}, {539, 628}, {398, 560}, {282, 606}, {344, 638}}, &Cap_ScrollView_elephant},
      },
      // clang-format on
  };
  return data;
}
