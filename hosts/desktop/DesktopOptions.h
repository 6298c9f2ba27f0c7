#pragma once
// The desktop host's command line: the options, their checks and the help text (options and controls).
//   DesktopOptions o;
//   std::string error;
//   if (!parseDesktopOptions(argc, argv, o, error)) ...  // error: one precise line; exit 2
//   if (o.help) std::fputs(desktopHelp(), stdout);        // exit 0
#include <string>

namespace zumiko {

struct DesktopOptions {
  static constexpr unsigned long kMaxFrames = 1000000000;  // over 190 days at 60 frames a second

  unsigned long frames = 0;  // 0: no limit (no --frames)
  std::string shot, demoDir, demoScript;
  bool help = false;
};

// False with the reason when an option is unknown, lacks its value or has a bad one.
bool parseDesktopOptions(int argc, const char* const* argv, DesktopOptions& out, std::string& error);
const char* desktopHelp();

}  // namespace zumiko
