#pragma once
// The game's application object. Constructing it makes it the shared application; `run()` calls the
// launch handler once. The host calls the background and foreground handlers on pause and resume.
//
//   class GameApplication : public stage::Application {
//     bool applicationDidFinishLaunching() override { /* design resolution, first scene */ return true; }
//     void applicationDidEnterBackground() override;
//     void applicationWillEnterForeground() override;
//   };
//   GameApplication app; app.run();
namespace stage {

class Application {
 public:
  Application();
  virtual ~Application();
  static Application* instance();  // null when none exists

  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

  // Calls applicationDidFinishLaunching; returns 0 on success, 1 when it returned false.
  int run();
};

}  // namespace stage
