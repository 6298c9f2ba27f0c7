#include "Elephant_HairSalon.h"

namespace {

constexpr const char* kIdleFrames[] = {
    "hairview_elephant_eye_animation1.png",  "hairview_elephant_eye_animation2.png",
    "hairview_elephant_eye_animation3.png",  "hairview_elephant_eye_animation2.png",
    "hairview_elephant_eye_animation1.png",  "hairview_elephant_lips_animation1.png",
    "hairview_elephant_lips_animation2.png", "hairview_elephant_lips_animation3.png"};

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
    .tufts = {{{375, 673}, 430},
              {{452, 630}, 430},
              {{280, 616}, 430},
              {{331, 296}, 200},
              {{407, 479}, 100},
              {{369, 352}, 100},
              {{447, 310}, 100},
              {{315, 395}, 430},
              {{376, 543}, 430},
              {{438, 386}, 250},
              {{292, 487}, 200},
              {{377, 604}, 430},
              {{332, 220}, 100}},
    .combTargets = CombTargets::FaceOrBody,
    .particlePattern = "elephant_hair_particle_%d.png",
    .zoom = {"nail_elephant_zoom.png", {384, 622}},
    .nailPattern = "elephant_nail%d.png",
    .nails = {{{268, 246}, {154, 236}},
              {{310, 244}, {196, 230}},
              {{347, 242}, {230, 230}},
              {{472, 400}, {359, 396}},
              {{510, 403}, {399, 401}},
              {{546, 401}, {435, 401}},
              {{508, 291}, {395, 291}},
              {{542, 294}, {428, 294}},
              {{579, 298}, {464, 302}}},
    .nailHitTest = NailHitTest::NailSprites,
};

}  // namespace

const HairSalonAnimal& Elephant_HairSalon::record() { return kElephant; }
