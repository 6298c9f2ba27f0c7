#include "Giraffe_HairSalon.h"

namespace {

constexpr const char* kIdleFrames[] = {"hairview_giraffe_eye_animiation1.png", "hairview_giraffe_eye_animiation2.png",
                                       "hairview_giraffe_normal.png",          "hairview_giraffe_lips_animation1.png",
                                       "hairview_giraffe_lips_animation2.png", "hairview_giraffe_lips_animation3.png"};

const HairSalonAnimal kGiraffe{
    .className = "Giraffe_HairSalon",
    .animalId = AnimalGiraffe,
    .face = {"hairview_giraffe_normal.png", {411, 446}},
    .body = {"hairview_giraffe_body.png", {386, 329}},
    .tail = IdleLoop::Tail{.picture = "giraffe_tail.png",
                           .position = {482, 336},
                           .anchor = {0, 0},
                           .firstAngle = 10,
                           .secondAngle = -5},
    .idle = {.frames = kIdleFrames, .fill = "hairview_giraffe_normal.png", .fillCount = 11},
    .tufts = {{{397, 648}, 430},
              {{442, 480}, 430},
              {{255, 572}, 430},
              {{340, 428}, 200},
              {{371, 349}, 100},
              {{444, 332}, 100},
              {{362, 300}, 100},
              {{382, 599}, 430},
              {{516, 582}, 430},
              {{281, 681}, 250}},
    .combTargets = CombTargets::FaceOrBody,
    .particlePattern = "giraffe_hair_particle_%d.png",
    .zoom = {"nail_giraffe_zoom.png", {426, 701}},
    .nailPattern = "giraffe_nail%d.png",
    .nails = {{{577, 339}, {473, 343}},
              {{542, 325}, {433, 335}},
              {{504, 329}, {389, 333}},
              {{467, 361}, {355, 371}},
              {{433, 362}, {323, 367}},
              {{401, 366}, {289, 372}},
              {{200, 457}, {99, 457}},
              {{182, 424}, {84, 422}},
              {{160, 394}, {63, 393}},
              {{267, 318}, {158, 331}},
              {{303, 318}, {192, 325}},
              {{336, 323}, {224, 330}}},
    .nailHitTest = NailHitTest::HitBoxes,
};

}  // namespace

const HairSalonAnimal& Giraffe_HairSalon::record() { return kGiraffe; }
