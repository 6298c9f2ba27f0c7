// The natives of the engine's Java renderer class (com.quobrin.stage.StageRenderer): what the GL
// surface's thread calls to drive the game. Touch locations are surface pixels, origin top-left.
#include <jni.h>

#include "NativeEntry.h"

#define STAGE_RENDERER(name) Java_com_quobrin_stage_StageRenderer_##name

extern "C" {

JNIEXPORT void JNICALL STAGE_RENDERER(nativeInit)(JNIEnv*, jclass, jint width, jint height) {
  zumiko::initRenderer(width, height);
}

JNIEXPORT void JNICALL STAGE_RENDERER(nativeRender)(JNIEnv*, jclass) { zumiko::drawFrame(); }

JNIEXPORT void JNICALL STAGE_RENDERER(nativeTouchesBegin)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
  zumiko::touchBegan(id, x, y);
}

JNIEXPORT void JNICALL STAGE_RENDERER(nativeTouchesMove)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
  zumiko::touchMoved(id, x, y);
}

JNIEXPORT void JNICALL STAGE_RENDERER(nativeTouchesEnd)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
  zumiko::touchEnded(id, x, y);
}

JNIEXPORT void JNICALL STAGE_RENDERER(nativeTouchesCancel)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
  zumiko::touchCancelled(id, x, y);
}

JNIEXPORT void JNICALL STAGE_RENDERER(nativeBackKey)(JNIEnv*, jclass) { zumiko::keyBack(); }

JNIEXPORT void JNICALL STAGE_RENDERER(nativeOnPause)(JNIEnv*, jclass) { zumiko::pause(); }

JNIEXPORT void JNICALL STAGE_RENDERER(nativeOnResume)(JNIEnv*, jclass) { zumiko::resume(); }

}  // extern "C"
