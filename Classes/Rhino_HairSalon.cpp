#include "Rhino_HairSalon.h"

namespace {

constexpr const char* kIdleFrames[] = {"hairview_rhino_eye_animation1.png",  "hairview_rhino_eye_animation2.png",
                                       "hairview_rhino_eye_animation3.png",  "hairview_rhino_lips_animation1.png",
                                       "hairview_rhino_lips_animation2.png", "hairview_rhino_lips_animation3.png",
                                       "hairview_rhino_lips_animation4.png"};

const HairSalonAnimal kRhino{
    .className = "Rhino_HairSalon",
    .animalId = AnimalRhino,
    .face = {"hairview_rhino_normal.png", {457, 326}},
    .body = {"hairview_rhino_body.png", {381, 323}},
    .tail =
        IdleLoop::Tail{
            .picture = "rhino_tail.png", .position = {254, 441}, .anchor = {1, 1}, .firstAngle = 10, .secondAngle = -5},
    .idle = {.frames = kIdleFrames, .fill = "hairview_rhino_normal.png", .fillCount = 13},
    .tufts = {{{529, 596}, 430},
              {{452, 625}, 430},
              {{459, 557}, 430},
              {{615, 496}, 200},
              {{271, 262}, 100},
              {{369, 352}, 100, {{357, 431}}},  // hops up off the back before it falls
              {{464, 236}, 100},
              {{380, 306}, 100},
              {{300, 338}, 100},
              {{464, 280}, 100},
              {{382, 217}, 100},
              {{368, 541}, 430},
              {{261, 404}, 100}},
    .combTargets = CombTargets::FaceOrBody,
    // the rhino sheds the elephant's hair pictures
    .particlePattern = "elephant_hair_particle_%d.png",
    .zoom = {"nail_rhino_zoom.png", {384, 622}},
    .nailPattern = "rhino_nail%d.png",
    .nails = {{{280, 338}, {176, 348}},
              {{234, 333}, {124, 330}},
              {{187, 326}, {74, 327}},
              {{671, 337}, {574, 346}},
              {{644, 325}, {545, 330}},
              {{344, 293}, {228, 271}},
              {{392, 291}, {280, 260}},
              {{453, 290}, {343, 274}},
              {{610, 318}, {502, 315}}},
    .nailHitTest = NailHitTest::NailSprites,
};

}  // namespace

const HairSalonAnimal& Rhino_HairSalon::record() { return kRhino; }
