#pragma once
// Runs a headless script against the engine booted through the native entry points. One command per
// line, design units with the origin bottom-left, '#' starts a comment:
//   tap X Y                 down, one frame, up, one frame (finger 0, no move)
//   down|move|up ID X Y     that event, then one frame
//   cancel ID               cancels finger ID where it is, then one frame
//   drag X1 Y1 X2 Y2 N      down, frame, N moves each with a frame, up, frame
//   stroke ID X1 Y1 X2 Y2 [X3 Y3 ...] N
//                           finger ID (already down) moves N times, evenly along the path through the
//                           points, the first move on the first point, the last on the last; a frame each
//   rub ID X1 Y1 X2 Y2 SWING PERIOD N
//                           finger ID moves N times from (X1,Y1) to (X2,Y2), swinging SWING to either
//                           side of the line (to the right of the way first), a to-and-fro every PERIOD moves
//   pinch X1 Y1 X2 Y2 X3 Y3 X4 Y4 N   fingers 0 and 1 from (X1,Y1),(X2,Y2) to (X3,Y3),(X4,Y4)
//   wait N                  N frames
//   back                    the back key, then one frame
//   pause | resume          the background / foreground handlers
//   banner TEXT             a banner notice, as the Java side sends it
//   reinit                  renderer re-initialisation (a new GL context)
//   shot FILE.png           the last frame as an RGB PNG (under the shot directory)
//   expect-scene NAME       the class name of the running scene's layer
//   expect-log TEXT         a line logged since the previous expect-log contains TEXT
//   include FILE            runs FILE's lines here (a relative name is found beside this file)
// A failed expectation ends the run with status 1, a malformed line with status 2; the message
// names the file and line (an included file's own, then where it was included from). An include
// that would run a file already running, or nest deeper than 16, is malformed.
#include <string>
#include <vector>

#include "ScriptPath.h"

namespace zumiko {

struct ScriptResult {
  int status = 0;  // 0 ok, 1 failed expectation, 2 malformed script or missing file
  std::string message;
};

class ScriptRunner {
 public:
  ScriptRunner(int surfaceWidth, int surfaceHeight, std::string shotDir);
  ScriptResult runFile(const std::string& path);
  ScriptResult runText(const std::string& text, const std::string& name);
  void frames(int n);

 private:
  ScriptResult runLine(const std::string& line, const std::string& file, const std::string& where);
  ScriptResult include(const std::string& target, const std::string& file, const std::string& where);
  void moveAlong(int id, const std::vector<PathPoint>& points);
  void queue(int phase, int id, float x, float y);
  std::vector<std::string> including_;  // the files running, outermost first
  float lastX_[16] = {};
  float lastY_[16] = {};
  int width_;
  int height_;
  std::string shotDir_;
  std::size_t logMark_ = 0;
};

}  // namespace zumiko
