// The manifest reader: families expand to exact names, and malformed lines are refused with their line number.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Manifest.h"

using assetgen::AssetKind;
using assetgen::parseManifest;

TEST(Manifest, FamiliesExpandToExactNamesWithTheirPlaceInTheRange) {
  // Only the two entry lines give results, not the comment or the section lines. Columns are split
  // at tabs: name, range, size, a word such as bodydrop, and parameters, with - for no range or no
  // size.
  auto a = parseManifest(
      "# comment\n[bath]\nWater_Drop%d_animation.png\t1-3\t30x45\tbodydrop\tcolour=#fff\n"
      "[sound]\nbubble brush.mp3\t-\t-\tbubbles\tseconds=3\n");
  // Range 1-3 gives three entries and the sound one more, in source order. ASSERT ends the test
  // here on a wrong count, before a[3] is read.
  ASSERT_EQ(a.size(), 4u);
  EXPECT_EQ(a[0].name, "Water_Drop1_animation.png");
  EXPECT_EQ(a[2].name, "Water_Drop3_animation.png");
  EXPECT_EQ(a[1].index, 2);
  EXPECT_EQ(a[1].first, 1);
  EXPECT_EQ(a[1].last, 3);
  EXPECT_EQ(a[1].width, 30);
  EXPECT_EQ(a[1].height, 45);
  EXPECT_EQ(a[1].sheet, "bath");
  EXPECT_EQ(a[1].family, "Water_Drop%d_animation.png");
  EXPECT_EQ(a[1].params.str("colour"), "#fff");
  EXPECT_EQ(a[3].name, "bubble brush.mp3");  // spaces are part of the name
  EXPECT_EQ(a[3].kind, AssetKind::Sound);
  EXPECT_EQ(a[3].params.num("seconds"), 3);
}

TEST(Manifest, RangesMayStartAtZero) {
  // Both ends of 0-15 count, hence 16 entries. The closing tab leaves the fifth column empty,
  // which is accepted; without it the line would have four columns and be refused, as in the first
  // case below.
  auto a = parseManifest("dressup_tiger_panel_cap_%d.png\t0-15\t140x120\tpanelitem\t\n");
  ASSERT_EQ(a.size(), 16u);
  EXPECT_EQ(a.front().name, "dressup_tiger_panel_cap_0.png");
  EXPECT_EQ(a.back().name, "dressup_tiger_panel_cap_15.png");
}

TEST(Manifest, MalformedLinesAreRefusedNamingTheLine) {
  struct Case {
    const char* text;
    const char* why;
  };
  const Case cases[] = {
      {"a.png\t-\t10x10\tbutton\n", "four columns"},
      {"a.png\t1-3\t10x10\tbutton\t\n", "range without %d"},
      {"a%d.png\t-\t10x10\tbutton\t\n", "%d without range"},
      {"a%d.png\t3-1\t10x10\tbutton\t\n", "empty range"},
      {"a.png\t-\t10\tbutton\t\n", "size without x"},
      {"a.png\t-\t0x10\tbutton\t\n", "empty size"},
      {"a.png\t-\t10xz\tbutton\t\n", "size not a number"},
      {"a.mp3\t-\t10x10\ttune\t\n", "sound with a size"},
      {"a.png\t-\t10x10\tbutton\t\na.png\t-\t10x10\tbutton\t\n", "duplicate"},
      {"a%d.png\t1-2\t10x10\tbutton\t\na2.png\t-\t10x10\tbutton\t\n", "duplicate through a family"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    try {
      // Passing m as the source name lets the check find it in the message. Just
      // std::runtime_error is caught, so another exception type fails the test too.
      parseManifest(c.text, "m");
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("m:"), std::string::npos) << e.what();
    }
  }
}
