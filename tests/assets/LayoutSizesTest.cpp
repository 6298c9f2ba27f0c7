// The sizes the scenes' layouts depend on: pictures that replace each other share one size, full-screen
// pictures cover the screen, rows and strips are wide enough, pulsing buttons stay on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "AssetFixture.h"

using namespace assettest;

namespace {

constexpr int kWinW = 768, kWinH = 1024;

// The pattern must match the whole name, so it needs no anchors. Results keep the manifest's
// order, which makes front() the first entry listed.
std::vector<const assetgen::Asset*> matching(const std::string& pattern) {
  std::regex re(pattern);
  std::vector<const assetgen::Asset*> out;
  for (const auto& a : manifest())
    if (a.kind == assetgen::AssetKind::Picture && std::regex_match(a.name, re)) out.push_back(&a);
  return out;
}

// Throws on an unknown name, so the running test fails with that name in its message instead of
// dereferencing null. The reference points into the manifest and stays valid.
const assetgen::Asset& get(const std::string& name) {
  const auto* a = findAsset(name);
  if (!a) throw std::runtime_error("not in the manifest: " + name);
  return *a;
}

}  // namespace

// Each pattern is checked for its exact number of pictures before sizes are compared. Without
// that, a renamed picture would drop out of its group unnoticed, and a pattern that matches
// nothing would reach list.front() on an empty vector if the loop body used it.
TEST(LayoutSizes, PicturesThatReplaceEachOtherOnOneSpriteShareOneSize) {
  struct Family {
    const char* pattern;
    std::size_t count;
  };
  const Family families[] = {
      {"main_(tiger|elephant|duck|rhino|giraffe|hippo)\\.png", 6},
      {"choose_(tiger|elephant|duck|rhino|giraffe|hippo)_normal\\.png", 6},
      {"level_bath_(normal|tiger|elephant|duck|rhino|giraffe|hippo)(_normal)?\\.png", 7},
      {"level_(hairstyle_normal|hair_[a-z]+_normal)\\.png", 7},
      {"level_dressup_[a-z]+_normal\\.png", 6},
      {"main_sound_(normal|over|off)\\.png", 3},
      {"choose_sound_(on_normal|on_over|off)\\.png", 3},
      {"choose_home_(normal|click)\\.png", 2},
      {"main_play_(normal|over)\\.png", 2},
      {"bath_button_(home|level|soundon|soundoff|next|option)\\.png", 6},
      {"dressup_(home|level|soundon|soundoff|previous|option)\\.png", 6},
      {"bath_(bg|tub1|tub2)\\.png|nail_zoom_bg\\.png", 4},
      {"Main_Brush_[0-9]+\\.png", 12},
      {"(pencil-icon0[12]|eraser|multicolor)\\.png", 4},
      {"Category1_Clip_Art_[0-9]+\\.png", 10},
      {"Category2_Clip_Art_[0-9]+\\.png", 10},
      {"bath_dryer_ani[1-5]_ipad\\.png", 5},
      {"Water_Drop[0-9]+_animation\\.png", 30},
      {"hairview_cut_[12]\\.png", 2},
      {"nailview_nailcutter_[12]\\.png", 2},
  };
  for (const auto& f : families) {
    SCOPED_TRACE(f.pattern);
    auto list = matching(f.pattern);
    ASSERT_EQ(list.size(), f.count);
    // A prefix test: for this group only the count is checked in the loop, and the two backgrounds
    // are compared by name after it.
    if (std::string(f.pattern).rfind("bath_(bg", 0) == 0) continue;  // only the two backgrounds must match
    for (const auto* a : list) {
      EXPECT_EQ(a->width, list.front()->width) << a->name;
      EXPECT_EQ(a->height, list.front()->height) << a->name;
    }
  }
  EXPECT_EQ(get("nail_zoom_bg.png").width, get("bath_bg.png").width);
  EXPECT_EQ(get("nail_zoom_bg.png").height, get("bath_bg.png").height);
}

