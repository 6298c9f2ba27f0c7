/*
 * Turns the command line into a DesktopOptions and holds the help text. A table pairs each option
 * that takes a value with the string that receives it, so one loop serves them all; only --frames
 * gets a further check, in parseCount. Parsing stops at the first error, and what was read before
 * it stays in out, so out is meaningful only after a true result.
 */
#include "DesktopOptions.h"

#include <cerrno>
#include <cstdlib>

namespace zumiko {
namespace {

// Digits only: strtoul would take "-1" as a huge count and " 5" or "+5" as 5.
bool parseCount(const std::string& text, unsigned long& count) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  // strtoul sets errno on overflow but never clears it, so an old error would make a good count
  // fail.
  errno = 0;
  count = std::strtoul(text.c_str(), nullptr, 10);
  // Zero is refused because in DesktopOptions it means no limit. count is written even when the
  // result is false.
  return errno == 0 && count >= 1 && count <= DesktopOptions::kMaxFrames;
}

}  // namespace

bool parseDesktopOptions(int argc, const char* const* argv, DesktopOptions& out, std::string& error) {
  struct Valued {
    const char* name;
    const char* needs;  // what the missing value is, for the message
    std::string* into;
  };
  std::string frames;
  // frames is a local string because its text must still be converted; its address also serves
  // below to recognise the option.
  const Valued valued[] = {{"--frames", "a count of frames", &frames},
                           {"--shot", "a file name for the PNG", &out.shot},
                           {"--demo-dir", "a directory", &out.demoDir},
                           {"--demo-script", "a script file", &out.demoScript}};
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Parsing goes on after a help request, so a bad option later on the line still gives an
    // error.
    if (a == "--help" || a == "-h") {
      out.help = true;
      continue;
    }
    const Valued* option = nullptr;
    for (const Valued& v : valued)
      if (a == v.name) option = &v;
    if (option == nullptr) {
      error = "unknown option " + a;
      return false;
    }
    // The next argument is taken as the value whatever it looks like. When an option is repeated,
    // the last value wins.
    if (i + 1 >= argc) {
      error = a + " needs " + option->needs;
      return false;
    }
    *option->into = argv[++i];
    if (option->into == &frames && !parseCount(frames, out.frames)) {
      error =
          "--frames takes a count from 1 to " + std::to_string(DesktopOptions::kMaxFrames) + ", not \"" + frames + "\"";
      return false;
    }
  }
  return true;
}

const char* desktopHelp() {
  // This text is printed exactly as it stands, line breaks included. The upper limit for --frames
  // is written out in it, so a change to kMaxFrames has to be made here too.
  return R"(usage: zumiko [--frames N] [--shot FILE.png] [--demo-dir DIR] [--demo-script FILE.zs]

Opens the game in a window. Where no window can open (no display), it runs the headless demo instead
and writes the demo's screenshots to a directory.

Options:
  --frames N            quit after N frames (1 to 1000000000)
  --shot FILE.png       write the last frame drawn to FILE.png
  --demo-dir DIR        where the headless demo writes its screenshots (default: demo/ in the build folder)
  --demo-script FILE    the walk the headless demo takes (default: every animal through every activity)
  -h, --help            print this help and exit

Controls:
  mouse, left button    one finger: press, drag, lift
  Ctrl or Shift         held at the press: a second finger mirrored through the window's centre, for pinches
  Escape, Backspace     the back key
  B                     a banner notice (cycles "100", "90", "50")
  A, V                  the video-ad notices: ad available, video shown (each opens a message box)
  minimise, focus lost  pause (fingers down are cancelled); restore the window to resume
  close the window      quit (message boxes still open close with it)

Settings:
  ZUMIKO_ASSETS_DIR     the folder of the built assets (default: assets/ in the build folder)
  ZUMIKO_WRITABLE_DIR   where the game keeps its settings and photos (default: ~/.local/share/zumiko/)
)";
}

}  // namespace zumiko
