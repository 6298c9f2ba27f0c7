#include "platform/MessageBoxWindow.h"

#include <SDL2/SDL.h>

#include <thread>

#include "base/Log.h"

namespace stage {

void MessageBoxWindow::present(const std::string& text, const std::string& title) {
  auto open = open_;
  ++*open;
  // Detached: a box the player never closes must not hold up the game or its exit.
  std::thread([text, title, open] {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) != 0)
      log("MessageBox: cannot open a window: %s", SDL_GetError());
    --*open;
  }).detach();
}

}  // namespace stage
