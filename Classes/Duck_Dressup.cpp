#include "Duck_Dressup.h"

SlidingLayer* Dress_ScrollView_duck = nullptr;
SlidingLayer* Shoes_ScrollView_duck = nullptr;
SlidingLayer* necklash_ScrollView_duck = nullptr;
SlidingLayer* Googles_ScrollView_duck = nullptr;
SlidingLayer* Cap_ScrollView_duck = nullptr;

const DressupAnimalData& duckDressupData() {
  using enum DressupCategory;
  static const DressupAnimalData data{
      "Duck_Dressup",
      AnimalDuck,
      "duck",
      {378, 437},
      0.3f,
      {1, 2, 3, 4, 5, 6, 3, 2, 1},
      std::nullopt,
      "--->  X : %3.0f  Y : %3.0f",
      // category, items N, width factor F, panel y, accessory place, item stars, panel pointer
      // clang-format off
      {
          {Dress, 14, 22, 0, {395, 335}, {{337, 442}, {471, 370}, {485, 270}, {365, 230}, {287, 291}, {386, 338}}, &Dress_ScrollView_duck},
          {Shoes, 16, 25, 5, {384, 154}, {{269, 163}, {332, 141}, {441, 134}, {508, 162}, {381, 123}}, &Shoes_ScrollView_duck},
          {Necklace, 16, 22, 5, {371, 432}, {{370, 472}, {367, 388}}, &necklash_ScrollView_duck},
          {Goggles, 16, 22, 5, {372, 627}, {{305, 652}, {359, 608}, {377, 638}, {412, 600}, {446, 658}}, &Googles_ScrollView_duck},
          {Cap, 16, 28, 5, {359, 700}, {{285, 686}, {356, 772}, {463, 695}, {355, 673}, {353, 721}}, &Cap_ScrollView_duck},
      },
      // clang-format on
  };
  return data;
}
