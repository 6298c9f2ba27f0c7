#pragma once
// The monkey's hands: every action is a line of the headless host's script language, run at once
// through the host's own script runner (and so through the native entry points), and written to a
// script file as it goes. Replaying that file in zumiko-headless repeats the run event for event.
//
//   RecordedRunner out(runner, "monkey-7.zs");
//   out.run("tap 384 475");          // 2 input events
//   out.note("video-ad notice");     // a comment line in the replay
#include <deque>
#include <fstream>
#include <string>

namespace zumiko {
class ScriptRunner;
}

class RecordedRunner {
 public:
  RecordedRunner(zumiko::ScriptRunner& runner, const std::string& path);

  // Runs one script line; false when the host rejects it or an expectation fails (see error()).
  bool run(const std::string& line);
  void note(const std::string& comment);
  // Input events sent so far: each touch phase, key, notice, pause, resume and re-initialisation.
  long events() const { return events_; }
  long frames() const { return frames_; }
  const std::string& error() const { return error_; }
  const std::string& path() const { return path_; }
  // The last lines run, oldest first.
  const std::deque<std::string>& tail() const { return tail_; }

 private:
  zumiko::ScriptRunner& runner_;
  std::string path_;
  std::ofstream file_;
  std::deque<std::string> tail_;
  std::string error_;
  long events_ = 0;
  long frames_ = 0;
  int lineNumber_ = 0;
};
