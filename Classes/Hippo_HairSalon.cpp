/*
 * Describes the hippo to the shared hair salon scene as one constant table: pictures, idle row,
 * tail, hair tufts and nails. The scene's constructor receives it through record(), so a change to
 * a value here alters this animal's salon without touching the design.
 */
#include "Hippo_HairSalon.h"

namespace {

// Played in this order, so the eye pictures run through before the lips start.
constexpr const char* kIdleFrames[] = {"hairview_hippo_eye_animation1.png",  "hairview_hippo_eye_animation2.png",
                                       "hairview_hippo_eye_animation3.png",  "hairview_hippo_lips_animation1.png",
                                       "hairview_hippo_lips_animation2.png", "hairview_hippo_lips_animation3.png"};

// The idle row makes 20 pictures, 6 frames and then the normal face 14 times; at IdleLoop::play's
// 0.1 s each, one round lasts 2 s. Spots are tied to the face and body positions above, so moving
// either picture means moving them too.
const HairSalonAnimal kHippo{
    .className = "Hippo_HairSalon",
    .animalId = AnimalHippo,
    .face = {"hairview_hippo_normal.png", {366, 482}},
    .body = {"hairview_hippo_body.png", {376, 369}},
    .tail =
        IdleLoop::Tail{
            .picture = "hippo_tail.png", .position = {284, 327}, .anchor = {1, 1}, .firstAngle = 10, .secondAngle = -5},
    .idle = {.frames = kIdleFrames, .fill = "hairview_hippo_normal.png", .fillCount = 14},
    .tufts = {{.spot = {362, 725}, .fallY = 430},
              {.spot = {321, 564}, .fallY = 430},
              {.spot = {420, 565}, .fallY = 430},
              {.spot = {435, 484}, .fallY = 200},
              {.spot = {321, 459}, .fallY = 100},
              {.spot = {382, 414}, .fallY = 100},
              // hops down onto the belly before it falls
              {.spot = {469, 392}, .fallY = 100, .jumpTarget = stage::Vec2{464, 236}},
              {.spot = {318, 346}, .fallY = 100},
              {.spot = {418, 327}, .fallY = 100},
              {.spot = {447, 268}, .fallY = 100},
              {.spot = {281, 394}, .fallY = 100}},
    .combTargets = CombTargets::FaceOrBody,
    .particlePattern = "hippo_hair_particle_%d.png",
    .zoom = {"nail_hippo_zoom.png", {384, 660}},
    .nailPattern = "hippo_nail%d.png",
    .nails = {{.spot = {679, 291}, .snap = {579, 301}},
              {.spot = {292, 315}, .snap = {181, 317}},
              {.spot = {239, 325}, .snap = {124, 329}},
              {.spot = {651, 281}, .snap = {551, 291}}},
    .nailHitTest = NailHitTest::NailSprites,
};

}  // namespace

// Hands out the one table by reference; it lives until the program ends, so a scene may keep the
// reference.
const HairSalonAnimal& Hippo_HairSalon::record() { return kHippo; }
