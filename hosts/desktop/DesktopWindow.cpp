/*
 * Opens one SDL window with a GL context and maps pointer positions to its drawable pixels. open()
 * starts SDL video, refuses drivers that show nothing, picks a start size and then tries two
 * context kinds in order, keeping the first that works. The other methods pass window_ straight to
 * SDL, so they need an open() that returned true. The destructor also copes with an open() that
 * stopped partway.
 */
#include "DesktopWindow.h"

#include <algorithm>

namespace zumiko {

DesktopWindow::~DesktopWindow() {
  // Release runs in reverse order of creation: the context belongs to the window, and the window
  // to the video subsystem.
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopWindow::open(std::string& error) {
  const bool x11 = SDL_getenv("DISPLAY") != nullptr, wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
  if (SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
    if (!x11 && !wayland) {
      error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
      return false;
    }
    // Only the window system that is there (the other one's probe prints noise of its own).
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "wayland,x11" : "x11");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  // Set before the later checks, so a return from any of them still leaves the destructor to shut
  // video down.
  videoStarted_ = true;
  // SDL falls back to its offscreen driver when nothing else opens: that is no display for a player,
  // unless it was asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  // The hint set above does not change the environment, so this is null unless the user named a
  // driver.
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  const std::string chosen = driver != nullptr ? driver : "";
  if ((chosen == "offscreen" || chosen == "dummy" || chosen == "evdev") && (asked == nullptr || chosen != asked)) {
    error = "only SDL's " + chosen + " video driver is available";
    return false;
  }
  int w = 768, h = 1024;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
    // Leave room for the title bar; keep the 3:4 shape.
    const float usableW = static_cast<float>(usable.w), usableH = static_cast<float>(usable.h);
    // The tighter axis decides, and the scale never exceeds 1. A usable area of 1920 x 1080 gives
    // min(0.970, 2.3) = 0.970, hence 745 x 993. The floors of 96 and 128 below are 3:4 as well.
    const float scale = std::min(1.0f, std::min(usableH * 0.92f / 1024.0f, usableW * 0.92f / 768.0f));
    w = std::max(96, static_cast<int>(768 * scale));
    h = std::max(128, static_cast<int>(1024 * scale));
  }
  struct Attempt {
    int profile, major, minor;
    bool es;
  };
  const Attempt attempts[] = {{SDL_GL_CONTEXT_PROFILE_ES, 2, 0, true},
                              {SDL_GL_CONTEXT_PROFILE_COMPATIBILITY, 2, 1, false}};
  for (const auto& a : attempts) {
    // SDL reads these attributes when it creates the window, so they must be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    window_ = SDL_CreateWindow("Zumiko", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
      error = SDL_GetError();
      continue;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ != nullptr) {
      es_ = a.es;
      break;
    }
    error = SDL_GetError();
    // The next attempt needs a window made with its own attributes. Clearing the pointer keeps the
    // destructor from destroying this one again.
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (context_ == nullptr) return false;
  SDL_GL_MakeCurrent(window_, context_);
  // The swap interval applies to the current context, so this follows SDL_GL_MakeCurrent. A
  // refusal is only recorded; open() still succeeds.
  vsync_ = SDL_GL_SetSwapInterval(1) == 0;
  return true;
}

void DesktopWindow::drawableSize(int& w, int& h) const { SDL_GL_GetDrawableSize(window_, &w, &h); }

void DesktopWindow::toSurface(int wx, int wy, float& sx, float& sy) const {
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  drawableSize(dw, dh);
  // A window 800 wide with a 1600 pixel drawable turns wx 100 into sx 200. The max keeps a zero
  // window size from dividing.
  sx = static_cast<float>(wx) * static_cast<float>(dw) / static_cast<float>(std::max(1, ww));
  sy = static_cast<float>(wy) * static_cast<float>(dh) / static_cast<float>(std::max(1, wh));
}

void DesktopWindow::swap() { SDL_GL_SwapWindow(window_); }

}  // namespace zumiko
