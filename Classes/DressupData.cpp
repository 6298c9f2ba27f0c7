/*
 * Holds the fixed facts of the six categories in one table and builds picture names from them, so
 * the scene can go from a category to its tags and file names, and from a button tag back to its
 * category.
 */
#include "DressupData.h"

#include <array>

namespace {

// Earrings and goggles wait lower than the rest at set-up; item 0 parks every category at one point.
constexpr std::array<DressupCategoryKind, kDressupCategoryKinds> kKinds = {{
    {"dressup_dress.png", 101, 1000, "dress", {1000000, 10000000}},
    {"dressup_earing.png", 102, 2000, "earing", {1000000, 100000}},
    {"dressup_shoes.png", 103, 3000, "shoes", {1000000, 10000000}},
    {"dressup_nacklash.png", 104, 4000, "necklash", {1000000, 10000000}},
    {"dressup_gogles.png", 105, 5000, "gogles", {1000000, 100000}},
    {"dressup_cap.png", 106, 6000, "cap", {1000000, 10000000}},
}};

}  // namespace

// The enum value is the row number, so the rows must stay in enum order. There is no range check.
const DressupCategoryKind& dressupCategoryKind(DressupCategory category) {
  return kKinds[static_cast<std::size_t>(category)];
}

std::optional<DressupCategory> dressupCategoryOfButton(int buttonTag) {
  for (std::size_t i = 0; i < kKinds.size(); ++i)
    if (kKinds[i].buttonTag == buttonTag) return static_cast<DressupCategory>(i);
  // A tag outside 101 to 106 ends here.
  return std::nullopt;
}

// Shoes item 4 of the duck gives "dressup_duck_panel_shoes_4.png". animal.word must not be null.
std::string dressupPanelPicture(const DressupAnimalData& animal, DressupCategory category, int item) {
  return std::string("dressup_") + animal.word + "_panel_" + dressupCategoryKind(category).pictureWord + "_" +
         std::to_string(item) + ".png";
}

std::string dressupAccessoryPicture(const DressupAnimalData& animal, DressupCategory category, int item) {
  return std::string("dressup_") + animal.word + "_" + dressupCategoryKind(category).pictureWord + "_" +
         std::to_string(item) + ".png";
}
