/*
 * Runs script text line by line, turning commands into native entry calls and drawn frames.
 * runFile() and include() read a file and hand it to runText(), which passes each line to
 * runLine(); an include line leads back into include(). The first non-zero result stops the run
 * and travels up through every level. Between lines the runner keeps the chain of open files, the
 * last position of each finger and the log position where the next expect-log starts.
 */
#include "ScriptRunner.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "NativeEntry.h"
#include "ScriptPath.h"
#include "stage/Stage.h"

namespace zumiko {
namespace {

// Splits at white space, which also drops a trailing carriage return. A word starting with '#'
// ends the line, but a '#' inside a word stays: "shot a#1.png # end" gives "shot" and "a#1.png".
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string w;
  while (in >> w) {
    if (w[0] == '#') break;
    out.push_back(w);
  }
  return out;
}

// Accepts a word only if all of it is one finite number, so "12px", "nan" and "inf" fail. errno is
// cleared first because strtof sets it on a range error but does not reset it on success. On
// failure `out` is untouched.
bool number(const std::string& s, float& out) {
  errno = 0;
  char* end = nullptr;
  const float v = std::strtof(s.c_str(), &end);
  if (end == s.c_str() || *end != '\0' || errno != 0 || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// The range is checked on the long, before narrowing to int. A number too big for long comes back
// as the type's limit, which lies outside the ranges used here, so errno needs no check.
bool integer(const std::string& s, int& out, int lo, int hi) {
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (end == s.c_str() || *end != '\0' || v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

// The text after the verb, as written (banner and expect-log keep their spaces).
std::string rest(const std::string& line, const std::string& verb) {
  // The verb is the line's first word, so the first match is the verb itself even if the text
  // repeats it. A '#' further on is kept as text, unlike in words().
  std::size_t at = line.find(verb);
  at = line.find_first_not_of(" \t", at + verb.size());
  if (at == std::string::npos) return {};
  std::string r = line.substr(at);
  while (!r.empty() && (r.back() == ' ' || r.back() == '\t' || r.back() == '\r')) r.pop_back();
  return r;
}

// Words [from, to) of the line as numbers.
bool numbersIn(const std::vector<std::string>& w, std::size_t from, std::size_t to, std::vector<float>& out) {
  out.clear();
  for (std::size_t i = from; i < to; ++i) {
    float v;
    if (!number(w[i], v)) return false;
    out.push_back(v);
  }
  return true;
}

ScriptResult malformed(const std::string& where, const std::string& why) { return {2, where + ": " + why}; }

// Deep enough for preludes that include preludes; a runaway chain stops here with a message.
constexpr std::size_t kMaxIncludeDepth = 16;

std::string readAll(std::ifstream& in) {
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The name a file is known by in the include chain: the same file reached by two spellings is one.
std::string identity(const std::filesystem::path& file) {
  std::error_code ec;
  // Resolves symbolic links and dot parts so that spellings compare equal. If that fails, the path
  // is only tidied as text.
  const std::filesystem::path p = std::filesystem::weakly_canonical(file, ec);
  return ec ? file.lexically_normal().string() : p.string();
}

}  // namespace

ScriptRunner::ScriptRunner(int w, int h, std::string shotDir) : width_(w), height_(h), shotDir_(std::move(shotDir)) {
  // Lines logged before the runner existed do not count for the first expect-log.
  logMark_ = stage::loggedLineCount();
}

void ScriptRunner::frames(int n) {
  for (int i = 0; i < n; ++i) drawFrame();
}

// Sends one touch given in design units, converted to the surface pixels the entry points take. It
// draws nothing: callers follow it with frames(), and can queue several touches for the same
// frame.
void ScriptRunner::queue(int phase, int id, float x, float y) {
  const stage::Vec2 px = stage::Director::instance().view().designToSurface({x, y});
  // Stored in design units, before conversion, because cancel passes these values back through
  // here. The bounds match the 16 slots of the arrays.
  if (id >= 0 && id < 16) lastX_[id] = x, lastY_[id] = y;
  switch (static_cast<stage::TouchPhase>(phase)) {
    case stage::TouchPhase::Began:
      touchBegan(id, px.x, px.y);
      break;
    case stage::TouchPhase::Moved:
      touchMoved(id, px.x, px.y);
      break;
    case stage::TouchPhase::Ended:
      touchEnded(id, px.x, px.y);
      break;
    case stage::TouchPhase::Cancelled:
      touchCancelled(id, px.x, px.y);
      break;
  }
}

ScriptResult ScriptRunner::runFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) return {2, path + ":0: cannot open the script"};
  // The outermost file joins the chain too, so an include that leads back to it is caught. Text
  // given directly to runText() adds no entry.
  including_.push_back(identity(path));
  ScriptResult r = runText(readAll(in), path);
  including_.pop_back();
  return r;
}

ScriptResult ScriptRunner::runText(const std::string& text, const std::string& name) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // The name and line number form the prefix of error messages, while the bare name lets
    // include() find the directory for relative targets.
    ScriptResult r = runLine(line, name, name + ":" + std::to_string(number));
    if (r.status != 0) return r;
  }
  return {};
}

// A relative name is found beside the file that includes it, wherever the host was started.
ScriptResult ScriptRunner::include(const std::string& target, const std::string& file, const std::string& where) {
  std::filesystem::path path(target);
  if (path.is_relative()) path = std::filesystem::path(file).parent_path() / path;
  const std::string shown = path.lexically_normal().string();
  std::ifstream in(path);
  if (!in) return malformed(where, "cannot open the included script " + shown);
  const std::string id = identity(path);
  // Only files still running are compared, so a script may include the same prelude twice in a
  // row.
  for (const std::string& open : including_)
    if (open == id) return malformed(where, "include cycle: " + shown + " is already running");
  // The chain includes the file started by runFile(), so 16 files may be open at once and the next
  // one is refused.
  if (including_.size() >= kMaxIncludeDepth)
    return malformed(where, "includes nested deeper than " + std::to_string(kMaxIncludeDepth));
  including_.push_back(id);
  // The resolved path becomes the name of the included text, so its own relative includes start
  // from its directory.
  ScriptResult r = runText(readAll(in), shown);
  including_.pop_back();
  // Each level adds its own place, so the message reads from the failing line outwards.
  if (r.status != 0) r.message += " (included from " + where + ")";
  return r;
}

// Sends moves only. The finger has to be put down and lifted by other lines of the script.
void ScriptRunner::moveAlong(int id, const std::vector<PathPoint>& points) {
  for (const PathPoint& p : points) {
    queue(static_cast<int>(stage::TouchPhase::Moved), id, p.x, p.y);
    frames(1);
  }
}

ScriptResult ScriptRunner::runLine(const std::string& line, const std::string& file, const std::string& where) {
  using stage::TouchPhase;
  const std::vector<std::string> w = words(line);
  if (w.empty()) return {};
  const std::string& verb = w[0];
  std::vector<float> f;
  // Fills f with exactly `count` numbers starting at word `from`. A missing or extra word fails,
  // so callers can index f without further checks.
  auto numbers = [&](std::size_t count, std::size_t from) -> bool {
    if (w.size() != from + count) return false;
    f.clear();
    for (std::size_t i = from; i < w.size(); ++i) {
      float v;
      if (!number(w[i], v)) return false;
      f.push_back(v);
    }
    return true;
  };
  constexpr int kMaxFrames = 1000000;
  int id = 0, n = 0;

  if (verb == "tap") {
    if (!numbers(2, 1)) return malformed(where, "usage: tap X Y");
    queue(static_cast<int>(TouchPhase::Began), 0, f[0], f[1]);
    // The frame between the two events keeps the press and the lift from arriving in the same
    // frame.
    frames(1);
    queue(static_cast<int>(TouchPhase::Ended), 0, f[0], f[1]);
    frames(1);
  } else if (verb == "down" || verb == "move" || verb == "up") {
    // The word count is tested first, since w[1] may not exist. The ID range 0 to 15 fits lastX_
    // and lastY_.
    if (w.size() != 4 || !integer(w[1], id, 0, 15) || !numbers(2, 2))
      return malformed(where, "usage: " + verb + " ID X Y");
    const TouchPhase phase = verb == "down"   ? TouchPhase::Began
                             : verb == "move" ? TouchPhase::Moved
                                              : TouchPhase::Ended;
    queue(static_cast<int>(phase), id, f[0], f[1]);
    frames(1);
  } else if (verb == "cancel") {
    if (w.size() != 2 || !integer(w[1], id, 0, 15)) return malformed(where, "usage: cancel ID");
    // A finger that was never placed has the position (0, 0).
    queue(static_cast<int>(TouchPhase::Cancelled), id, lastX_[id], lastY_[id]);
    frames(1);
  } else if (verb == "drag") {
    if (w.size() != 6 || !integer(w[5], n, 1, kMaxFrames)) return malformed(where, "usage: drag X1 Y1 X2 Y2 FRAMES");
    f.clear();
    for (std::size_t i = 1; i < 5; ++i) {
      float v;
      if (!number(w[i], v)) return malformed(where, "usage: drag X1 Y1 X2 Y2 FRAMES");
      f.push_back(v);
    }
    queue(static_cast<int>(TouchPhase::Began), 0, f[0], f[1]);
    frames(1);
    // Starts at 1 because the press already covered the first point, and ends at t = 1. From x 0
    // to 100 in 4 moves gives 25, 50, 75 and 100, with n + 2 frames drawn in all.
    for (int i = 1; i <= n; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(n);
      queue(static_cast<int>(TouchPhase::Moved), 0, f[0] + (f[2] - f[0]) * t, f[1] + (f[3] - f[1]) * t);
      frames(1);
    }
    queue(static_cast<int>(TouchPhase::Ended), 0, f[2], f[3]);
    frames(1);
  } else if (verb == "pinch") {
    if (w.size() != 10 || !integer(w[9], n, 1, kMaxFrames))
      return malformed(where, "usage: pinch X1 Y1 X2 Y2 X3 Y3 X4 Y4 FRAMES");
    f.clear();
    for (std::size_t i = 1; i < 9; ++i) {
      float v;
      if (!number(w[i], v)) return malformed(where, "usage: pinch X1 Y1 X2 Y2 X3 Y3 X4 Y4 FRAMES");
      f.push_back(v);
    }
    // The moves and the lift bypass queue() so that both fingers travel in one call, as a real
    // two-finger touch does. The stored last positions therefore stay at the starting points.
    auto& view = stage::Director::instance().view();
    queue(static_cast<int>(TouchPhase::Began), 0, f[0], f[1]);
    queue(static_cast<int>(TouchPhase::Began), 1, f[2], f[3]);
    frames(1);
    for (int i = 1; i <= n; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(n);
      const stage::Vec2 a = view.designToSurface({f[0] + (f[4] - f[0]) * t, f[1] + (f[5] - f[1]) * t});
      const stage::Vec2 b = view.designToSurface({f[2] + (f[6] - f[2]) * t, f[3] + (f[7] - f[3]) * t});
      const int ids[2] = {0, 1};
      const float xs[2] = {a.x, b.x}, ys[2] = {a.y, b.y};
      touchesMoved(ids, xs, ys, 2);
      frames(1);
    }
    const stage::Vec2 a = view.designToSurface({f[4], f[5]}), b = view.designToSurface({f[6], f[7]});
    const int ids[2] = {0, 1};
    const float xs[2] = {a.x, b.x}, ys[2] = {a.y, b.y};
    touchesEnded(ids, xs, ys, 2);
    frames(1);
  } else if (verb == "stroke") {
    const char* usage = "usage: stroke ID X1 Y1 X2 Y2 [X3 Y3 ...] MOVES";
    // Verb, ID, two points and MOVES make 7 words, and each further point adds two, so an even
    // count means half a point. The last word is left out of the coordinates.
    if (w.size() < 7 || w.size() % 2 == 0 || !integer(w[1], id, 0, 15) || !integer(w.back(), n, 2, kMaxFrames) ||
        !numbersIn(w, 2, w.size() - 1, f))
      return malformed(where, usage);
    std::vector<PathPoint> path;
    for (std::size_t i = 0; i + 1 < f.size(); i += 2) path.push_back({f[i], f[i + 1]});
    moveAlong(id, strokePoints(path, n));
  } else if (verb == "rub") {
    const char* usage = "usage: rub ID X1 Y1 X2 Y2 SWING PERIOD MOVES";
    // f holds the line in 0 to 3, the swing in 4 and the period in 5. The period must be above
    // zero because rubPoints() divides by it.
    if (w.size() != 9 || !integer(w[1], id, 0, 15) || !integer(w[8], n, 2, kMaxFrames) || !numbersIn(w, 2, 8, f) ||
        f[5] <= 0)
      return malformed(where, usage);
    moveAlong(id, rubPoints({f[0], f[1]}, {f[2], f[3]}, f[4], f[5], n));
  } else if (verb == "include") {
    if (w.size() != 2) return malformed(where, "usage: include FILE");
    // The included script's result is returned as it is, so a failure in there ends this script as
    // well.
    return include(w[1], file, where);
  } else if (verb == "wait") {
    if (w.size() != 2 || !integer(w[1], n, 0, kMaxFrames)) return malformed(where, "usage: wait FRAMES");
    frames(n);
  } else if (verb == "back") {
    if (w.size() != 1) return malformed(where, "usage: back");
    keyBack();
    frames(1);
  } else if (verb == "pause" || verb == "resume") {
    if (w.size() != 1) return malformed(where, "usage: " + verb);
    // No frame is drawn here; a script that wants one adds a wait.
    verb == "pause" ? pause() : resume();
  } else if (verb == "banner") {
    bannerNotice(rest(line, "banner").c_str());
  } else if (verb == "reinit") {
    if (w.size() != 1) return malformed(where, "usage: reinit");
    initRenderer(width_, height_);
  } else if (verb == "shot") {
    if (w.size() != 2) return malformed(where, "usage: shot FILE.png");
    std::filesystem::path shot(w[1]);
    // An absolute name, or an empty shot directory, leaves the path as written.
    if (shot.is_relative() && !shotDir_.empty()) shot = std::filesystem::path(shotDir_) / shot;
    int fw = 0, fh = 0;
    const auto pixels = stage::Director::instance().renderer().readFrame(fw, fh);
    // A renderer that returns no pixels makes the shot a logged no-op instead of a failure, so the
    // same script can run with or without GL.
    if (pixels.empty()) {
      stage::log("shot %s: no renderer is present, nothing written", shot.string().c_str());
    } else {
      std::error_code ec;
      // An error here is not reported by itself; a directory that is still absent makes the save
      // below fail with a message.
      if (shot.has_parent_path()) std::filesystem::create_directories(shot.parent_path(), ec);
      std::string error;
      if (!stage::Image::savePngRgb(shot.string(), fw, fh, pixels, &error))
        return {2, where + ": cannot write " + shot.string() + ": " + error};
    }
  } else if (verb == "expect-scene") {
    if (w.size() != 2) return malformed(where, "usage: expect-scene NAME");
    stage::Scene* scene = stage::Director::instance().runningScene();
    stage::Layer* layer = scene ? scene->mainLayer() : nullptr;
    // Both placeholders contain spaces and NAME is a single word, so a missing scene or layer
    // cannot match by accident.
    const std::string actual = layer ? layer->className() : scene ? "(a scene with no layer)" : "(no scene)";
    if (actual != w[1]) return {1, where + ": expected scene " + w[1] + ", running " + actual};
  } else if (verb == "expect-log") {
    const std::string text = rest(line, "expect-log");
    if (text.empty()) return malformed(where, "usage: expect-log TEXT");
    // The end mark is taken before the search and becomes the next start, found or not. With the
    // old mark at 10 and 14 lines logged, this check covers the last 4 and the next starts after
    // them. Two texts from one logged line therefore cannot be checked by two expect-log lines in
    // a row.
    const std::size_t mark = stage::loggedLineCount();
    bool found = false;
    for (const auto& logged : stage::loggedLinesSince(logMark_))
      if (logged.find(text) != std::string::npos) found = true;
    logMark_ = mark;
    if (!found) return {1, where + ": no line logged since the previous expect-log contains \"" + text + "\""};
  } else {
    return malformed(where, "unknown command \"" + verb + "\"");
  }
  return {};
}

}  // namespace zumiko
