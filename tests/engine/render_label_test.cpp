// Labels: FreeType text pictures, wrapping and centring.
#include <gtest/gtest.h>

#include <algorithm>

#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/render/Font.h"
#include "stage/render/Image.h"
#include "stage/scene/Label.h"

namespace {

// Doubles as the expected fallback: the missing-font test requires a label to report exactly this
// path, so it must stay the engine's own fallback font.
const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Leftmost and rightmost inked columns of rows [y0, y1) of a label picture (-1 when blank).
std::pair<int, int> inkSpan(const stage::Texture2D& t, int y0, int y1) {
  // Both stay -1 when no pixel passes the alpha threshold of 64, which skips the faint edge pixels
  // of smoothed glyphs.
  int left = -1, right = -1;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < t.width(); ++x)
      if (t.pixels()[stage::Image::rgbaBytes(t.width(), y) + stage::Image::rgbaBytes(x, 1) + 3] > 64) {
        // The first inked column replaces the -1; a plain min would keep -1 for ever.
        left = left < 0 ? x : std::min(left, x);
        right = std::max(right, x);
      }
  return {left, right};
}

class LabelTest : public ::testing::Test {
 protected:
  // The director is global, so it is reset on both sides of a test and no state passes from one
  // test to the next.
  void SetUp() override { stage::Director::resetForTests(); }
  void TearDown() override { stage::Director::resetForTests(); }
};

TEST_F(LabelTest, OneLineIsWhiteCoverageAsTallAsALine) {
  auto* label = stage::Label::create("Zumiko", kFont, 20);
  ASSERT_NE(label, nullptr);
  auto font = stage::Font::load(kFont);
  const auto& tex = *label->texture();
  EXPECT_EQ(tex.height(), font->lineHeight(20));
  EXPECT_GT(tex.width(), 40);
  EXPECT_EQ(label->contentSize().width, tex.width());
  EXPECT_EQ(label->anchorPoint().x, 0.5f);
  int inked = 0;
  // Steps one RGBA pixel, four bytes, at a time.
  for (std::size_t i = 0; i < tex.pixels().size(); i += 4) {
    const auto* p = &tex.pixels()[i];
    ASSERT_TRUE(p[0] == p[3] && p[1] == p[3] && p[2] == p[3]);  // premultiplied white
    inked += p[3] > 128;
  }
  EXPECT_GT(inked, 30);
  // A bigger size makes a bigger picture.
  auto* big = stage::Label::create("Zumiko", kFont, 40);
  // Asks for 1.5 times the width, not 2, because glyph widths are rounded and need not double
  // exactly.
  EXPECT_GT(big->texture()->width(), tex.width() * 3 / 2);
}

TEST_F(LabelTest, WrapWidthBreaksAtSpacesGrowsTheHeightAndCentresLines) {
  const std::string text = "Do you like this game? Please rate it, it helps us a lot";
  auto* label = stage::Label::create(text, kFont, 20, stage::Size(150, 0));
  auto font = stage::Font::load(kFont);
  // Uses the same text, size and wrap width as the label, so the number of lines gives the height
  // the picture must have.
  const auto lines = font->layoutLines(text, 20, 150);
  ASSERT_GE(lines.size(), 3u);
  const auto& tex = *label->texture();
  EXPECT_EQ(tex.width(), 150);
  EXPECT_EQ(tex.height(), static_cast<int>(lines.size()) * font->lineHeight(20));
  std::string joined;
  for (const auto& l : lines) {
    EXPECT_NE(l.front(), ' ');
    // Joining with single spaces gives back the text only if each break used up exactly one space.
    joined += (joined.empty() ? "" : " ") + l;
  }
  EXPECT_EQ(joined, text);  // breaks only replace spaces
  const int lineH = font->lineHeight(20);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    SCOPED_TRACE(lines[n]);
    auto [left, right] = inkSpan(tex, static_cast<int>(n) * lineH, static_cast<int>(n + 1) * lineH);
    ASSERT_GE(left, 0);
    // With ink from column 20 to 129 in a width of 150, the right margin is 149 - 129 = 20, a
    // difference of 0.
    EXPECT_LE(std::abs(left - (tex.width() - 1 - right)), 3);  // as much room on each side
  }
}

TEST_F(LabelTest, LayoutEdgeCases) {
  auto font = stage::Font::load(kFont);
  // An empty lines list means that the exact breaks are not fixed; the loop then checks only that
  // there are several pieces and that they join up to the text.
  struct Case {
    const char* text;
    float wrap;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"two\nlines", 0, {"two", "lines"}},
      {"", 0, {""}},
      {"short", 300, {"short"}},
      {"Mississippi", 30, {}},  // filled below: broken between letters, nothing lost
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto lines = font->layoutLines(c.text, 20, c.wrap);
    if (!c.lines.empty()) {
      EXPECT_EQ(lines, c.lines);
      continue;
    }
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (const auto& l : lines) joined += l;
    EXPECT_EQ(joined, c.text);
  }
  auto* empty = stage::Label::create("", kFont, 20);
  // Empty text still gets a texture, one pixel wide, so callers can use texture() without a
  // special case.
  EXPECT_EQ(empty->texture()->width(), 1);
  // Broken UTF-8 never reads past the end.
  EXPECT_EQ(font->layoutLines("ab\xE2\x82", 20, 0).size(), 1u);
}

TEST_F(LabelTest, AMissingFontFallsBackAndSetStringRendersAgain) {
  // Drops earlier log lines, so a match below can only come from this create call.
  stage::clearLoggedLines();
  auto* label = stage::Label::create("Hi", "no_such_font.ttf", 20);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->fontPath(), kFont);
  const auto lines = stage::loggedLines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("no_such_font.ttf") != std::string::npos; }));
  const int before = label->texture()->width();
  // Set before the text changes, to show that rendering again replaces the picture and the content
  // size but keeps the blend function.
  label->setBlendFunc(stage::BlendFunc::eraser());
  label->setString("Hi there, longer");
  EXPECT_GT(label->texture()->width(), before);
  EXPECT_EQ(label->contentSize().width, label->texture()->width());
  EXPECT_EQ(label->blendFunc(), stage::BlendFunc::eraser());
}

}  // namespace
