/*
 * Holds the hippo's data for the shared dress-up scene and none of its behaviour. The constructor
 * in the header passes record() to the scene frame, and the table gives the animal's pictures,
 * idle row, tail and item categories. Each category also carries the address of one of the panel
 * pointers defined here.
 */
#include "Hippo_Dressup.h"

// The record stores the addresses of these pointers, not their values, so it stays valid while the
// panels come and go.
SlidingLayer* Dress_ScrollView_hippo = nullptr;
SlidingLayer* Shoes_ScrollView_hippo = nullptr;
SlidingLayer* Googles_ScrollView_hippo = nullptr;
SlidingLayer* Cap_ScrollView_hippo = nullptr;

namespace {
// The idle row refers to this array through a span, which copies nothing, so the array needs
// static storage.
constexpr const char* kBodyFrames[] = {"hippo_normal_1.png", "hippo_normal_2.png", "hippo_normal_3.png",
                                       "hippo_normal_4.png", "hippo_normal_5.png", "hippo_normal_6.png"};
}  // namespace

const DressupAnimalData& Hippo_Dressup::record() {
  using enum DressupCategory;
  // Built on the first call and shared by every later one. The idle row comes to 14 pictures: the
  // 6 frames, then hippo_normal_1.png 8 times. The tail's anchor {1, 1} puts its pivot at the
  // picture's top right corner.
  static const DressupAnimalData data{
      .className = "Hippo_Dressup",
      .animalId = AnimalHippo,
      .word = "hippo",
      .body = {354, 446},
      .frameDelay = 0.3f,
      .idle = {.frames = kBodyFrames, .fill = "hippo_normal_1.png", .fillCount = 8},
      .tail = IdleLoop::Tail{.picture = "hippo_tail.png",
                             .position = {242, 306},
                             .anchor = {1, 1},
                             .firstAngle = 10,
                             .secondAngle = -5},
      .touchLogFormat = "--->  X : %3.0f  Y : %3.0f",
      .categories =
          {
              {.category = Dress,
               .items = 17,
               .widthFactor = 25,
               .panelY = 0,
               .place = {355, 336},
               .stars = {{244, 500}, {257, 350}, {292, 225}, {450, 324}, {489, 501}, {342, 361}},
               .panel = &Dress_ScrollView_hippo},
              {.category = Shoes,
               .items = 16,
               .widthFactor = 25,
               .panelY = 5,
               .place = {384, 136},
               .stars = {{297, 148}, {456, 136}, {295, 220}, {452, 238}, {368, 129}},
               .panel = &Shoes_ScrollView_hippo},
              {.category = Goggles,
               .items = 16,
               .widthFactor = 22,
               .panelY = 5,
               .place = {350, 675},
               .stars = {{243, 702}, {297, 628}, {349, 677}, {406, 625}, {434, 701}},
               .panel = &Googles_ScrollView_hippo},
              {.category = Cap,
               .items = 16,
               .widthFactor = 28,
               .panelY = 5,
               .place = {338, 780},
               .stars = {{269, 721}, {442, 717}, {370, 762}, {248, 817}, {435, 804}},
               .panel = &Cap_ScrollView_hippo},
          },
  };
  return data;
}
