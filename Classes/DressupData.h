#pragma once
// What one animal's dress-up is made of. The scene (`Dressup`) is written once over this record; each
// animal's class (`Tiger_Dressup`, ...) hands its own record, kept in its own file, to it.
//
// Six accessory categories exist, always in the order of `DressupCategory`. An animal offers a subset of
// them; its buttons take the button places from the top in that order, and a category's number (what
// `currentCategory` holds) is its place among the animal's categories, counted from 1.
//
//   const DressupAnimalData& tiger = Tiger_Dressup::record();
//   for (const DressupCategoryData& c : tiger.categories)
//     dressupCategoryKind(c.category).itemTagBase;   // 1000, 2000, ...
#include <optional>
#include <string>
#include <vector>

#include "IdleLoop.h"
#include "stage/base/Vec2.h"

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

// Item 0 ("take it off") parks an accessory at kPark1M10M whatever the category; panels that are not
// showing wait at kPark1M, and the first set-up puts the non-dress panels at kPark100k1M (SceneFrame.h).
// The category buttons from the top (x 70).
inline constexpr float kDressupButtonX = 70;
inline constexpr float kDressupButtonY[kDressupCategoryKinds] = {775, 655, 535, 415, 295, 175};

// One category as an animal has it.
struct DressupCategoryData {
  DressupCategory category = DressupCategory::Dress;
  int items = 0;                   // N: the take-off item 0, then the accessory pictures 1 .. N-1
  float widthFactor = 0;           // F: panel content width = item 0's width * F
  float panelY = 0;                // the panel's y when its button brings it in
  stage::Vec2 place;               // where the accessory sits while it is on
  std::vector<stage::Vec2> stars;  // the item stars that twinkle around it after a pick
  SlidingLayer** panel = nullptr;  // the process-wide pointer that holds the panel (`Dress_ScrollView_tiger`)
};

struct DressupAnimalData {
  const char* className = nullptr;  // also the analytics screen name
  int animalId = 0;                 // written to `animal_global` at set-up; the row of the route table
  const char* word = nullptr;       // "tiger": forms every per-animal accessory and panel picture name
  stage::Vec2 body;
  float frameDelay = 0;  // seconds per frame of the body animation
  IdleLoop::Row idle;    // the body pictures ("<word>_normal_N.png") in play order; the first shows at set-up
  std::optional<IdleLoop::Tail> tail = std::nullopt;  // swings 1 s, 0.5 s, rests 3 s
  const char* touchLogFormat = nullptr;               // x then y, both %3.0f
  std::vector<DressupCategoryData> categories;
};

// Picture names of an animal's accessories.
std::string dressupPanelPicture(const DressupAnimalData& animal, DressupCategory category, int item);
std::string dressupAccessoryPicture(const DressupAnimalData& animal, DressupCategory category, int item);
