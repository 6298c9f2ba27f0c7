/*
 * Checks the random facade with its three kinds of source: seeded, where the same seed repeats the
 * same numbers; replaced, where the test's own functions answer; and the system's. The choice is
 * shared by the whole process, so the fixture returns to the system after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "stage/platform/Random.h"

namespace {

namespace rnd = stage::random;

class RandomFacade : public ::testing::Test {
 protected:
  void TearDown() override { rnd::useSystem(); }
  static std::vector<long> draw(int n) {
    std::vector<long> out;
    // Each number mixes both generators, so one comparison covers the two.
    for (int i = 0; i < n; ++i) out.push_back(static_cast<long>(rnd::arc4random()) ^ (rnd::lrand48() << 1));
    return out;
  }
};

TEST_F(RandomFacade, SameSeedSameNumbersOtherSeedOtherNumbers) {
  rnd::seed(42);
  const auto a = draw(20);
  rnd::seed(42);
  EXPECT_EQ(draw(20), a);
  rnd::seed(43);
  EXPECT_NE(draw(20), a);
}

TEST_F(RandomFacade, Lrand48StaysInItsRange) {
  rnd::seed(1);
  for (int i = 0; i < 1000; ++i) {
    const long v = rnd::lrand48();
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 1L << 31);
  }
}

TEST_F(RandomFacade, ReplacedSourcesAreUsedUntilTheSystemIsBack) {
  rnd::replace([] { return 3u; }, [] { return 5L; });
  EXPECT_EQ(rnd::arc4random(), 3u);
  EXPECT_EQ(rnd::lrand48(), 5L);
  // Null leaves that source as it was, so arc4random still gives 3.
  rnd::replace(nullptr, [] { return 6L; });  // one source at a time
  EXPECT_EQ(rnd::arc4random(), 3u);
  EXPECT_EQ(rnd::lrand48(), 6L);
  rnd::useSystem();
  // The system's arc4random is not 3 forty times in a row.
  int threes = 0;
  for (int i = 0; i < 40; ++i) threes += rnd::arc4random() == 3u;
  EXPECT_LT(threes, 40);
}

}  // namespace
