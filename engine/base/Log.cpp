/*
 * Formats messages and keeps a bounded history of them behind one mutex. log() and
 * assertionFailed() end in logLine(), which appends, trims, echoes to stderr and then calls the
 * observer. Readers get copies made under the same mutex. Lines are numbered from the start of the
 * process, so a mark keeps its meaning after older lines are dropped or cleared.
 */
#include "stage/base/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <deque>
#include <mutex>

namespace stage {
namespace {

struct LogState {
  std::mutex mutex;
  std::deque<std::string> lines;  // the most recent, within kKeptLogLines and kKeptLogBytes
  std::size_t bytes = 0;          // text in lines
  std::size_t count = 0;          // lines ever logged; lines.back() is number count - 1
  std::function<void(const std::string&)> observer;
  bool toStderr = true;
};

LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

void logLine(const std::string& line) {
  auto& s = state();
  std::function<void(const std::string&)> observer;
  {
    std::lock_guard lock(s.mutex);
    s.lines.push_back(line);
    s.bytes += line.size();
    ++s.count;
    // The newest line stays even if it alone exceeds kKeptLogBytes: a 2 MiB line pushes out
    // everything before it and is kept by itself.
    while (s.lines.size() > kKeptLogLines || (s.bytes > kKeptLogBytes && s.lines.size() > 1)) {
      s.bytes -= s.lines.front().size();
      s.lines.pop_front();
    }
    if (s.toStderr) std::fprintf(stderr, "%s\n", line.c_str());
    observer = s.observer;
  }
  // Called on a copy with the mutex released, so the observer may itself call loggedLines() or
  // setLogObserver() without deadlocking.
  if (observer) observer(line);
}

void log(const char* format, ...) {
  char small[512];
  va_list args;
  va_start(args, format);
  va_list copy;
  // The first vsnprintf uses up args, so the second pass for long text needs its own copy.
  va_copy(copy, args);
  int n = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  std::string line;
  if (n < 0) {
    line = format;
  } else if (static_cast<size_t>(n) < sizeof small) {
    line.assign(small, static_cast<size_t>(n));
  } else {
    // n leaves out the terminator: 600 characters need 601 bytes, and the second resize drops the
    // null again.
    line.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(line.data(), line.size(), format, copy);
    line.resize(static_cast<size_t>(n));
  }
  va_end(copy);
  logLine(line);
}

std::vector<std::string> loggedLines() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  return {s.lines.begin(), s.lines.end()};
}

std::size_t loggedLineCount() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  return s.count;
}

std::vector<std::string> loggedLinesSince(std::size_t mark) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  const std::size_t first = s.count - s.lines.size();  // the number of the oldest kept line
  // With count 12 and 10 lines kept, first is 2: mark 5 skips 3, mark 0 skips none, and 12 or more
  // skips all 10.
  const std::size_t skip = mark > first ? std::min(mark - first, s.lines.size()) : 0;
  return {s.lines.begin() + static_cast<std::ptrdiff_t>(skip), s.lines.end()};
}

void clearLoggedLines() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  // count is left alone, so marks taken before a clear still work.
  s.lines.clear();
  s.bytes = 0;
}

void setLogObserver(std::function<void(const std::string&)> observer) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.observer = std::move(observer);
}

void setLogToStderr(bool on) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.toStderr = on;
}

void assertionFailed(const char* file, const char* function, int line, const char* condition, const char* message) {
  log("Assert failed: %s (%s) in %s, %s:%d", message ? message : "", condition, function, file, line);
}

}  // namespace stage
