#pragma once
// Logging with printf formats, from any thread. Every line goes to stderr and to the capturable sink
// (tests read it), which keeps only the most recent lines so a long session does not grow. The assertion log writes the
// message with its source file, function and line and carries on: widgets report broken inputs that way instead of
// crashing.
//
//   stage::log("on : %d", check);
//   STAGE_ASSERT(touch != nullptr, "no touch to track");
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace stage {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(const std::string& line);  // one line, already formatted

// The sink keeps at most this many recent lines, and at most this much text.
inline constexpr std::size_t kKeptLogLines = 10000;
inline constexpr std::size_t kKeptLogBytes = 1024 * 1024;

// The kept lines logged since the last clear, oldest first (thread-safe copy).
std::vector<std::string> loggedLines();
// How many lines were ever logged (kept or not): a mark for loggedLinesSince.
std::size_t loggedLineCount();
// The kept lines logged after the mark was taken, oldest first.
std::vector<std::string> loggedLinesSince(std::size_t mark);
void clearLoggedLines();
// An extra observer of every line; empty function removes it. It runs on the thread that logged, so
// it must be safe to call from several threads at once.
void setLogObserver(std::function<void(const std::string&)> observer);
// Stderr echo on or off (tests keep it on; benchmarks may turn it off).
void setLogToStderr(bool on);

void assertionFailed(const char* file, const char* function, int line, const char* condition, const char* message);

}  // namespace stage

#define STAGE_ASSERT(cond, msg)                                                      \
  do {                                                                               \
    if (!(cond)) ::stage::assertionFailed(__FILE__, __func__, __LINE__, #cond, msg); \
  } while (0)
