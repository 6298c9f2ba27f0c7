// Odd banner texts through the native entry point: each is logged with the integer read from it, the
// running scene animates to a finite scale from it, and the game goes on (a normal notice afterwards
// brings the scene back to full height and its buttons answer).
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>

#include "HelloWorld.h"
#include "RobustTest.h"

namespace {

struct OddBanner {
  const char* text;
  int leading;  // the integer the notice reads from it
};

const OddBanner kOddBanners[] = {
    {"91", 91},
    {"", 0},
    {"   ", 0},
    {"-1", -1},
    {"+250", 250},
    {"  \t42abc", 42},
    {"12.9", 12},
    {"0x40", 0},
    {"1e3", 1},
    {"+-5", 0},
    {"- 5", 0},
    {"00000000000000000000091", 91},
    {"2147483647", INT_MAX},
    {"2147483648", INT_MAX},
    {"99999999999999999999999999999999", INT_MAX},
    {"-2147483648", INT_MIN},
    {"-2147483649", INT_MIN},
    {"-99999999999999999999999999999999", INT_MIN},
    {"\xff\xfe\xfd", 0},
    {"\xc3\x28", 0},
    {"7\xe2\x82", 7},
    {"\xd9\xa3\xd9\xa4", 0},  // digits of another script are not digits here
    {"%s%n%x", 0},
    {"\n\r\v\f8", 8},
};

// The scale the scene ends at for a notice that reads v: |trunc(v - 1)| / 100, computed in 64 bits.
float scaleFor(int v) { return std::fabs(std::trunc(static_cast<float>(static_cast<std::int64_t>(v) - 1))) / 100.0f; }

class BannerTextTest : public RobustTest, public ::testing::WithParamInterface<OddBanner> {};

TEST_P(BannerTextTest, IsReadLoggedAndLeavesTheGameWorking) {
  const OddBanner& c = GetParam();
  boot();
  go(&HelloWorld::scene);
  zumiko::bannerNotice(c.text);
  frames(40);  // the banner animation is half a second
  EXPECT_TRUE(logged(std::to_string(c.leading) + " View Scale"));
  const float scaleY = layer()->scaleY();
  EXPECT_TRUE(std::isfinite(scaleY));
  EXPECT_FLOAT_EQ(scaleY, scaleFor(c.leading));

  zumiko::bannerNotice("101");
  frames(40);
  EXPECT_FLOAT_EQ(layer()->scaleY(), 1.0f);
  tap(168, 194);  // play
  frames(2);
  EXPECT_EQ(scene(), "ChooseViewScreen");
}

INSTANTIATE_TEST_SUITE_P(Odd, BannerTextTest, ::testing::ValuesIn(kOddBanners),
                         [](const auto& row) { return "Text" + std::to_string(row.index); });

TEST_F(RobustTest, NullBannerTextCountsAsEmpty) {
  boot();
  go(&HelloWorld::scene);
  zumiko::bannerNotice(nullptr);
  frames(40);
  EXPECT_TRUE(logged("0 View Scale"));
  EXPECT_FLOAT_EQ(layer()->scaleY(), 0.01f);
}

}  // namespace
