#pragma once
// The SDL2 window "Zumiko" with its GL context: GLES2 where the driver has it, else a GL 2.1
// compatible context (the renderer's #version 100 shaders run on both), vsync on. The window starts
// at the largest 3:4 size that fits the screen (at most 768 x 1024) and may be resized: the design
// space stretches on each axis to the drawable size.
#include <SDL2/SDL.h>

#include <string>

namespace zumiko {

class DesktopWindow {
 public:
  ~DesktopWindow();
  // False with the reason when there is no display or no GL context.
  bool open(std::string& error);
  void drawableSize(int& w, int& h) const;
  // Window coordinates to drawable pixels (they differ on high-density screens).
  void toSurface(int wx, int wy, float& sx, float& sy) const;
  void swap();
  SDL_Window* window() const { return window_; }
  bool vsync() const { return vsync_; }
  const char* api() const { return es_ ? "GLES2" : "GL 2.1"; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool vsync_ = false;
  bool es_ = true;
  bool videoStarted_ = false;
};

}  // namespace zumiko
