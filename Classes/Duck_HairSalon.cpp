#include "Duck_HairSalon.h"

namespace {

constexpr const char* kIdleFrames[] = {"hairview_duck_eye_animation_1.png",  "hairview_duck_eye_animation_2.png",
                                       "hairview_duck_eye_animation_3.png",  "hairview_duck_lips_animation_1.png",
                                       "hairview_duck_lips_animation_2.png", "hairview_duck_lips_animation_3.png"};

const HairSalonAnimal kDuck{
    .className = "Duck_HairSalon",
    .animalId = AnimalDuck,
    .face = {"hairview_duck_normal.png", {357, 470}},
    .body = {"hairview_duck_body.png", {375, 354}},
    .tail = std::nullopt,
    .idle = {.frames = kIdleFrames, .fill = "hairview_duck_eye_animation_1.png", .fillCount = 11},
    .tufts = {{{359, 666}, 430}, {{367, 451}, 430}, {{441, 389}, 430}, {{313, 394}, 200}, {{368, 343}, 100}},
    .combTargets = CombTargets::Face,
    .particlePattern = "duck_hair_particle_%d.png",
    .zoom = {"nail_duck_zoom.png", {384, 622}},
    .nailPattern = "duck_nail%d.png",
    .nails = {{{202, 321}, {95, 322}},
              {{246, 290}, {141, 291}},
              {{303, 302}, {201, 311}},
              {{576, 318}, {475, 323}},
              {{533, 283}, {428, 289}},
              {{480, 290}, {375, 308}}},
    .nailFallDuration = 0.3f,
    .nailHitTest = NailHitTest::NailSprites,
};

}  // namespace

const HairSalonAnimal& Duck_HairSalon::record() { return kDuck; }
