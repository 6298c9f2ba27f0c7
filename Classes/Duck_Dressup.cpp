/*
 * Describes the duck's dress-up as data and owns the pointers to its five panels. record() builds
 * the description on the first call and returns the same object afterwards, and the scene keeps
 * references into it.
 */
#include "Duck_Dressup.h"

SlidingLayer* Dress_ScrollView_duck = nullptr;
SlidingLayer* Shoes_ScrollView_duck = nullptr;
SlidingLayer* necklash_ScrollView_duck = nullptr;
SlidingLayer* Googles_ScrollView_duck = nullptr;
SlidingLayer* Cap_ScrollView_duck = nullptr;

namespace {
// Starts and ends on picture 1, so the body is back at its set-up picture when a run ends. Nine
// frames at 0.3 s take 2.7 s, which fits inside the 4 s between runs.
constexpr const char* kBodyFrames[] = {"duck_normal_1.png", "duck_normal_2.png", "duck_normal_3.png",
                                       "duck_normal_4.png", "duck_normal_5.png", "duck_normal_6.png",
                                       "duck_normal_3.png", "duck_normal_2.png", "duck_normal_1.png"};
}  // namespace

const DressupAnimalData& Duck_Dressup::record() {
  using enum DressupCategory;
  // Entries must follow the enum order, as their index decides the button place and the category
  // number. Earring is absent, so Shoes moves up to the second button. An items value counts the
  // take-off item, so the dress with 14 needs accessory pictures 1 to 13 but panel pictures 0 to
  // 13.
  static const DressupAnimalData data{
      .className = "Duck_Dressup",
      .animalId = AnimalDuck,
      .word = "duck",
      .body = {378, 437},
      .frameDelay = 0.3f,
      .idle = {.frames = kBodyFrames},
      .tail = std::nullopt,
      .touchLogFormat = "--->  X : %3.0f  Y : %3.0f",
      .categories =
          {
              {.category = Dress,
               .items = 14,
               .widthFactor = 22,
               .panelY = 0,
               .place = {395, 335},
               .stars = {{337, 442}, {471, 370}, {485, 270}, {365, 230}, {287, 291}, {386, 338}},
               .panel = &Dress_ScrollView_duck},
              {.category = Shoes,
               .items = 16,
               .widthFactor = 25,
               .panelY = 5,
               .place = {384, 154},
               .stars = {{269, 163}, {332, 141}, {441, 134}, {508, 162}, {381, 123}},
               .panel = &Shoes_ScrollView_duck},
              {.category = Necklace,
               .items = 16,
               .widthFactor = 22,
               .panelY = 5,
               .place = {371, 432},
               .stars = {{370, 472}, {367, 388}},
               .panel = &necklash_ScrollView_duck},
              {.category = Goggles,
               .items = 16,
               .widthFactor = 22,
               .panelY = 5,
               .place = {372, 627},
               .stars = {{305, 652}, {359, 608}, {377, 638}, {412, 600}, {446, 658}},
               .panel = &Googles_ScrollView_duck},
              {.category = Cap,
               .items = 16,
               .widthFactor = 28,
               .panelY = 5,
               .place = {359, 700},
               .stars = {{285, 686}, {356, 772}, {463, 695}, {355, 673}, {353, 721}},
               .panel = &Cap_ScrollView_duck},
          },
  };
  return data;
}
