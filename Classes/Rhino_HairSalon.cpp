/*
 * Gives the shared salon design the rhino's data: face and body pictures, idle frames, hair tufts,
 * nails and the rules for combing and nail hits. The class adds only record(), and its constructor
 * passes the result to the base. The frame names are kept apart from the record, which refers to
 * them.
 */
#include "Rhino_HairSalon.h"

namespace {

// The fill picture, the plain face, is not one of these frames, unlike in the bath and dress-up
// records.
constexpr const char* kIdleFrames[] = {"hairview_rhino_eye_animation1.png",  "hairview_rhino_eye_animation2.png",
                                       "hairview_rhino_eye_animation3.png",  "hairview_rhino_lips_animation1.png",
                                       "hairview_rhino_lips_animation2.png", "hairview_rhino_lips_animation3.png",
                                       "hairview_rhino_lips_animation4.png"};

// There are 13 tufts and 9 nails. Each tuft's fallY lies below its spot's y: 430 for the four
// highest, 200 for one and 100 for the other eight. Only one tuft sets jumpTarget, 79 units above
// its spot; the rest keep that field's default. Each nail's snap point lies to the left of its
// spot, by 97 to 116 units.
const HairSalonAnimal kRhino{
    .className = "Rhino_HairSalon",
    .animalId = AnimalRhino,
    .face = {"hairview_rhino_normal.png", {457, 326}},
    .body = {"hairview_rhino_body.png", {381, 323}},
    .tail =
        IdleLoop::Tail{
            .picture = "rhino_tail.png", .position = {254, 441}, .anchor = {1, 1}, .firstAngle = 10, .secondAngle = -5},
    .idle = {.frames = kIdleFrames, .fill = "hairview_rhino_normal.png", .fillCount = 13},
    .tufts = {{.spot = {529, 596}, .fallY = 430},
              {.spot = {452, 625}, .fallY = 430},
              {.spot = {459, 557}, .fallY = 430},
              {.spot = {615, 496}, .fallY = 200},
              {.spot = {271, 262}, .fallY = 100},
              // hops up off the back before it falls
              {.spot = {369, 352}, .fallY = 100, .jumpTarget = stage::Vec2{357, 431}},
              {.spot = {464, 236}, .fallY = 100},
              {.spot = {380, 306}, .fallY = 100},
              {.spot = {300, 338}, .fallY = 100},
              {.spot = {464, 280}, .fallY = 100},
              {.spot = {382, 217}, .fallY = 100},
              {.spot = {368, 541}, .fallY = 430},
              {.spot = {261, 404}, .fallY = 100}},
    .combTargets = CombTargets::FaceOrBody,
    // the rhino sheds the elephant's hair pictures
    .particlePattern = "elephant_hair_particle_%d.png",
    .zoom = {"nail_rhino_zoom.png", {384, 622}},
    .nailPattern = "rhino_nail%d.png",
    .nails = {{.spot = {280, 338}, .snap = {176, 348}},
              {.spot = {234, 333}, .snap = {124, 330}},
              {.spot = {187, 326}, .snap = {74, 327}},
              {.spot = {671, 337}, .snap = {574, 346}},
              {.spot = {644, 325}, .snap = {545, 330}},
              {.spot = {344, 293}, .snap = {228, 271}},
              {.spot = {392, 291}, .snap = {280, 260}},
              {.spot = {453, 290}, .snap = {343, 274}},
              {.spot = {610, 318}, .snap = {502, 315}}},
    .nailHitTest = NailHitTest::NailSprites,
};

}  // namespace

// Returns the one shared object, so every scene of this class reads the same data and none may
// change it.
const HairSalonAnimal& Rhino_HairSalon::record() { return kRhino; }
