/*
 * Holds the tiger's data for the shared hair salon: pictures, tufts, nails and the choice of hit
 * tests. record() returns one constant object, which the header's constructor passes to the base.
 */
#include "Tiger_HairSalon.h"

namespace {

// Starts at eye 4, which is also the fill picture, and ends on eye 3, so a repeat continues the
// eye sequence. The "tigar" spelling is part of the picture names.
constexpr const char* kIdleFrames[] = {
    "hairview_tigar_eye_animation4.png",  "hairview_tigar_eye_animation3.png",  "hairview_tigar_eye_animation2.png",
    "hairview_tigar_eye_animation1.png",  "hairview_tigar_lips_animation3.png", "hairview_tigar_lips_animation2.png",
    "hairview_tigar_lips_animation1.png", "hairview_tigar_eye_animation2.png",  "hairview_tigar_eye_animation3.png"};

// Built with this file's globals, not on the first call of record(), so another file's static
// initialiser should not rely on it. Each tuft's fallY is lower than its spot's y: the first goes
// from 724 to 430. Because nailHitTest is HitBoxes, each nail has a hitBoxSpot as well; the first
// is 7 units off its spot on both axes, the fourth only 1 unit in y. A new nail needs all three
// points.
const HairSalonAnimal kTiger{
    .className = "Tiger_HairSalon",
    .animalId = AnimalTiger,
    .face = {"hairview_tigar_normal.png", {380, 405}},
    .body = {"hairview_tigar_body.png", {388, 314}},
    .tail = IdleLoop::Tail{.picture = "tiger_tail.png",
                           .position = {306, 284},
                           .anchor = {1, 0},
                           .firstAngle = 45,
                           .secondAngle = -30},
    .idle = {.frames = kIdleFrames, .fill = "hairview_tigar_eye_animation4.png", .fillCount = 12},
    .tufts = {{.spot = {354, 724}, .fallY = 430},
              {.spot = {482, 628}, .fallY = 430},
              {.spot = {280, 616}, .fallY = 430},
              {.spot = {312, 302}, .fallY = 200},
              {.spot = {462, 228}, .fallY = 100},
              {.spot = {369, 352}, .fallY = 100},
              {.spot = {452, 316}, .fallY = 100},
              {.spot = {273, 521}, .fallY = 430},
              {.spot = {484, 524}, .fallY = 430},
              {.spot = {472, 405}, .fallY = 250},
              {.spot = {336, 437}, .fallY = 200},
              {.spot = {377, 604}, .fallY = 430},
              {.spot = {311, 195}, .fallY = 100}},
    .tuftFallDuration = 0.5f,
    .combTargets = CombTargets::FaceOrBody,
    .particlePattern = "tiger_hair_particle_%d.png",
    .zoom = {"nail_tiger_zoom.png", {326, 701}},
    .nailPattern = "tiger_nail_%d.png",
    // the tiger's hit boxes sit a few units off the nails they catch for
    .nails = {{.spot = {163, 455}, .snap = {61, 466}, .hitBoxSpot = stage::Vec2{170, 462}},
              {.spot = {178, 358}, .snap = {79, 368}, .hitBoxSpot = stage::Vec2{187, 365}},
              {.spot = {224, 347}, .snap = {120, 348}, .hitBoxSpot = stage::Vec2{223, 350}},
              {.spot = {283, 345}, .snap = {178, 343}, .hitBoxSpot = stage::Vec2{283, 346}},
              {.spot = {460, 393}, .snap = {365, 403}, .hitBoxSpot = stage::Vec2{471, 401}},
              {.spot = {511, 400}, .snap = {412, 401}, .hitBoxSpot = stage::Vec2{514, 405}},
              {.spot = {549, 408}, .snap = {456, 410}, .hitBoxSpot = stage::Vec2{557, 413}},
              {.spot = {435, 488}, .snap = {339, 502}, .hitBoxSpot = stage::Vec2{444, 495}},
              {.spot = {487, 493}, .snap = {386, 500}, .hitBoxSpot = stage::Vec2{491, 497}},
              {.spot = {528, 501}, .snap = {434, 509}, .hitBoxSpot = stage::Vec2{537, 505}}},
    .nailHitTest = NailHitTest::HitBoxes,
};

}  // namespace

const HairSalonAnimal& Tiger_HairSalon::record() { return kTiger; }
