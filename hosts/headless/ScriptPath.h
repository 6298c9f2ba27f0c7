#pragma once
// Where the headless script's gestures put a finger, one point per move. Design units; no engine state,
// so the runner and its tests share the same geometry.
//   strokePoints({{40, 600}, {480, 600}, {480, 560}}, 13)  // every 40 units along the path
//   rubPoints({400, 300}, {400, 600}, 100, 12, 120)         // up the line, swinging 100 to each side
#include <cmath>
#include <cstddef>
#include <vector>

namespace zumiko {

struct PathPoint {
  float x = 0;
  float y = 0;
};

// `moves` points evenly spaced by length along the polyline through `path`, the first on its first
// point and the last on its last (moves >= 2). A path of no length gives its point every time.
inline std::vector<PathPoint> strokePoints(const std::vector<PathPoint>& path, int moves) {
  std::vector<PathPoint> out;
  if (path.empty() || moves < 1) return out;
  std::vector<double> at(path.size(), 0.0);  // length from the start to each point
  for (std::size_t i = 1; i < path.size(); ++i)
    at[i] =
        at[i - 1] + std::hypot(double(path[i].x) - double(path[i - 1].x), double(path[i].y) - double(path[i - 1].y));
  const double total = at.back();
  std::size_t segment = 1;
  for (int k = 0; k < moves; ++k) {
    if (total <= 0 || moves == 1) {
      out.push_back(path.front());
      continue;
    }
    // The last point is the path's end exactly, whatever the rounding on the way.
    if (k == moves - 1) {
      out.push_back(path.back());
      break;
    }
    const double d = total * k / (moves - 1);
    while (segment + 1 < path.size() && at[segment] < d) ++segment;
    const double ax = path[segment - 1].x, ay = path[segment - 1].y, bx = path[segment].x, by = path[segment].y;
    const double length = at[segment] - at[segment - 1];
    const double t = length > 0 ? (d - at[segment - 1]) / length : 0.0;
    out.push_back({static_cast<float>(ax + (bx - ax) * t), static_cast<float>(ay + (by - ay) * t)});
  }
  return out;
}

// `moves` points from `from` to `to` (the first on `from`, the last level with `to`), swinging `swing`
// to either side of the line, one to-and-fro every `period` moves: soap or a towel rubbed over a body.
// Sideways is to the right of the direction of travel (x grows on a line going up); a line of no
// length swings along x.
inline std::vector<PathPoint> rubPoints(PathPoint from, PathPoint to, float swing, float period, int moves) {
  constexpr double kTwoPi = 6.283185307179586;
  std::vector<PathPoint> out;
  const double fromX = from.x, fromY = from.y;
  const double dx = double(to.x) - fromX, dy = double(to.y) - fromY;
  const double length = std::hypot(dx, dy);
  const double sideX = length > 0 ? dy / length : 1.0, sideY = length > 0 ? -dx / length : 0.0;
  for (int k = 0; k < moves; ++k) {
    const double t = moves > 1 ? double(k) / (moves - 1) : 0.0;
    const double off = double(swing) * std::sin(kTwoPi * k / double(period));
    out.push_back({static_cast<float>(fromX + dx * t + sideX * off), static_cast<float>(fromY + dy * t + sideY * off)});
  }
  return out;
}

}  // namespace zumiko
