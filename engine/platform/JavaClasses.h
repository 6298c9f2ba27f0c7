#pragma once
// Class paths of the engine's own Java library (the activity, the GL surface view, the renderer whose
// natives drive the engine, the video-ad activity). The app's activity class belongs to the game.
namespace stage::java {

inline constexpr const char* kActivity = "com/quobrin/stage/StageActivity";
inline constexpr const char* kSurfaceView = "com/quobrin/stage/StageGLSurfaceView";
inline constexpr const char* kRenderer = "com/quobrin/stage/StageRenderer";
inline constexpr const char* kVideoAdActivity = "com/quobrin/stage/DrovakActivityWithoutMoreRate";

}  // namespace stage::java
