#include "Tiger_Dressup.h"

SlidingLayer* Dress_ScrollView_tiger = nullptr;
SlidingLayer* Earing_ScrollView_tiger = nullptr;
SlidingLayer* Shoes_ScrollView_tiger = nullptr;
SlidingLayer* necklash_ScrollView_tiger = nullptr;
SlidingLayer* Googles_ScrollView_tiger = nullptr;
SlidingLayer* Cap_ScrollView_tiger = nullptr;

const DressupAnimalData& tigerDressupData() {
  using enum DressupCategory;
  static const DressupAnimalData data{
      "Tiger_Dressup",
      AnimalTiger,
      "tiger",
      {375, 385},
      0.2f,
      {1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1},
      DressupTail{"tiger_tail.png", {318, 217}, {1, 0}, 45, -30},
      "X : %3.0f  Y : %3.0f",
      // category, items N, width factor F, panel y, accessory place, item stars, panel pointer
      // clang-format off
      {
          {Dress, 16, 22, 0, {401, 266}, {{281, 345}, {492, 247}, {396, 276}, {311, 193}, {516, 366}, {398, 207}}, &Dress_ScrollView_tiger},
          {Earring, 16, 22, 0, {396, 550}, {{226, 597}, {560, 604}, {217, 565}, {566, 572}}, &Earing_ScrollView_tiger},
          {Shoes, 16, 22, 0, {397, 173}, {{308, 133}, {490, 161}, {285, 182}, {450, 155}, {501, 211}}, &Shoes_ScrollView_tiger},
          {Necklace, 16, 22, 0, {392, 284}, {{389, 329}, {396, 272}}, &necklash_ScrollView_tiger},
          {Goggles, 16, 22, 0, {395, 519}, {{271, 545}, {533, 492}, {389, 535}, {427, 488}, {359, 479}}, &Googles_ScrollView_tiger},
          {Cap, 16, 22, 0, {396, 677}, {{269, 670}, {455, 633}, {419, 718}, {316, 599}, {462, 724}}, &Cap_ScrollView_tiger},
      },
      // clang-format on
  };
  return data;
}
