// The dress-up tail is a sprite of its own behind the body: its root must lie on the body picture as the
// scene places it, or the tail floats beside the animal.
#include <gtest/gtest.h>

#include "AssetFixture.h"

using namespace assettest;

TEST(DressupTail, EveryTailRootLiesOnItsBodyPicture) {
  // body frames are centred on their point; the tail picture's base sits 10 pixels inside its anchor corner
  struct Case {
    const char* body;
    double bodyX, bodyY;
    const char* tail;
    double tailX, tailY, anchorX, anchorY;
  };
  const Case cases[] = {
      {"tiger_normal_%d.png", 375, 385, "tiger_tail.png", 318, 217, 1, 0},
      {"elephant_normal_%d.png", 386, 374, "elephant_tail.png", 305, 270, 1, 0},
      {"giraffe_normal_%d.png", 389, 465, "giraffe_tail.png", 524, 331, 0, 0},
      {"hippo_normal_%d.png", 354, 446, "hippo_tail.png", 242, 306, 1, 1},
      {"rhino_normal_%d.png", 387, 423, "rhino_tail.png", 201, 395, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    const double rootX = c.tailX + (c.anchorX == 1 ? -10 : 10), rootY = c.tailY + (c.anchorY == 1 ? -10 : 10);
    int frames = 0;
    for (const auto& a : manifest()) {
      if (a.family != c.body) continue;
      ++frames;
      Picture p = readPicture(builtPath(a.name));
      ASSERT_TRUE(p.ok) << a.name << ": " << p.error;
      // design space has y up, pictures y down
      const int x = static_cast<int>(rootX - c.bodyX + p.width / 2.0);
      const int y = static_cast<int>(p.height / 2.0 - (rootY - c.bodyY));
      ASSERT_TRUE(x >= 0 && x < p.width && y >= 0 && y < p.height) << a.name;
      EXPECT_EQ(p.alphaAt(x, y), 255) << a.name << " at " << x << "," << y;
    }
    EXPECT_GE(frames, 5);
  }
}
