/*
 * Each script line goes to the replay file, the tail and the counters before the host runs it, so
 * the record also holds a line that fails or crashes. The counts come from the line's text, not
 * from the host.
 */
#include "RecordedRunner.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "ScriptRunner.h"

namespace {

constexpr std::size_t kTailLines = 40;

// (input events, frames) a line costs, as the host's runner executes it.
std::pair<long, long> costOf(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  for (std::string s; in >> s;) w.push_back(s);
  if (w.empty() || w[0][0] == '#') return {0, 0};
  const std::string& verb = w[0];
  auto last = [&] { return std::atol(w.back().c_str()); };
  if (verb == "tap") return {2, 2};
  // The last word is the number of moves; the press and the lift add two, so a drag ending in 30
  // costs 32 events and 32 frames.
  if (verb == "drag" || verb == "pinch") return {last() + 2, last() + 2};
  if (verb == "wait") return {0, last()};
  if (verb == "down" || verb == "move" || verb == "up" || verb == "cancel" || verb == "back") return {1, 1};
  if (verb == "expect-scene" || verb == "expect-log" || verb == "shot") return {0, 0};
  return {1, 0};  // banner, pause, resume, reinit
}

}  // namespace

RecordedRunner::RecordedRunner(zumiko::ScriptRunner& runner, const std::string& path)
    : runner_(runner), path_(path), file_(path, std::ios::trunc) {}

bool RecordedRunner::run(const std::string& line) {
  file_ << line << '\n';
  file_.flush();  // a crash leaves every line that led to it on disk
  tail_.push_back(line);
  if (tail_.size() > kTailLines) tail_.pop_front();
  const auto [events, frames] = costOf(line);
  events_ += events;
  frames_ += frames;
  ++lineNumber_;
  const zumiko::ScriptResult r = runner_.runText(line, path_);
  // A later success does not clear the error, so read it right after a false.
  if (r.status != 0) error_ = "line " + std::to_string(lineNumber_) + " of the replay: " + r.message;
  return r.status == 0;
}

void RecordedRunner::note(const std::string& comment) {
  // Notes take a line in the file too, so they must be counted for error messages to name the
  // right line.
  ++lineNumber_;
  file_ << "# " << comment << '\n';
  file_.flush();
}
