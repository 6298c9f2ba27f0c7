#include "Hippo_Dressup.h"

SlidingLayer* Dress_ScrollView_hippo = nullptr;
SlidingLayer* Shoes_ScrollView_hippo = nullptr;
SlidingLayer* Googles_ScrollView_hippo = nullptr;
SlidingLayer* Cap_ScrollView_hippo = nullptr;

const DressupAnimalData& hippoDressupData() {
  using enum DressupCategory;
  static const DressupAnimalData data{
      "Hippo_Dressup",
      AnimalHippo,
      "hippo",
      {354, 446},
      0.3f,
      {1, 2, 3, 4, 5, 6, 1, 1, 1, 1, 1, 1, 1, 1},
      DressupTail{"hippo_tail.png", {242, 306}, {1, 1}, 10, -5},
      "--->  X : %3.0f  Y : %3.0f",
      // category, items N, width factor F, panel y, accessory place, item stars, panel pointer
      // clang-format off
      {
          {Dress, 17, 25, 0, {355, 336}, {{244, 500}, {257, 350}, {292, 225}, {450, 324}, {489, 501}, {342, 361}}, &Dress_ScrollView_hippo},
          {Shoes, 16, 25, 5, {384, 136}, {{297, 148}, {456, 136}, {295, 220}, {452, 238}, {368, 129}}, &Shoes_ScrollView_hippo},
          {Goggles, 16, 22, 5, {350, 675}, {{243, 702}, {297, 628}, {349, 677}, {406, 625}, {434, 701}}, &Googles_ScrollView_hippo},
          {Cap, 16, 28, 5, {338, 780}, {{269, 721}, {442, 717}, {370, 762}, {248, 817}, {435, 804}}, &Cap_ScrollView_hippo},
      },
      // clang-format on
  };
  return data;
}
