/*
 * Describes the elephant to the shared hair salon as one constant record: pictures, tail, tufts to
 * cut or comb, and nails. The scene's constructor obtains it through record() and passes it to the
 * base, so changing a value here changes the scene without touching salon code. The record lives
 * at namespace scope for the whole program, so the reference record() returns never goes stale.
 */
#include "Elephant_HairSalon.h"

namespace {

// The eye pictures run 1, 2, 3, 2, 1, so the eye sequence returns to its first picture before the
// lips begin. The repeated names are needed for that.
constexpr const char* kIdleFrames[] = {
    "hairview_elephant_eye_animation1.png",  "hairview_elephant_eye_animation2.png",
    "hairview_elephant_eye_animation3.png",  "hairview_elephant_eye_animation2.png",
    "hairview_elephant_eye_animation1.png",  "hairview_elephant_lips_animation1.png",
    "hairview_elephant_lips_animation2.png", "hairview_elephant_lips_animation3.png"};

// nailFallDuration is not given, so the default of HairSalonAnimal applies, unlike the duck's
// explicit 0.3. The nine nails come in three rows of three, near y 244, 401 and 294. Each snap is
// 111 to 117 left of its spot, as in the first nail's 268 and 154, so moving a spot means moving
// its snap by the same amount.
const HairSalonAnimal kElephant{
    .className = "Elephant_HairSalon",
    .animalId = AnimalElephant,
    .face = {"hairview_elephant_normal.png", {364, 386}},
    .body = {"hairview_elephant_body.png", {381, 305}},
    .tail = IdleLoop::Tail{.picture = "elephant_tail.png",
                           .position = {311, 305},
                           .anchor = {1, 0},
                           .firstAngle = 45,
                           .secondAngle = -30},
    .idle = {.frames = kIdleFrames, .fill = "hairview_elephant_eye_animation1.png", .fillCount = 12},
    .tufts = {{.spot = {375, 673}, .fallY = 430},
              {.spot = {452, 630}, .fallY = 430},
              {.spot = {280, 616}, .fallY = 430},
              {.spot = {331, 296}, .fallY = 200},
              {.spot = {407, 479}, .fallY = 100},
              {.spot = {369, 352}, .fallY = 100},
              {.spot = {447, 310}, .fallY = 100},
              {.spot = {315, 395}, .fallY = 430},
              {.spot = {376, 543}, .fallY = 430},
              {.spot = {438, 386}, .fallY = 250},
              {.spot = {292, 487}, .fallY = 200},
              {.spot = {377, 604}, .fallY = 430},
              {.spot = {332, 220}, .fallY = 100}},
    .combTargets = CombTargets::FaceOrBody,
    .particlePattern = "elephant_hair_particle_%d.png",
    .zoom = {"nail_elephant_zoom.png", {384, 622}},
    .nailPattern = "elephant_nail%d.png",
    .nails = {{.spot = {268, 246}, .snap = {154, 236}},
              {.spot = {310, 244}, .snap = {196, 230}},
              {.spot = {347, 242}, .snap = {230, 230}},
              {.spot = {472, 400}, .snap = {359, 396}},
              {.spot = {510, 403}, .snap = {399, 401}},
              {.spot = {546, 401}, .snap = {435, 401}},
              {.spot = {508, 291}, .snap = {395, 291}},
              {.spot = {542, 294}, .snap = {428, 294}},
              {.spot = {579, 298}, .snap = {464, 302}}},
    .nailHitTest = NailHitTest::NailSprites,
};

}  // namespace

const HairSalonAnimal& Elephant_HairSalon::record() { return kElephant; }
