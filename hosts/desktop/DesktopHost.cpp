/*
 * Runs the game in a desktop window by turning SDL events into calls to the game's entry points.
 * run installs audio, message boxes and the renderer, then repeats one cycle: handle all waiting
 * events, draw, save a picture if asked, swap and, without vsync, wait. Mouse positions are
 * converted to surface coordinates before they reach pointer_. quit_ carries a close request from
 * handle back to the loop, and paused_ keeps pause and resume calls paired.
 */
#include "DesktopHost.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <memory>

#include "AndroidJNI.h"
#include "NativeEntry.h"
#include "stage/audio/Audio.h"
#include "stage/audio/DeviceAudio.h"
#include "stage/core/Director.h"
#include "stage/platform/AssetsCheck.h"
#include "stage/platform/MessageBoxWindow.h"
#include "stage/render/Image.h"
#include "stage/render/gles/GlesRenderer.h"

namespace zumiko {
namespace {

constexpr const char* kBannerCycle[] = {"100", "90", "50"};

// An empty readback fails as well as a failed write; in that case the error text is empty and the
// message names only the file.
bool saveFrame(const std::string& file) {
  int w = 0, h = 0;
  const auto pixels = stage::Director::instance().renderer().readFrame(w, h);
  std::string error;
  if (pixels.empty() || !stage::Image::savePngRgb(file, w, h, pixels, &error)) {
    std::fprintf(stderr, "zumiko: cannot write %s %s\n", file.c_str(), error.c_str());
    return false;
  }
  return true;
}

}  // namespace

int DesktopHost::run(unsigned long maxFrames, const std::string& shotFile) {
  auto audio = std::make_shared<stage::DeviceAudio>();
  // The audio backend and the message box presenter are in place before onLoad, the first call
  // into the game, so they are available from then on.
  stage::Audio::shared().setBackend(audio);
  auto boxes = std::make_shared<stage::MessageBoxWindow>();
  stage::setMessageBoxPresenter(boxes);
  stage::reportMissingAssets();
  onLoad(nullptr);
  auto renderer = std::make_unique<stage::GlesRenderer>();
  if (!renderer->ok()) {
    std::fprintf(stderr, "zumiko: the GL renderer does not start: %s\n", renderer->error().c_str());
    return 1;
  }
  stage::Director::instance().setRenderer(std::move(renderer));
  int w = 0, h = 0;
  window_.drawableSize(w, h);
  pointer_.setSurfaceSize(w, h);
  std::fprintf(stderr, "zumiko: %s window %dx%d, vsync %s, audio driver %s\n", window_.api(), w, h,
               window_.vsync() ? "on" : "off", audio->driver().c_str());
  initRenderer(w, h);

  unsigned long frames = 0;
  int status = 0;
  Uint64 next = SDL_GetTicks64();
  while (!quit_) {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) handle(e);
    // Leaves before drawing, so the frame count covers drawn frames only.
    if (quit_) break;
    drawFrame();
    ++frames;
    const bool last = maxFrames != 0 && frames >= maxFrames;
    // Reads the frame before the swap, because the back buffer's contents are not guaranteed
    // afterwards. A failed save changes the exit status but not the shutdown that follows.
    if (last && !shotFile.empty() && !saveFrame(shotFile)) status = 1;
    window_.swap();
    if (last) break;
    if (!window_.vsync()) {
      // No vsync from the driver: pace the loop at 60 Hz ourselves.
      next += 16;
      // The deadline moves in fixed steps, so the wait shrinks by the time the frame took: with a
      // deadline of 1016 and now = 1010, it sleeps 6 ms. A late frame at 1030 restarts the
      // schedule from there, so the loop does not rush to catch up. The comparison also keeps the
      // unsigned subtraction from wrapping.
      const Uint64 now = SDL_GetTicks64();
      if (next > now)
        SDL_Delay(static_cast<Uint32>(next - now));
      else
        next = now;
    }
  }
  std::fprintf(stderr, "zumiko: quit after %lu frames\n", frames);
  // Boxes the player left open go with the game: their processes would hold the terminal open.
  ;
  // Tear down while the GL context is current: the game, then the renderer and the mixer.
  resetForTests();
  stage::Director::resetForTests();
  stage::Audio::shared().reset();
  return status;
}

void DesktopHost::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          resized();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
          pauseGame();
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          resumeGame();
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL can report touches as mouse events under this id as well; a press of that kind is
      // ignored.
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
        float x = 0, y = 0;
        window_.toSurface(e.button.x, e.button.y, x, y);
        pointer_.press(x, y, (SDL_GetModState() & (KMOD_CTRL | KMOD_SHIFT)) != 0);
      }
      break;
    case SDL_MOUSEMOTION:
      // A drag counts only after a press that was accepted, so motion with the button held from
      // elsewhere does nothing.
      if ((e.motion.state & SDL_BUTTON_LMASK) != 0 && pointer_.fingersDown()) {
        float x = 0, y = 0;
        window_.toSurface(e.motion.x, e.motion.y, x, y);
        pointer_.move(x, y);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) {
        float x = 0, y = 0;
        window_.toSurface(e.button.x, e.button.y, x, y);
        pointer_.release(x, y);
      }
      break;
    case SDL_KEYDOWN:
      // Holding a key down acts once, not at each automatic repeat.
      if (e.key.repeat != 0) break;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE || e.key.keysym.sym == SDLK_AC_BACK) {
        keyBack();
      } else if (e.key.keysym.sym == SDLK_b) {
        const char* notice = kBannerCycle[bannerIndex_];
        // Read first, then advance: the index runs 0, 1, 2, 0. The 3 has to match the number of
        // entries in kBannerCycle.
        bannerIndex_ = (bannerIndex_ + 1) % 3;
        std::fprintf(stderr, "zumiko: banner notice %s\n", notice);
        bannerNotice(notice);
      } else if (e.key.keysym.sym == SDLK_a) {
        AndroidJNI::isAdColonyAdAvailable();  // the video-ad network's notices
      } else if (e.key.keysym.sym == SDLK_v) {
        AndroidJNI::AdColonyVideoShown();
      }
      break;
    default:
      break;
  }
}

void DesktopHost::pauseGame() {
  // Stands before the paused_ test so that fingers are cancelled on every call, even when the game
  // is already paused.
  pointer_.cancel();
  // Minimising can bring both a minimised and a focus-lost event; only the first one reaches
  // pause().
  if (paused_) return;
  paused_ = true;
  pause();
}

void DesktopHost::resumeGame() {
  // Likewise, restored and focus-gained may both arrive, and only the first resumes the game.
  if (!paused_) return;
  paused_ = false;
  resume();
}

void DesktopHost::resized() {
  int w = 0, h = 0;
  window_.drawableSize(w, h);
  pointer_.setSurfaceSize(w, h);
  // Exact fit: the design space stretches on each axis to the new surface.
  stage::Director::instance().view().setFrameSize(static_cast<float>(w), static_cast<float>(h));
}

}  // namespace zumiko
