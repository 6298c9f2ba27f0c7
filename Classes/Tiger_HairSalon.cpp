#include "Tiger_HairSalon.h"

namespace {

constexpr const char* kIdleFrames[] = {
    "hairview_tigar_eye_animation4.png",  "hairview_tigar_eye_animation3.png",  "hairview_tigar_eye_animation2.png",
    "hairview_tigar_eye_animation1.png",  "hairview_tigar_lips_animation3.png", "hairview_tigar_lips_animation2.png",
    "hairview_tigar_lips_animation1.png", "hairview_tigar_eye_animation2.png",  "hairview_tigar_eye_animation3.png"};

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
    .tufts = {{{354, 724}, 430},
              {{482, 628}, 430},
              {{280, 616}, 430},
              {{312, 302}, 200},
              {{462, 228}, 100},
              {{369, 352}, 100},
              {{452, 316}, 100},
              {{273, 521}, 430},
              {{484, 524}, 430},
              {{472, 405}, 250},
              {{336, 437}, 200},
              {{377, 604}, 430},
              {{311, 195}, 100}},
    .tuftFallDuration = 0.5f,
    .combTargets = CombTargets::FaceOrBody,
    .particlePattern = "tiger_hair_particle_%d.png",
    .zoom = {"nail_tiger_zoom.png", {326, 701}},
    .nailPattern = "tiger_nail_%d.png",
    // the tiger's hit boxes sit a few units off the nails they catch for
    .nails = {{{163, 455}, {61, 466}, {{170, 462}}},
              {{178, 358}, {79, 368}, {{187, 365}}},
              {{224, 347}, {120, 348}, {{223, 350}}},
              {{283, 345}, {178, 343}, {{283, 346}}},
              {{460, 393}, {365, 403}, {{471, 401}}},
              {{511, 400}, {412, 401}, {{514, 405}}},
              {{549, 408}, {456, 410}, {{557, 413}}},
              {{435, 488}, {339, 502}, {{444, 495}}},
              {{487, 493}, {386, 500}, {{491, 497}}},
              {{528, 501}, {434, 509}, {{537, 505}}}},
    .nailHitTest = NailHitTest::HitBoxes,
};

}  // namespace

const HairSalonAnimal& Tiger_HairSalon::record() { return kTiger; }