TEST(LayoutSizes, EveryFaceFrameHasItsAnimalsFaceSizeAndEveryBodyFrameItsBodySize) {
  // faces and bodies change picture while anchored: a different size would make them jump
  const char* groups[] = {
      "(duck_normal|duck_(eye|lips)_animation_[0-9])\\.png",
      "(elephant_normal|elephant_(eye|lips)_animation[0-9])\\.png",
      "(giraffe_normal|giraffe_eye_animiation[0-9]|giraffe_lips_animation[0-9])\\.png",
      "(hippo_normal|hippo_(eye|lips)_animation[0-9])\\.png",
      "(rhino_normal|rhino_(eye|lips)_animation[0-9])\\.png",
      "(tiger_normal|tiger_(eye|lips)_animation[0-9])\\.png",
      "hairview_duck_(normal|(eye|lips)_animation_[0-9])\\.png",
      "hairview_elephant_(normal|(eye|lips)_animation[0-9])\\.png",
      "hairview_giraffe_(normal|eye_animiation[0-9]|lips_animation[0-9])\\.png",
      "hairview_hippo_(normal|(eye|lips)_animation[0-9])\\.png",
      "hairview_rhino_(normal|(eye|lips)_animation[0-9])\\.png",
      "hairview_tigar_(normal|(eye|lips)_animation[0-9])\\.png",
      "tiger_normal_[0-9]\\.png",
      "elephant_normal_[0-9]\\.png",
      "duck_normal_[0-9]\\.png",
      "rhino_normal_[0-9]\\.png",
      "giraffe_normal_[0-9]\\.png",
      "hippo_normal_[0-9]\\.png",
  };
  // Each pattern takes the resting picture together with its animation frames where there is one,
  // so a frame is held to the size of the picture it replaces and not just to that of other
  // frames.
  for (const char* g : groups) {
    SCOPED_TRACE(g);
    auto list = matching(g);
    ASSERT_GE(list.size(), 5u);
    for (const auto* a : list) {
      EXPECT_EQ(a->width, list.front()->width) << a->name;
      EXPECT_EQ(a->height, list.front()->height) << a->name;
    }
  }
}

// Groups the worn pictures by animal and category and compares each with the first of its group in
// manifest order. For example, dressup_duck_cap_3.png falls under the key duck/cap.
TEST(LayoutSizes, AccessoriesOfOneAnimalAndCategoryShareTheSizeOfTheFirst) {
  // the worn sprite keeps picture 1's rectangle for every item
  std::map<std::string, std::pair<int, int>> first;
  // The category must follow the animal directly, so the panel pictures, which have "panel"
  // between the two, are not counted.
  std::regex re(
      "dressup_(tiger|elephant|duck|rhino|giraffe|hippo)_(dress|earing|shoes|necklash|gogles|cap)_[0-9]+\\.png");
  int seen = 0;
  for (const auto& a : manifest()) {
    std::smatch m;
    if (!std::regex_match(a.name, m, re)) continue;
    ++seen;
    auto key = m[1].str() + "/" + m[2].str();
    // emplace leaves an existing entry alone, so the stored size remains that of the first
    // picture, and fresh is false for the later ones.
    auto [it, fresh] = first.emplace(key, std::make_pair(a.width, a.height));
    if (!fresh) {
      EXPECT_EQ(it->second, std::make_pair(a.width, a.height)) << a.name;
    }
  }
  // This equals the sum of items minus one over the panel table further down: tiger 90, duck 73,
  // elephant 91, giraffe 94, hippo 61, rhino 77. Adding an accessory means changing both places.
  EXPECT_EQ(seen, 486);
}

