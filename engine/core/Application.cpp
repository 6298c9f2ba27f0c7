/*
 * Tracks the most recently constructed application and turns its launch result into an exit code.
 */
#include "stage/core/Application.h"

namespace stage {
namespace {
Application* g_app = nullptr;
}

Application::Application() { g_app = this; }

Application::~Application() {
  // Destroying an older application leaves a newer one registered.
  if (g_app == this) g_app = nullptr;
}

Application* Application::instance() { return g_app; }

int Application::run() { return applicationDidFinishLaunching() ? 0 : 1; }

}  // namespace stage
