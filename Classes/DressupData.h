#pragma once
// What one animal's dress-up is made of. The scene (`Dressup`) is written once over this record; each
// animal's class (`Tiger_Dressup`, ...) hands its own record, kept in its own file, to it.
//
// Six accessory categories exist, always in the order of `DressupCategory`. An animal offers a subset of
// them; its buttons take the button places from the top in that order, and a category's number (what
// `currentCategory` holds) is its place among the animal's categories, counted from 1.
//
//   const DressupAnimalData& tiger = tigerDressupData();
//   for (const DressupCategoryData& c : tiger.categories)
//     dressupCategoryKind(c.category).itemTagBase;   // 1000, 2000, ...
#include <optional>
#include <string>
#include <vector>

#include "stage/base/Vec2.h"

namespace stage {
class Scene;
}
class SlidingLayer;

enum class DressupCategory : int { Dress = 0, Earring, Shoes, Necklace, Goggles, Cap };
inline constexpr int kDressupCategoryKinds = 6;

// What a category is for every animal.
struct DressupCategoryKind {
  const char* buttonPicture;  // the category button: "dressup_dress.png", ...
  int buttonTag;              // 101 .. 106
  int itemTagBase;            // tag of the panel's item 0: 1000, 2000, ... 6000
  const char* pictureWord;    // forms the accessory and panel picture names: "earing", "necklash", "gogles"
  stage::Vec2 setUpParking;   // where the accessory waits at set-up (the dress starts on instead)
};
const DressupCategoryKind& dressupCategoryKind(DressupCategory category);
// The category whose button carries `buttonTag`, if any.
std::optional<DressupCategory> dressupCategoryOfButton(int buttonTag);

// Where item 0 ("take it off") sends an accessory, whatever the category.
inline constexpr stage::Vec2 kDressupTakeOffParking{1000000, 10000000};
// Where panels that are not showing wait, and where the first set-up puts the non-dress panels.
inline constexpr stage::Vec2 kDressupPanelParking{1000000, 1000000};
inline constexpr stage::Vec2 kDressupPanelSetUpParking{100000, 1000000};
// The category buttons from the top (x 70).
inline constexpr float kDressupButtonX = 70;
inline constexpr float kDressupButtonY[kDressupCategoryKinds] = {775, 655, 535, 415, 295, 175};

// One category as an animal has it.
struct DressupCategoryData {
  DressupCategory category;
  int items;                       // N: the take-off item 0, then the accessory pictures 1 .. N-1
  float widthFactor;               // F: panel content width = item 0's width * F
  float panelY;                    // the panel's y when its button brings it in
  stage::Vec2 place;               // where the accessory sits while it is on
  std::vector<stage::Vec2> stars;  // the item stars that twinkle around it after a pick
  SlidingLayer** panel;            // the process-wide pointer that holds the panel (`Dress_ScrollView_tiger`)
};

struct DressupTail {
  const char* picture;
  stage::Vec2 position;
  stage::Vec2 anchor;
  float angleA;  // rotate-to in 1 s
  float angleB;  // then rotate-to in 0.5 s, then 3 s still
};

struct DressupAnimalData {
  const char* className;  // also the analytics screen name
  int animalId;           // written to `animal_global` at set-up
  const char* word;       // "tiger": forms every per-animal picture name
  stage::Scene* (*previousScene)();
  stage::Vec2 body;
  float frameDelay;         // seconds per frame of the body animation
  std::vector<int> frames;  // the body pictures "<word>_normal_%d.png" in play order
  std::optional<DressupTail> tail;
  const char* touchLogFormat;  // x then y, both %3.0f
  std::vector<DressupCategoryData> categories;
};

// Picture names of an animal's accessories.
std::string dressupBodyPicture(const DressupAnimalData& animal, int frame);
std::string dressupPanelPicture(const DressupAnimalData& animal, DressupCategory category, int item);
std::string dressupAccessoryPicture(const DressupAnimalData& animal, DressupCategory category, int item);