TEST(LayoutSizes, FullScreenPicturesCoverTheWindowAndAreOpaque) {
  const char* names[] = {"splash_drovak_portarit.png", "main_bg.png",    "choose_bg.png",          "bath_bg.png",
                         "nail_zoom_bg.png",           "dressup_bg.png", "Background_Drawing.png", "alertbg.png"};
  for (const char* n : names) {
    SCOPED_TRACE(n);
    EXPECT_EQ(get(n).width, kWinW);
    EXPECT_EQ(get(n).height, kWinH);
    Picture p = readPicture(builtPath(n));
    ASSERT_TRUE(p.ok) << p.error;
    // Counts the pixels that are not fully opaque, so a faulty picture gives one failure with a
    // total instead of one for each pixel.
    int clear = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) clear += p.alphaAt(x, y) != 255;
    EXPECT_EQ(clear, 0);
  }
}

TEST(LayoutSizes, ThePhotoFrameIsABorderAroundATransparentMiddle) {
  const auto& f = get("Main_Photo_Frame.png");
  EXPECT_EQ(f.width, kWinW);
  EXPECT_EQ(f.height, kWinH);
  Picture p = readPicture(builtPath(f.name));
  ASSERT_TRUE(p.ok) << p.error;
  // The middle, from 100 pixels inside each edge, is sampled every 7 pixels both ways, and the
  // first pixel that is not fully transparent ends the test.
  for (int y = 100; y < kWinH - 100; y += 7)
    for (int x = 100; x < kWinW - 100; x += 7) {
      ASSERT_EQ(p.alphaAt(x, y), 0) << x << "," << y;
    }
  const int border[][2] = {{5, 5}, {kWinW / 2, 10}, {kWinW - 8, kWinH / 2}, {kWinW / 2, kWinH - 10}, {12, kWinH - 12}};
  for (auto& b : border) EXPECT_EQ(p.alphaAt(b[0], b[1]), 255) << b[0] << "," << b[1];
}

TEST(LayoutSizes, TheAnimalPickerRowFillsItsSlidingContentExactly) {
  // the row is six pictures 100 apart inside a content 7 x the tiger's width: equal only at 500
  const auto& t = get("choose_tiger_normal.png");
  // At 500 both sides are 3500. A width of 490 gives a row of 3440 in a content of 3430, which
  // overflows; 510 gives 3560 in 3570, which leaves a blank.
  EXPECT_EQ(6 * t.width + 5 * 100, 7 * t.width);
  EXPECT_LT(t.height, 760.5);
}

