#pragma once
// The native entry points, the ones the Java side calls on a phone. Every host drives the engine
// through these and nothing else: load, renderer initialisation with the surface size, one frame per
// display refresh, touches in surface pixels (origin top-left), the back key, pause and resume.
// All of them but the banner notice run on the thread that draws the frames (the GL surface's).
//
//   zumiko::onLoad(nullptr);              // no VM: the host Java side answers
//   zumiko::initRenderer(768, 1024);      // first call: creates and runs the game application
//   zumiko::touchBegan(0, 100, 900);
//   zumiko::drawFrame();                  // fixed 1/60 s
#include <functional>

namespace zumiko {

constexpr int kJniVersion = 0x00010004;

// Library load: keeps the VM for the Java side (null: the host Java side). Returns kJniVersion.
int onLoad(void* javaVm);
void* javaVm();

// First call: frame size, then the game application is created and run. Later calls (a new GL
// context): the renderer re-initialises, "event_come_to_foreground" is posted, defaults restored.
void initRenderer(int surfaceWidth, int surfaceHeight);
void drawFrame();
// The time step of one frame (the interval the game set; the headless host keeps 1/60).
void setFrameStep(float seconds);

void touchBegan(int id, float x, float y);
void touchMoved(int id, float x, float y);
void touchEnded(int id, float x, float y);
void touchCancelled(int id, float x, float y);
// Several fingers in one event.
void touchesMoved(const int* ids, const float* xs, const float* ys, int count);
void touchesEnded(const int* ids, const float* xs, const float* ys, int count);
void touchesCancelled(const int* ids, const float* xs, const float* ys, int count);

void keyBack();
void pause();   // the application's background handler
void resume();  // the application's foreground handler (nothing before the renderer exists)

// A banner notice from the Java side (any thread), handed to the handler registered (tests); without
// one, to the game's AndroidJNI::ScaleMyView.
void bannerNotice(const char* text);
void setBannerHandler(std::function<void(const char* text)> handler);

bool applicationExists();
// Destroys the application so the next initRenderer starts over (tests).
void resetForTests();

}  // namespace zumiko
