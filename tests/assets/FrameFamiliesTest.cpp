// Numbered pictures of one family take turns on one sprite (body, face and tool frames, drops, puffs) or
// stand side by side (panel items, nails, brush shapes): a picture that repeats its neighbour makes an
// animation stall or two items look alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "AssetFixture.h"

using namespace assettest;

namespace {

// Pixels whose colour or coverage differs enough to see; colour under full transparency does not show.
int visiblyDifferentPixels(const Picture& a, const Picture& b) {
  int count = 0;
  for (std::size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
    if (a.rgba[i + 3] == 0 && b.rgba[i + 3] == 0) continue;
    int most = 0;
    for (std::size_t c = 0; c < 4; ++c) most = std::max(most, std::abs(a.rgba[i + c] - b.rgba[i + c]));
    count += most > 24;
  }
  return count;
}

}  // namespace

TEST(FrameFamilies, EveryPictureDiffersVisiblyFromItsNeighbour) {
  constexpr int kSmallestVisibleChange = 16;  // a 4 x 4 spot
  std::map<std::string, std::map<int, const assetgen::Asset*>> families;
  for (const auto& a : manifest())
    if (a.kind == assetgen::AssetKind::Picture && !a.family.empty()) families[a.family][a.index] = &a;
  ASSERT_GT(families.size(), 100u);
  for (const auto& [family, frames] : families) {
    SCOPED_TRACE(family);
    Picture previous;
    for (const auto& [index, asset] : frames) {
      Picture now = readPicture(builtPath(asset->name));
      ASSERT_TRUE(now.ok) << asset->name << ": " << now.error;
      // pictures of one family share their size (the layout tests see to it); another size differs anyway
      if (previous.ok && now.width == previous.width && now.height == previous.height) {
        EXPECT_GE(visiblyDifferentPixels(previous, now), kSmallestVisibleChange)
            << asset->name << " repeats frame " << index - 1;
      }
      previous = std::move(now);
    }
  }
}
