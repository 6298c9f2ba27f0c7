#pragma once
// The desktop game loop: SDL events become the native entry points a phone's Java side would call,
// then one frame is drawn and the window swapped (vsync paces it at the display's rate, 60 Hz here).
//   left mouse button            finger 0 (Ctrl/Shift at press: two mirrored fingers, for pinches)
//   Escape, Backspace            the back key
//   B                            a banner notice, cycling "100", "90", "50"
//   A, V                         the video-ad notices: ad available, video shown (each a message box)
//   minimise, focus lost         pause (fingers down are cancelled); restore, focus back: resume
//   the close button             a clean quit (message boxes still open close with it)
#include <string>

#include "DesktopWindow.h"
#include "PointerInput.h"

namespace zumiko {

class DesktopHost {
 public:
  explicit DesktopHost(DesktopWindow& window) : window_(window) {}
  // Runs until the window closes or `maxFrames` frames are drawn (0: no limit). With `shotFile`, the
  // last frame drawn is also written there as a PNG. Returns the process exit status.
  int run(unsigned long maxFrames, const std::string& shotFile);

 private:
  void handle(const union SDL_Event& e);
  void pauseGame();
  void resumeGame();
  void resized();

  DesktopWindow& window_;
  PointerInput pointer_;
  bool quit_ = false;
  bool paused_ = false;
  int bannerIndex_ = 0;
};

}  // namespace zumiko
