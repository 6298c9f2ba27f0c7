/*
 * Describes the rhino's dress-up as data: the body and tail animation, then five item categories
 * with their counts, layout numbers and star positions. Each category also carries the address of
 * one global panel pointer, which ties the shared scene code to the variables below. The record is
 * built once and handed over by the class's constructor.
 */
#include "Rhino_Dressup.h"

// The record stores the addresses of these five pointers, not their values, so it stays correct
// while the panels themselves come and go.
SlidingLayer* Dress_ScrollView_rhino = nullptr;
SlidingLayer* Shoes_ScrollView_rhino = nullptr;
SlidingLayer* necklash_ScrollView_rhino = nullptr;
SlidingLayer* Googles_ScrollView_rhino = nullptr;
SlidingLayer* Cap_ScrollView_rhino = nullptr;

namespace {
// Seven frames, with the first also named as the fill picture in the record.
constexpr const char* kBodyFrames[] = {"rhino_normal_1.png", "rhino_normal_2.png", "rhino_normal_3.png",
                                       "rhino_normal_4.png", "rhino_normal_5.png", "rhino_normal_6.png",
                                       "rhino_normal_7.png"};
}  // namespace

// The record is built on the first call, and later calls return the same object, so a reference to
// it stays valid. The star lists differ in length (6, 5, 2, 5 and 5), so code walking them must
// use each list's own size. A new category needs its own panel global, since two entries sharing
// one would point at the same variable.
const DressupAnimalData& Rhino_Dressup::record() {
  using enum DressupCategory;
  static const DressupAnimalData data{
      .className = "Rhino_Dressup",
      .animalId = AnimalRhino,
      .word = "rhino",
      .body = {387, 423},
      .frameDelay = 0.3f,
      .idle = {.frames = kBodyFrames, .fill = "rhino_normal_1.png", .fillCount = 8},
      .tail = IdleLoop::Tail{.picture = "rhino_tail.png",
                             .position = {201, 395},
                             .anchor = {1, 1},
                             .firstAngle = 10,
                             .secondAngle = -5},
      .touchLogFormat = "--->  X : %3.0f  Y : %3.0f",
      .categories =
          {
              {.category = Dress,
               .items = 16,
               .widthFactor = 22,
               .panelY = 0,
               .place = {361, 306},
               .stars = {{229, 426}, {189, 285}, {365, 251}, {510, 262}, {427, 182}, {241, 211}},
               .panel = &Dress_ScrollView_rhino},
              {.category = Shoes,
               .items = 16,
               .widthFactor = 25,
               .panelY = 5,
               .place = {342, 154},
               .stars = {{200, 183}, {254, 158}, {327, 128}, {414, 135}, {489, 167}},
               .panel = &Shoes_ScrollView_rhino},
              {.category = Necklace,
               .items = 17,
               .widthFactor = 28,
               .panelY = 5,
               .place = {473, 266},
               .stars = {{485, 231}, {520, 298}},
               .panel = &necklash_ScrollView_rhino},
              {.category = Goggles,
               .items = 16,
               .widthFactor = 22,
               .panelY = 5,
               .place = {438, 481},
               .stars = {{290, 89}, {260, 484}, {394, 427}, {424, 510}, {589, 568}},
               .panel = &Googles_ScrollView_rhino},
              {.category = Cap,
               .items = 17,
               .widthFactor = 28,
               .panelY = 5,
               .place = {406, 619},
               .stars = {{257, 558}, {322, 706}, {519, 716}, {392, 662}, {347, 578}},
               .panel = &Cap_ScrollView_rhino},
          },
  };
  return data;
}
