/*
 * Gives the shared hair salon everything particular to the giraffe, from picture names to the
 * places of tufts and nails. The data moves one way: the constructor reads the record and hands it
 * to the base, and nothing here writes to it. The coordinates belong to this scene's own picture
 * positions, so the tail is at {482, 336} here and at {493, 330} in the bath.
 */
#include "Giraffe_HairSalon.h"

namespace {

// The third entry is the normal face, which is also the record's face picture and its fill, so
// renaming that picture means changing three places.
constexpr const char* kIdleFrames[] = {"hairview_giraffe_eye_animiation1.png", "hairview_giraffe_eye_animiation2.png",
                                       "hairview_giraffe_normal.png",          "hairview_giraffe_lips_animation1.png",
                                       "hairview_giraffe_lips_animation2.png", "hairview_giraffe_lips_animation3.png"};

// This record picks HitBoxes for the nail test, where the duck and the elephant use NailSprites.
// The twelve nails form four groups of three, and each snap is 97 to 115 left of its spot; the
// first has x 577 and 473, so 104. The patterns take one integer each, so a changed name must keep
// its single %d.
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
    .tufts = {{.spot = {397, 648}, .fallY = 430},
              {.spot = {442, 480}, .fallY = 430},
              {.spot = {255, 572}, .fallY = 430},
              {.spot = {340, 428}, .fallY = 200},
              {.spot = {371, 349}, .fallY = 100},
              {.spot = {444, 332}, .fallY = 100},
              {.spot = {362, 300}, .fallY = 100},
              {.spot = {382, 599}, .fallY = 430},
              {.spot = {516, 582}, .fallY = 430},
              {.spot = {281, 681}, .fallY = 250}},
    .combTargets = CombTargets::FaceOrBody,
    .particlePattern = "giraffe_hair_particle_%d.png",
    .zoom = {"nail_giraffe_zoom.png", {426, 701}},
    .nailPattern = "giraffe_nail%d.png",
    .nails = {{.spot = {577, 339}, .snap = {473, 343}},
              {.spot = {542, 325}, .snap = {433, 335}},
              {.spot = {504, 329}, .snap = {389, 333}},
              {.spot = {467, 361}, .snap = {355, 371}},
              {.spot = {433, 362}, .snap = {323, 367}},
              {.spot = {401, 366}, .snap = {289, 372}},
              {.spot = {200, 457}, .snap = {99, 457}},
              {.spot = {182, 424}, .snap = {84, 422}},
              {.spot = {160, 394}, .snap = {63, 393}},
              {.spot = {267, 318}, .snap = {158, 331}},
              {.spot = {303, 318}, .snap = {192, 325}},
              {.spot = {336, 323}, .snap = {224, 330}}},
    .nailHitTest = NailHitTest::HitBoxes,
};

}  // namespace

const HairSalonAnimal& Giraffe_HairSalon::record() { return kGiraffe; }
