/*
 * Holds the elephant's numbers and pictures for the shared bath: two point tables, an idle picture
 * list and the one record that ties them together. The constructor hands the record to the
 * FramedScene base, which is the only step run here when a scene is made. The record is the same
 * object on every call, so all elephant baths share it and nothing in it can be changed at run
 * time.
 */
#include "Elephant_Bath.h"

namespace {

// This is a sequence, not a set: elephant_eye_animation2.png stands second and last, and dropping
// the repeat would shorten the list from seven entries to six.
constexpr const char* kIdleFrames[] = {
    "elephant_eye_animation1.png",  "elephant_eye_animation2.png",  "elephant_eye_animation3.png",
    "elephant_lips_animation1.png", "elephant_lips_animation2.png", "elephant_lips_animation3.png",
    "elephant_eye_animation2.png",
};

// The first eight points and the last are the hand-placed ones; the points between spread evenly over the
// animal where it shows above the tub's rim and over the rim itself, clear of the button columns at both edges.
constexpr stage::Vec2 kFoamPoints[] = {
    {284, 627}, {357, 647}, {434, 649}, {495, 611}, {522, 558}, {496, 510}, {462, 452}, {385, 455}, {142, 261},
    {618, 261}, {345, 261}, {240, 387}, {478, 310}, {268, 506}, {240, 282}, {387, 352}, {401, 555}, {303, 331},
    {310, 429}, {541, 261}, {324, 562}, {422, 261}, {247, 569}, {443, 387}, {331, 492}, {436, 506}, {464, 562},
    {338, 380}, {184, 296}, {289, 261}, {394, 611}, {380, 506}, {373, 303}, {429, 324}, {485, 261}, {576, 296},
    {394, 401}, {345, 604}, {436, 597}, {345, 338}, {471, 352}, {352, 422}, {422, 436}, {205, 261}, {324, 296},
    {520, 296}, {275, 366}, {289, 471}, {303, 527}, {359, 541}, {289, 583}, {275, 303}, {380, 268}, {205, 394},
    {303, 394}, {338, 457}, {429, 471}, {240, 534}, {576, 261}, {450, 282}, {142, 296}, {408, 296}, {611, 296},
    {422, 359}, {464, 527}, {275, 548}, {366, 576}, {471, 485}, {408, 520}, {436, 541}, {492, 548}, {366, 478},
    {317, 359}, {373, 380}, {401, 485}, {485, 583}, {170, 268}, {317, 268}, {513, 268}, {212, 289}, {548, 289},
    {484, 649},
};

constexpr stage::Vec2 kPatchPoints[] = {
    {318, 631}, {386, 643}, {361, 566}, {457, 641}, {417, 565}, {357, 460}, {430, 447}, {504, 459},
    {514, 561}, {269, 567}, {278, 486}, {319, 365}, {350, 303}, {390, 341}, {391, 260}, {422, 310},
    {481, 341}, {444, 356}, {483, 266}, {308, 278}, {379, 407}, {307, 438},
};

// Adding or removing a point stops the build until this number is changed too. The 82 are the nine
// hand-placed points and 73 spread ones.
static_assert(std::size(kFoamPoints) == 82);
// The class declaration uses BATH_DRYER_ANIMATIONS_22, the same count, so look at both when the
// patch table changes length.
static_assert(std::size(kPatchPoints) == 22);

}  // namespace

const BathAnimal& Elephant_Bath::record() {
  // Being constexpr, the record is complete before any code runs, so record() may be called at any
  // time. headRect reads as two corners, 180 wide (335 to 515) and 160 high (460 to 620); taken as
  // origin and size it would reach x 850, past the 768 design width. restSpot {356, 610} lies
  // inside it.
  static constexpr BathAnimal kAnimal{
      .analyticsName = "Elephant_Bath",
      .tail = IdleLoop::Tail{.picture = "elephant_tail.png",
                             .position = {317, 272},
                             .anchor = {1, 0},
                             .firstAngle = 45,
                             .secondAngle = -30},
      .bodyPicture = "elephant_body.png",
      .bodyPoint = {395, 287},
      .facePicture = "elephant_normal.png",
      .facePoint = {375, 356},
      .idle = {.frames = kIdleFrames, .fill = "elephant_eye_animation1.png", .fillCount = 13},
      .idleAtSetup = false,
      .showerFace = "elephant_eye_animation3.png",
      .soapFace = "elephant_eye_animation3.png",
      .headRect = {335, 460, 515, 620},
      .restSpot = {356, 610},
      .foamPoints = kFoamPoints,
      .patchPoints = kPatchPoints,
      .bodyDropCount = 40,
      .animalId = AnimalElephant,
  };
  return kAnimal;
}

Elephant_Bath::Elephant_Bath() : FramedScene(record()) {}
