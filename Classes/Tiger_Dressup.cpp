/*
 * Describes the tiger to the shared dress-up scene. One record, built on the first call of
 * record(), holds the body, the idle frames, the tail and six item categories. Each category also
 * points at one of the global panel pointers below, which ties the record to variables that other
 * files can read.
 */
#include "Tiger_Dressup.h"

// The record stores the addresses of these pointers, not their values, so whoever holds the record
// can set or clear them through `.panel`. They must therefore stay objects with static lifetime.
SlidingLayer* Dress_ScrollView_tiger = nullptr;
SlidingLayer* Earing_ScrollView_tiger = nullptr;
SlidingLayer* Shoes_ScrollView_tiger = nullptr;
SlidingLayer* necklash_ScrollView_tiger = nullptr;
SlidingLayer* Googles_ScrollView_tiger = nullptr;
SlidingLayer* Cap_ScrollView_tiger = nullptr;

namespace {
// Runs from 1 up to 7 and back down to 2. Picture 1 is not repeated at the end, so a repeat goes
// 2, 1, 2 without showing one picture twice in a row.
constexpr const char* kBodyFrames[] = {"tiger_normal_1.png", "tiger_normal_2.png", "tiger_normal_3.png",
                                       "tiger_normal_4.png", "tiger_normal_5.png", "tiger_normal_6.png",
                                       "tiger_normal_7.png", "tiger_normal_6.png", "tiger_normal_5.png",
                                       "tiger_normal_4.png", "tiger_normal_3.png", "tiger_normal_2.png"};
}  // namespace

const DressupAnimalData& Tiger_Dressup::record() {
  using enum DressupCategory;
  // Later calls return this same object. The categories share their item count, width factor and
  // panel height; they differ in place, stars and panel. The star lists vary in length, from two
  // for the necklace to six for the dress.
  static const DressupAnimalData data{
      .className = "Tiger_Dressup",
      .animalId = AnimalTiger,
      .word = "tiger",
      .body = {375, 385},
      .frameDelay = 0.2f,
      .idle = {.frames = kBodyFrames, .fill = "tiger_normal_1.png", .fillCount = 5},
      .tail = IdleLoop::Tail{.picture = "tiger_tail.png",
                             .position = {318, 217},
                             .anchor = {1, 0},
                             .firstAngle = 45,
                             .secondAngle = -30},
      .touchLogFormat = "X : %3.0f  Y : %3.0f",
      .categories =
          {
              {.category = Dress,
               .items = 16,
               .widthFactor = 22,
               .panelY = 0,
               .place = {401, 266},
               .stars = {{281, 345}, {492, 247}, {396, 276}, {311, 193}, {516, 366}, {398, 207}},
               .panel = &Dress_ScrollView_tiger},
              {.category = Earring,
               .items = 16,
               .widthFactor = 22,
               .panelY = 0,
               .place = {396, 550},
               .stars = {{226, 597}, {560, 604}, {217, 565}, {566, 572}},
               .panel = &Earing_ScrollView_tiger},
              {.category = Shoes,
               .items = 16,
               .widthFactor = 22,
               .panelY = 0,
               .place = {397, 173},
               .stars = {{308, 133}, {490, 161}, {285, 182}, {450, 155}, {501, 211}},
               .panel = &Shoes_ScrollView_tiger},
              {.category = Necklace,
               .items = 16,
               .widthFactor = 22,
               .panelY = 0,
               .place = {392, 284},
               .stars = {{389, 329}, {396, 272}},
               .panel = &necklash_ScrollView_tiger},
              {.category = Goggles,
               .items = 16,
               .widthFactor = 22,
               .panelY = 0,
               .place = {395, 519},
               .stars = {{271, 545}, {533, 492}, {389, 535}, {427, 488}, {359, 479}},
               .panel = &Googles_ScrollView_tiger},
              {.category = Cap,
               .items = 16,
               .widthFactor = 22,
               .panelY = 0,
               .place = {396, 677},
               .stars = {{269, 670}, {455, 633}, {419, 718}, {316, 599}, {462, 724}},
               .panel = &Cap_ScrollView_tiger},
          },
  };
  return data;
}
