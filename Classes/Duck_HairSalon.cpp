/*
 * Supplies the fixed data from which the shared hair salon makes its duck version, and has no
 * behaviour beyond handing that data out. The constructor in the header passes record() to the
 * FramedScene base, so the data is fetched before the scene object is built; that is why record()
 * is static. kIdleFrames stands first because the record names it.
 */
#include "Duck_HairSalon.h"

namespace {

constexpr const char* kIdleFrames[] = {"hairview_duck_eye_animation_1.png",  "hairview_duck_eye_animation_2.png",
                                       "hairview_duck_eye_animation_3.png",  "hairview_duck_lips_animation_1.png",
                                       "hairview_duck_lips_animation_2.png", "hairview_duck_lips_animation_3.png"};

// Designated initialisers must keep the member order of HairSalonAnimal, and a member left out
// takes its default. Each snap lies 101 to 107 left of its spot: the first nail has x 202 and 95,
// so 107.
const HairSalonAnimal kDuck{
    .className = "Duck_HairSalon",
    .animalId = AnimalDuck,
    .face = {"hairview_duck_normal.png", {357, 470}},
    .body = {"hairview_duck_body.png", {375, 354}},
    .tail = std::nullopt,
    .idle = {.frames = kIdleFrames, .fill = "hairview_duck_eye_animation_1.png", .fillCount = 11},
    .tufts = {{.spot = {359, 666}, .fallY = 430},
              {.spot = {367, 451}, .fallY = 430},
              {.spot = {441, 389}, .fallY = 430},
              {.spot = {313, 394}, .fallY = 200},
              {.spot = {368, 343}, .fallY = 100}},
    .combTargets = CombTargets::Face,
    .particlePattern = "duck_hair_particle_%d.png",
    .zoom = {"nail_duck_zoom.png", {384, 622}},
    .nailPattern = "duck_nail%d.png",
    .nails = {{.spot = {202, 321}, .snap = {95, 322}},
              {.spot = {246, 290}, .snap = {141, 291}},
              {.spot = {303, 302}, .snap = {201, 311}},
              {.spot = {576, 318}, .snap = {475, 323}},
              {.spot = {533, 283}, .snap = {428, 289}},
              {.spot = {480, 290}, .snap = {375, 308}}},
    .nailFallDuration = 0.3f,
    .nailHitTest = NailHitTest::NailSprites,
};

}  // namespace

const HairSalonAnimal& Duck_HairSalon::record() { return kDuck; }
