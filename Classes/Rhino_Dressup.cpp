#include "Rhino_Dressup.h"

SlidingLayer* Dress_ScrollView_rhino = nullptr;
SlidingLayer* Shoes_ScrollView_rhino = nullptr;
SlidingLayer* necklash_ScrollView_rhino = nullptr;
SlidingLayer* Googles_ScrollView_rhino = nullptr;
SlidingLayer* Cap_ScrollView_rhino = nullptr;

const DressupAnimalData& rhinoDressupData() {
  using enum DressupCategory;
  static const DressupAnimalData data{
      "Rhino_Dressup",
      AnimalRhino,
      "rhino",
      {387, 423},
      0.3f,
      {1, 2, 3, 4, 5, 6, 7, 1, 1, 1, 1, 1, 1, 1, 1},
      DressupTail{"rhino_tail.png", {201, 395}, {1, 1}, 10, -5},
      "--->  X : %3.0f  Y : %3.0f",
      // category, items N, width factor F, panel y, accessory place, item stars, panel pointer
      // clang-format off
      {
          {Dress, 16, 22, 0, {361, 306}, {{229, 426}, {189, 285}, {365, 251}, {510, 262}, {427, 182}, {241, 211}}, &Dress_ScrollView_rhino},
          {Shoes, 16, 25, 5, {342, 154}, {{200, 183}, {254, 158}, {327, 128}, {414, 135}, {489, 167}}, &Shoes_ScrollView_rhino},
          {Necklace, 17, 28, 5, {473, 266}, {{485, 231}, {520, 298}}, &necklash_ScrollView_rhino},
          {Goggles, 16, 22, 5, {438, 481}, {{290, 89}, {260, 484}, {394, 427}, {424, 510}, {589, 568}}, &Googles_ScrollView_rhino},
          {Cap, 17, 28, 5, {406, 619}, {{257, 558}, {322, 706}, {519, 716}, {392, 662}, {347, 578}}, &Cap_ScrollView_rhino},
      },
      // clang-format on
  };
  return data;
}
