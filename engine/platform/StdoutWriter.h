#pragma once
// Standard output written on a thread of its own, so a slow or stuck reader of the process's output
// never stalls a frame. The backlog is bounded: text handed in while it is full is dropped (and said
// so in the log) rather than held. At exit the backlog gets a short while to drain.
//
//   stage::StdoutWriter::shared().write("Http Test, dump data: " + body + "\n");
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>

namespace stage {

class StdoutWriter {
 public:
  static constexpr std::size_t kMaxBacklogBytes = 256 * 1024;

  static StdoutWriter& shared();

  // Queues bytes to be written whole, in order; false when they would overfill the backlog.
  bool write(std::string bytes);
  // Blocks until everything queued so far is written and flushed or the limit passes.
  bool waitIdle(std::chrono::milliseconds limit);

 private:
  StdoutWriter() = default;
  void run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> queue_;
  std::size_t queuedBytes_ = 0;
  bool writing_ = false;
  bool started_ = false;  // the writing thread, started at the first write
};

}  // namespace stage
