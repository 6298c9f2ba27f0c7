// Test-only natives of the JVM build of the game library (class com.quobrin.zumiko.test.Hooks): read
// the engine's log, message boxes and banner state, and call what no scene calls.
#include <jni.h>

#include <string>
#include <thread>
#include <vector>

#include "GameGlobals.h"
#include "demoClass.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/platform/MessageBox.h"
#include "stage/scene/Layer.h"
#include "stage/scene/Scene.h"

// Lets the JVM tests look into the native game and drive it: some exports turn engine state into
// Java strings, arrays and numbers, others pass straight on to demoClass. The macro builds the
// name by which the VM finds a native method, so package, class and method name must match the
// Java side exactly or the call fails to link. Hooks about the running scene go through the
// director and still answer when there is none, with an empty string, zeros or {-1, -1}.
#define HOOK(name) Java_com_quobrin_zumiko_test_Hooks_##name

namespace {

jobjectArray toJava(JNIEnv* env, const std::vector<std::string>& lines) {
  jclass stringClass = env->FindClass("java/lang/String");
  jobjectArray out = env->NewObjectArray(static_cast<jsize>(lines.size()), stringClass, nullptr);
  for (jsize i = 0; i < static_cast<jsize>(lines.size()); ++i) {
    jstring s = env->NewStringUTF(lines[static_cast<size_t>(i)].c_str());
    env->SetObjectArrayElement(out, i, s);
    // The array keeps the string alive. Dropping the local reference in each round matters because
    // such references otherwise pile up until the native method returns, and a long log could
    // exhaust them.
    env->DeleteLocalRef(s);
  }
  env->DeleteLocalRef(stringClass);
  return out;
}

// Searches depth first, a node before its children, so with duplicate tags the first in child
// order wins. The node passed in must not be null.
stage::Node* findTagged(stage::Node* node, int tag) {
  if (node->tag() == tag) return node;
  for (stage::Node* child : node->children())
    if (stage::Node* found = findTagged(child, tag)) return found;
  return nullptr;
}

stage::Layer* runningLayer() {
  stage::Scene* scene = stage::Director::instance().runningScene();
  return scene ? scene->mainLayer() : nullptr;
}

}  // namespace

extern "C" {

JNIEXPORT jobjectArray JNICALL HOOK(loggedLines)(JNIEnv* env, jclass) { return toJava(env, stage::loggedLines()); }

JNIEXPORT void JNICALL HOOK(clearLog)(JNIEnv*, jclass) { stage::clearLoggedLines(); }

JNIEXPORT jobjectArray JNICALL HOOK(messageBoxes)(JNIEnv* env, jclass) {
  std::vector<std::string> lines;
  // With no recording message box in place the list stays empty and Java receives an empty array,
  // not null.
  if (auto* rec = stage::RecordingMessageBox::shared())
    for (const auto& shown : rec->shown()) lines.push_back(shown.title + "|" + shown.text);
  return toJava(env, lines);
}

JNIEXPORT void JNICALL HOOK(hideMoreTimes)(JNIEnv*, jclass, jint n) {
  // A count of zero or less makes no call at all.
  for (jint i = 0; i < n; ++i) demoClass::OrvoPromotion_HideMoreButton();
}

// A thread the VM does not know calls into Java: attached at its first call, detached when it ends.
JNIEXPORT void JNICALL HOOK(hideMoreFromNativeThread)(JNIEnv*, jclass, jint n) {
  // Joining makes the hook wait until the thread has made its calls and ended, so the test can
  // check the results as soon as this returns.
  std::thread([n] {
    for (jint i = 0; i < n; ++i) demoClass::OrvoPromotion_HideMoreButton();
  }).join();
}

JNIEXPORT void JNICALL HOOK(showMoreButton)(JNIEnv*, jclass) { demoClass::OrvoPromotion_ShowMoreButton(); }

JNIEXPORT jboolean JNICALL HOOK(isAdcolonyAdAvailable)(JNIEnv*, jclass) {
  return demoClass::isAdcolonyAdAvailable() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL HOOK(showBanner)(JNIEnv*, jclass) { demoClass::Show_Banner(); }
JNIEXPORT void JNICALL HOOK(hideBanner)(JNIEnv*, jclass) { demoClass::Hide_Banner(); }
JNIEXPORT void JNICALL HOOK(setMultiTouchOn)(JNIEnv*, jclass, jboolean on) { demoClass::setMultiTouchOn(on); }
JNIEXPORT void JNICALL HOOK(languageCode)(JNIEnv*, jclass, jint code) { demoClass::My_LanguageCodeIs(code); }
JNIEXPORT void JNICALL HOOK(showAdColonyAd)(JNIEnv*, jclass) { demoClass::ShowAdColonyAd(); }
JNIEXPORT void JNICALL HOOK(openMorePage)(JNIEnv*, jclass) { demoClass::OpenMorePage(); }

JNIEXPORT jfloat JNICALL HOOK(scalePixels)(JNIEnv*, jclass) { return peekBannerRequest().scalePixels; }
JNIEXPORT jboolean JNICALL HOOK(bannerPending)(JNIEnv*, jclass) {
  return peekBannerRequest().pending ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jstring JNICALL HOOK(runningLayer)(JNIEnv* env, jclass) {
  stage::Layer* layer = runningLayer();
  // An empty string stands both for no running scene and for a scene without a main layer.
  return env->NewStringUTF(layer ? layer->className().c_str() : "");
}

JNIEXPORT jfloatArray JNICALL HOOK(layerGeometry)(JNIEnv* env, jclass) {
  // The order is scale x, scale y, anchor x, anchor y; Java reads them by position. Without a
  // layer all four stay 0.
  float values[4] = {0, 0, 0, 0};
  if (stage::Layer* layer = runningLayer()) {
    values[0] = layer->scaleX();
    values[1] = layer->scaleY();
    values[2] = layer->anchorPoint().x;
    values[3] = layer->anchorPoint().y;
  }
  jfloatArray out = env->NewFloatArray(4);
  env->SetFloatArrayRegion(out, 0, 4, values);
  return out;
}

// The window point (design units) at the centre of the first node with this tag; {-1, -1} if none.
JNIEXPORT jfloatArray JNICALL HOOK(taggedCentre)(JNIEnv* env, jclass, jint tag) {
  float values[2] = {-1, -1};
  stage::Scene* scene = stage::Director::instance().runningScene();
  if (stage::Node* node = scene ? findTagged(scene, tag) : nullptr) {
    const stage::Size size = node->contentSize();
    // The centre is taken in the node's own coordinates, from its content size, and then
    // converted, so its anchor and its parents' positions and scales are accounted for.
    const stage::Vec2 p = node->convertToWorldSpace({size.width / 2, size.height / 2});
    values[0] = p.x;
    values[1] = p.y;
  }
  jfloatArray out = env->NewFloatArray(2);
  env->SetFloatArrayRegion(out, 0, 2, values);
  return out;
}

}  // extern "C"