// Recomputes each strip's content width and the length of its row of items, then requires that the
// content is wider than the window, that the row fits in it and that little blank is left. With 16
// items of equal width w and a factor of 22, the row is 16w + 750 and the content 22w, so w must
// lie between 125 and 141.
TEST(LayoutSizes, DressUpPanelsAreWiderThanTheWindowAndReachEveryItem) {
  struct Panel {
    const char* animal;
    const char* cat;
    int items;
    int widthFactor;
  };
  const Panel panels[] = {
      {"tiger", "dress", 16, 22},     {"tiger", "earing", 16, 22},   {"tiger", "shoes", 16, 22},
      {"tiger", "necklash", 16, 22},  {"tiger", "gogles", 16, 22},   {"tiger", "cap", 16, 22},
      {"duck", "dress", 14, 22},      {"duck", "shoes", 16, 25},     {"duck", "necklash", 16, 22},
      {"duck", "gogles", 16, 22},     {"duck", "cap", 16, 28},       {"elephant", "dress", 16, 22},
      {"elephant", "earing", 16, 22}, {"elephant", "shoes", 14, 20}, {"elephant", "necklash", 16, 22},
      {"elephant", "gogles", 16, 22}, {"elephant", "cap", 19, 28},   {"giraffe", "dress", 14, 22},
      {"giraffe", "earing", 16, 22},  {"giraffe", "shoes", 16, 22},  {"giraffe", "necklash", 16, 22},
      {"giraffe", "gogles", 19, 26},  {"giraffe", "cap", 19, 26},    {"hippo", "dress", 17, 25},
      {"hippo", "shoes", 16, 25},     {"hippo", "gogles", 16, 22},   {"hippo", "cap", 16, 28},
      {"rhino", "dress", 16, 22},     {"rhino", "shoes", 16, 25},    {"rhino", "necklash", 17, 28},
      {"rhino", "gogles", 16, 22},    {"rhino", "cap", 17, 28},
  };
  for (const auto& p : panels) {
    const std::string base = std::string("dressup_") + p.animal + "_panel_" + p.cat + "_";
    SCOPED_TRACE(base);
    auto items = matching(base + "[0-9]+\\.png");
    ASSERT_EQ(items.size(), static_cast<std::size_t>(p.items));
    ASSERT_NE(findAsset(base + "0.png"), nullptr);
    // Picture 0 sets the unit of the content width, so changing its width alone moves the limit
    // for the whole row.
    const int content = get(base + "0.png").width * p.widthFactor;
    // There is a gap of 50 between neighbours and none at the ends: 16 items have 15 gaps, 750 in
    // all.
    int row = 50 * (p.items - 1);
    for (const auto* a : items) {
      row += a->width;
      EXPECT_LE(a->height, 145) << a->name;
    }
    EXPECT_GT(content, kWinW);
    EXPECT_LE(row, content);
    // the row is centred on the panel: more than a gap of blank at its ends reads as a half-empty strip
    EXPECT_LE((content - row) / 2, 50);
    // The panel has one picture more than there are worn ones: 16 panel items go with 15
    // accessories.
    EXPECT_EQ(matching(std::string("dressup_") + p.animal + "_" + p.cat + "_[0-9]+\\.png").size(),
              static_cast<std::size_t>(p.items - 1));
  }
}

// Each x and y is taken as the button's centre, and pulse as the largest scale it reaches, so half
// the scaled size is added or subtracted. The play button at x 168 with pulse 1.1 may be at most
// 305 wide before its left edge leaves the screen.
TEST(LayoutSizes, ButtonsStayOnScreenAndClearOfEachOther) {
  struct Placed {
    const char* name;
    double x, y, pulse;
  };
  const Placed placed[] = {
      {"main_sound_normal.png", 680, 473, 1.1}, {"main_play_normal.png", 168, 194, 1.1},
      {"choose_home_normal.png", 77, 850, 1},   {"choose_sound_on_normal.png", 695, 850, 1},
      {"choose_next_normal.png", 703, 220, 1},  {"choose_previous_normal.png", 70, 220, 1},
      {"bath_button_option.png", 710, 812, 1},  {"bath_button_previous.png", 50, 812, 1},
      {"bath_button_shampoo.png", 48, 783, 1},  {"bath_button_dryer.png", 48, 215, 1},
      {"dressup_option.png", 710, 775, 1},      {"dressup_dress.png", 70, 775, 1},
      {"Home_More.png", 680, 750, 1},
  };
  for (const auto& b : placed) {
    SCOPED_TRACE(b.name);
    const auto& a = get(b.name);
    EXPECT_GE(b.x - a.width * b.pulse / 2, 0);
    EXPECT_LE(b.x + a.width * b.pulse / 2, kWinW);
    EXPECT_LE(b.y + a.height * b.pulse / 2, kWinH);
  }
  // the option column folds out 150 apart; the tool buttons stand about 190 apart
  EXPECT_LT(get("bath_button_home.png").height, 150);
  EXPECT_LT(get("bath_button_shampoo.png").height, 188);
  EXPECT_LE(get("dressup_home.png").height, 120);
}

