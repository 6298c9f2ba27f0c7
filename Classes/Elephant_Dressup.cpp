/*
 * Defines the elephant's six panel pointers and the record that tells the shared dress-up what to
 * show and where. The record stores the address of each pointer rather than its value, so code
 * holding the const record can still reach and set the globals. Control passes through here once
 * per scene, when the constructor in the header fetches the record for its FramedScene base.
 */
#include "Elephant_Dressup.h"

// These are plain globals, so there is one set for the whole process, not one per scene. Two
// elephant dress-up scenes alive together would share the same six pointers.
SlidingLayer* Dress_ScrollView_elephant = nullptr;
SlidingLayer* Earing_ScrollView_elephant = nullptr;
SlidingLayer* Shoes_ScrollView_elephant = nullptr;
SlidingLayer* necklash_ScrollView_elephant = nullptr;
SlidingLayer* Googles_ScrollView_elephant = nullptr;
SlidingLayer* Cap_ScrollView_elephant = nullptr;

namespace {
constexpr const char* kBodyFrames[] = {"elephant_normal_1.png", "elephant_normal_2.png", "elephant_normal_3.png",
                                       "elephant_normal_4.png", "elephant_normal_5.png", "elephant_normal_6.png"};
}  // namespace

const DressupAnimalData& Elephant_Dressup::record() {
  using enum DressupCategory;
  // Built on the first call and kept until the program ends. The panel pointers share one type, so
  // the compiler cannot notice a category paired with another's panel; check that by eye when
  // copying an entry. widthFactor is set by hand and is no fixed multiple of items: 16 items go
  // with 22, 14 with 20 and 19 with 28. touchLogFormat takes exactly two floating-point values,
  // and a touch at (386.4, 74) prints X as 386 and Y as 74 padded to three places.
  static const DressupAnimalData data{
      .className = "Elephant_Dressup",
      .animalId = AnimalElephant,
      .word = "elephant",
      .body = {386, 374},
      .frameDelay = 0.3f,
      .idle = {.frames = kBodyFrames, .fill = "elephant_normal_1.png", .fillCount = 6},
      .tail = IdleLoop::Tail{.picture = "elephant_tail.png",
                             .position = {305, 270},
                             .anchor = {1, 0},
                             .firstAngle = 45,
                             .secondAngle = -30},
      .touchLogFormat = "--->  X : %3.0f  Y : %3.0f",
      .categories =
          {
              {.category = Dress,
               .items = 16,
               .widthFactor = 22,
               .panelY = 0,
               .place = {398, 452},
               .stars = {{293, 341}, {314, 234}, {495, 234}, {473, 332}, {381, 225}, {267, 439}},
               .panel = &Dress_ScrollView_elephant},
              {.category = Earring,
               .items = 16,
               .widthFactor = 22,
               .panelY = 5,
               .place = {378, 347},
               .stars = {{218, 372}, {549, 390}, {223, 329}, {553, 334}},
               .panel = &Earing_ScrollView_elephant},
              {.category = Shoes,
               .items = 14,
               .widthFactor = 20,
               .panelY = 5,
               .place = {382, 165},
               .stars = {{282, 182}, {297, 120}, {377, 143}, {436, 196}, {469, 145}},
               .panel = &Shoes_ScrollView_elephant},
              {.category = Necklace,
               .items = 16,
               .widthFactor = 22,
               .panelY = 5,
               .place = {398, 312},
               .stars = {{393, 279}, {428, 333}},
               .panel = &necklash_ScrollView_elephant},
              {.category = Goggles,
               .items = 16,
               .widthFactor = 22,
               .panelY = 5,
               .place = {407, 488},
               .stars = {{255, 480}, {372, 469}, {506, 547}, {443, 455}, {385, 525}},
               .panel = &Googles_ScrollView_elephant},
              {.category = Cap,
               .items = 19,
               .widthFactor = 28,
               .panelY = 5,
               .place = {371, 605},
               .stars = {{398, 715}, {539, 628}, {398, 560}, {282, 606}, {344, 638}},
               .panel = &Cap_ScrollView_elephant},
          },
  };
  return data;
}
