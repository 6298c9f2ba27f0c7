/*
 * Callers append to a bounded queue, and one detached thread, started by the first accepted write,
 * takes strings off it and writes them with the mutex released. The string being written still
 * counts in queuedBytes_ until it is flushed.
 */
#include "stage/platform/StdoutWriter.h"

#include <cstdio>
#include <cstdlib>

#include "stage/base/Log.h"

namespace stage {

StdoutWriter& StdoutWriter::shared() {
  // Never destroyed: its thread may be stuck on a reader that never reads, which exit must not wait for.
  static StdoutWriter* writer = [] {
    auto* w = new StdoutWriter;
    std::atexit([] { shared().waitIdle(std::chrono::milliseconds(500)); });
    return w;
  }();
  return *writer;
}

bool StdoutWriter::write(std::string bytes) {
  const std::size_t size = bytes.size();
  bool queued = false;
  {
    std::lock_guard lock(mutex_);
    // An exact fit passes: with 262100 bytes queued, 44 more are accepted and 45 are dropped.
    if (queuedBytes_ + size <= kMaxBacklogBytes) {
      queuedBytes_ += size;
      queue_.push_back(std::move(bytes));
      queued = true;
      if (!started_) {
        std::thread([this] { run(); }).detach();
        started_ = true;
      }
    }
  }
  if (!queued) {
    log("standard output is not keeping up: %zu bytes dropped", size);
    return false;
  }
  // waitIdle callers wait on the same condition, so waking just one thread could miss the writer.
  changed_.notify_all();
  return true;
}

bool StdoutWriter::waitIdle(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [this] { return queue_.empty() && !writing_; });
}

void StdoutWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !queue_.empty(); });
    std::string bytes = std::move(queue_.front());
    queue_.pop_front();
    // The queue can be empty while this string is still being written; the flag keeps waitIdle
    // waiting.
    writing_ = true;
    lock.unlock();
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
    lock.lock();
    queuedBytes_ -= bytes.size();
    writing_ = false;
    changed_.notify_all();
  }
}

}  // namespace stage