TEST(LayoutSizes, PaintStripsAreWiderThanTheWindowAndTabsFitInOneRow) {
  // Twelve brushes with 10 added to each must fill 768, so a brush is at least 54 wide; ten
  // clip-art pictures must be at least 67 each.
  EXPECT_GE(12 * (get("Main_Brush_1.png").width + 10), kWinW);
  EXPECT_GE(10 * (get("Category1_Clip_Art_1.png").width + 10), kWinW);
  EXPECT_GE(10 * (get("Category2_Clip_Art_1.png").width + 10), kWinW);
  // Five tabs plus 140 must fit in 768, so a tab is at most 125 wide.
  EXPECT_LE(5 * get("Mainpanel_1_paint.png").width + 140, kWinW);
  // At a scale of 1.2 a strip picture must be at least 640 wide to span the window.
  EXPECT_GE(get("Mainpanel.png").width * 1.2, kWinW);
  EXPECT_GE(get("panel_down.png").width * 1.2, kWinW);
  EXPECT_GE(get("dressup_panel_.png").width * 1.2, kWinW);
}

TEST(LayoutSizes, WhiteBrushShapesStandOutOnTheStripBehindThem) {
  // the brush shapes are white stamps that the scene tints; as strip items they show untinted
  auto luminance = [](const std::uint8_t* px) {
    // Undoes the sRGB transfer curve, because the luminance weights apply to linear light and not
    // to the stored bytes.
    auto lin = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(px[0] / 255.0) + 0.7152 * lin(px[1] / 255.0) + 0.0722 * lin(px[2] / 255.0);
  };
  Picture brush = readPicture(builtPath("Main_Brush_2.png"));
  Picture strip = readPicture(builtPath("panel_down.png"));
  ASSERT_TRUE(brush.ok && strip.ok);
  // The pixel at the centre of the brush picture stands for the whole shape.
  const double shape = luminance(&brush.rgba[brush.at(brush.width / 2, brush.height / 2)]);
  // the band the items sit on: the strip's middle half, across its inner width
  double lightest = 0;
  // The lightest pixel of the band is used, so a small bright patch cannot hide in an average. For
  // a strip 100 high the rows are 25 to 74.
  for (int y = strip.height / 4; y < strip.height * 3 / 4; ++y)
    for (int x = 30; x < strip.width - 30; ++x) lightest = std::max(lightest, luminance(&strip.rgba[strip.at(x, y)]));
  // This is the WCAG contrast ratio. A pure white shape has luminance 1, so the strip may reach
  // 0.30 at most, as 1.05 / 0.35 is 3.
  EXPECT_GE((shape + 0.05) / (lightest + 0.05), 3.0) << "shape " << shape << ", strip up to " << lightest;
}

TEST(LayoutSizes, SalonFacesAndHairParticlesKeepTheirDrawingOffTheirEdges) {
  // a lock of fur or a loose hair that runs into the picture's edge shows cut off straight; a face's neck
  // runs out at the bottom, where the body carries it on
  const auto pictures = matching(
      "hairview_[a-z]+_(normal|eye_anim[a-z]*_?[0-9]|lips_animation_?[0-9])\\.png|"
      "[a-z]+_hair_particle_[0-9]\\.png");
  EXPECT_GT(pictures.size(), 40u);
  for (const auto* a : pictures) {
    SCOPED_TRACE(a->name);
    Picture p = readPicture(builtPath(a->name));
    ASSERT_TRUE(p.ok) << p.error;
    // Faces are exempt from the bottom-row check, while hair particles are held to all four edges.
    const bool face = a->name.starts_with("hairview_");
    int drawn = 0;
    // Alpha 128 is about half coverage, so fainter antialiased pixels may touch the edge. A corner
    // can be counted twice, which does not matter as the expected total is zero.
    for (int x = 0; x < p.width; ++x) drawn += (p.alphaAt(x, 0) >= 128) + (!face && p.alphaAt(x, p.height - 1) >= 128);
    for (int y = 0; y < p.height; ++y) drawn += (p.alphaAt(0, y) >= 128) + (p.alphaAt(p.width - 1, y) >= 128);
    EXPECT_EQ(drawn, 0);
  }
}
