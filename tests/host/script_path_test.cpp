// The script's gestures: where stroke and rub put the finger, move by move.
#include <gtest/gtest.h>

#include <cmath>

#include "ScriptPath.h"

namespace {

using zumiko::PathPoint;

TEST(StrokePoints, EvenlySpacedAlongThePathFromEndToEnd) {
  struct Case {
    const char* what;
    std::vector<PathPoint> path;
    int moves;
    std::vector<PathPoint> expected;
  } cases[] = {
      {"a line", {{0, 0}, {30, 0}}, 4, {{0, 0}, {10, 0}, {20, 0}, {30, 0}}},
      {"round a corner", {{0, 0}, {20, 0}, {20, 20}}, 5, {{0, 0}, {10, 0}, {20, 0}, {20, 10}, {20, 20}}},
      {"a corner between two moves", {{0, 0}, {15, 0}, {15, 15}}, 3, {{0, 0}, {15, 0}, {15, 15}}},
      {"a short leg and a long one", {{0, 0}, {0, 10}, {30, 10}}, 5, {{0, 0}, {0, 10}, {10, 10}, {20, 10}, {30, 10}}},
      {"a point repeated", {{0, 0}, {0, 0}, {10, 0}}, 3, {{0, 0}, {5, 0}, {10, 0}}},
      {"no length", {{7, 9}, {7, 9}}, 3, {{7, 9}, {7, 9}, {7, 9}}},
  };
  for (const Case& c : cases) {
    const std::vector<PathPoint> got = zumiko::strokePoints(c.path, c.moves);
    ASSERT_EQ(got.size(), c.expected.size()) << c.what;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].x, c.expected[i].x, 1e-4) << c.what << ", move " << i;
      EXPECT_NEAR(got[i].y, c.expected[i].y, 1e-4) << c.what << ", move " << i;
    }
  }
}

// The salon's scissors sweep a serpentine on a 40-unit grid: every move must land on the grid exactly,
// as the hand-written moves did, or the frames drift from what the scripts were made against.
TEST(StrokePoints, ASerpentineLandsOnItsGridExactly) {
  std::vector<PathPoint> path;
  for (int row = 0; row < 16; ++row) {
    const float y = 600.0f - 40.0f * static_cast<float>(row);
    path.push_back({row % 2 ? 480.0f : 40.0f, y});
    path.push_back({row % 2 ? 40.0f : 480.0f, y});
  }
  const std::vector<PathPoint> got = zumiko::strokePoints(path, 192);
  ASSERT_EQ(got.size(), 192u);
  for (std::size_t i = 0; i < got.size(); ++i) {
    const int row = static_cast<int>(i / 12), column = static_cast<int>(i % 12);
    EXPECT_EQ(got[i].x, 40.0f + 40.0f * static_cast<float>(row % 2 ? 11 - column : column)) << "move " << i;
    EXPECT_EQ(got[i].y, 600.0f - 40.0f * static_cast<float>(row)) << "move " << i;
  }
}

TEST(RubPoints, SwingsAcrossTheLineWhileTravellingAlongIt) {
  // Up a vertical line: sideways is x, to the right first; a quarter period is the widest swing.
  const std::vector<PathPoint> up = zumiko::rubPoints({400, 300}, {400, 600}, 100, 12, 13);
  ASSERT_EQ(up.size(), 13u);
  const float xs[] = {400, 450, 486.6f, 500, 486.6f, 450, 400, 350, 313.4f, 300, 313.4f, 350, 400};
  for (std::size_t k = 0; k < up.size(); ++k) {
    EXPECT_NEAR(up[k].x, xs[k], 0.05) << "move " << k;
    EXPECT_NEAR(up[k].y, 300 + 25.0 * static_cast<double>(k), 1e-3) << "move " << k;
  }
  // Going right, the right-hand side is down.
  const std::vector<PathPoint> right = zumiko::rubPoints({0, 0}, {120, 0}, 10, 4, 3);
  EXPECT_NEAR(right[1].x, 60, 1e-3);
  EXPECT_NEAR(right[1].y, -10, 1e-3);
  // In place, it swings along x.
  const std::vector<PathPoint> still = zumiko::rubPoints({5, 5}, {5, 5}, 10, 4, 2);
  EXPECT_NEAR(still[1].x, 15, 1e-3);
  EXPECT_NEAR(still[1].y, 5, 1e-3);
}

}  // namespace
