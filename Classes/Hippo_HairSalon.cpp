#include "Hippo_HairSalon.h"

namespace {

constexpr const char* kIdleFrames[] = {"hairview_hippo_eye_animation1.png",  "hairview_hippo_eye_animation2.png",
                                       "hairview_hippo_eye_animation3.png",  "hairview_hippo_lips_animation1.png",
                                       "hairview_hippo_lips_animation2.png", "hairview_hippo_lips_animation3.png"};

const HairSalonAnimal kHippo{
    .className = "Hippo_HairSalon",
    .animalId = AnimalHippo,
    .face = {"hairview_hippo_normal.png", {366, 482}},
    .body = {"hairview_hippo_body.png", {376, 369}},
    .tail =
        IdleLoop::Tail{
            .picture = "hippo_tail.png", .position = {284, 327}, .anchor = {1, 1}, .firstAngle = 10, .secondAngle = -5},
    .idle = {.frames = kIdleFrames, .fill = "hairview_hippo_normal.png", .fillCount = 14},
    .tufts = {{{362, 725}, 430},
              {{321, 564}, 430},
              {{420, 565}, 430},
              {{435, 484}, 200},
              {{321, 459}, 100},
              {{382, 414}, 100},
              {{469, 392}, 100, {{464, 236}}},  // hops down onto the belly before it falls
              {{318, 346}, 100},
              {{418, 327}, 100},
              {{447, 268}, 100},
              {{281, 394}, 100}},
    .combTargets = CombTargets::FaceOrBody,
    .particlePattern = "hippo_hair_particle_%d.png",
    .zoom = {"nail_hippo_zoom.png", {384, 660}},
    .nailPattern = "hippo_nail%d.png",
    .nails = {{{679, 291}, {579, 301}}, {{292, 315}, {181, 317}}, {{239, 325}, {124, 329}}, {{651, 281}, {551, 291}}},
    .nailHitTest = NailHitTest::NailSprites,
};

}  // namespace

const HairSalonAnimal& Hippo_HairSalon::record() { return kHippo; }
