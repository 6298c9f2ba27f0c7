/*
 * Sets up the giraffe's side of the shared dress-up: six global panel pointers, a list of body
 * pictures and a record that links each item category to its panel. The scene's constructor
 * fetches the record and gives it to the FramedScene base. The record itself is const, but it
 * carries the addresses of the pointers, which stay writable.
 */
#include "Giraffe_Dressup.h"

// Static storage with a null start means the pointers can be tested before any scene has run.
// Their names must match the extern declarations in the header, or other files fail to link.
SlidingLayer* Dress_ScrollView_giraffe = nullptr;
SlidingLayer* Earing_ScrollView_giraffe = nullptr;
SlidingLayer* Shoes_ScrollView_giraffe = nullptr;
SlidingLayer* necklash_ScrollView_giraffe = nullptr;
SlidingLayer* Googles_ScrollView_giraffe = nullptr;
SlidingLayer* Cap_ScrollView_giraffe = nullptr;

namespace {
// giraffe_normal_1.png comes back as the third entry, so six entries use only five different
// pictures.
constexpr const char* kBodyFrames[] = {"giraffe_normal_1.png", "giraffe_normal_2.png", "giraffe_normal_1.png",
                                       "giraffe_normal_3.png", "giraffe_normal_4.png", "giraffe_normal_5.png"};
}  // namespace

const DressupAnimalData& Giraffe_Dressup::record() {
  using enum DressupCategory;
  // Construction happens on the first call and is thread-safe by the language's rule for local
  // statics. idle gives frames only, so fill and fillCount keep their defaults. Items and
  // widthFactor are tuned per animal: 14 items go with 22 here but with 20 for the elephant's
  // shoes, and 19 go with 26 here but 28 there, so do not copy one without checking the other. The
  // tail stands to the right of the body, x 524 against 389, and its two angles are only 15 apart.
  static const DressupAnimalData data{
      .className = "Giraffe_Dressup",
      .animalId = AnimalGiraffe,
      .word = "giraffe",
      .body = {389, 465},
      .frameDelay = 0.3f,
      .idle = {.frames = kBodyFrames},
      .tail = IdleLoop::Tail{.picture = "giraffe_tail.png",
                             .position = {524, 331},
                             .anchor = {0, 0},
                             .firstAngle = 10,
                             .secondAngle = -5},
      .touchLogFormat = "--->  X : %3.0f  Y : %3.0f",
      .categories =
          {
              {.category = Dress,
               .items = 14,
               .widthFactor = 22,
               .panelY = 0,
               .place = {505, 307},
               .stars = {{309, 426}, {377, 338}, {501, 364}, {500, 239}, {376, 231}, {391, 424}},
               .panel = &Dress_ScrollView_giraffe},
              {.category = Earring,
               .items = 16,
               .widthFactor = 22,
               .panelY = 5,
               .place = {372, 677},
               .stars = {{160, 729}, {233, 682}, {593, 712}, {498, 705}},
               .panel = &Earing_ScrollView_giraffe},
              {.category = Shoes,
               .items = 16,
               .widthFactor = 22,
               .panelY = 5,
               .place = {399, 167},
               .stars = {{316, 180}, {380, 138}, {438, 160}, {506, 144}, {304, 250}},
               .panel = &Shoes_ScrollView_giraffe},
              {.category = Necklace,
               .items = 16,
               .widthFactor = 22,
               .panelY = 5,
               .place = {355, 445},
               .stars = {{326, 481}, {357, 401}},
               .panel = &necklash_ScrollView_giraffe},
              {.category = Goggles,
               .items = 19,
               .widthFactor = 26,
               .panelY = 5,
               .place = {353, 686},
               .stars = {{229, 655}, {323, 593}, {359, 650}, {419, 583}, {479, 661}},
               .panel = &Googles_ScrollView_giraffe},
              {.category = Cap,
               .items = 19,
               .widthFactor = 26,
               .panelY = 5,
               .place = {349, 794},
               .stars = {{242, 783}, {367, 741}, {501, 790}, {389, 866}, {510, 709}},
               .panel = &Cap_ScrollView_giraffe},
          },
  };
  return data;
}
