#include "Elephant_Bath.h"

namespace {

constexpr const char* kIdleFrames[] = {
    "elephant_eye_animation1.png",  "elephant_eye_animation2.png",  "elephant_eye_animation3.png",
    "elephant_lips_animation1.png", "elephant_lips_animation2.png", "elephant_lips_animation3.png",
    "elephant_eye_animation2.png",
};

// The first eight points and the last are the hand-placed ones; the points between fill the animal and the
// tub evenly inside the same bounds.
constexpr BathPoint kFoamPoints[] = {
    {284, 627}, {357, 647}, {434, 649}, {495, 611}, {522, 558}, {496, 510}, {462, 452}, {385, 455}, {58, 262},
    {746, 258}, {300, 72},  {420, 688}, {576, 597}, {352, 583}, {254, 562}, {422, 555}, {611, 548}, {310, 541},
    {212, 513}, {569, 513}, {268, 506}, {352, 499}, {611, 471}, {205, 457}, {534, 457}, {303, 436}, {247, 415},
    {170, 408}, {408, 401}, {562, 401}, {632, 401}, {478, 394}, {310, 380}, {527, 359}, {191, 352}, {261, 352},
    {373, 352}, {590, 352}, {422, 324}, {632, 317}, {730, 317}, {555, 310}, {128, 303}, {338, 303}, {240, 296},
    {499, 296}, {681, 289}, {597, 275}, {170, 261}, {450, 261}, {289, 254}, {394, 247}, {114, 233}, {338, 226},
    {653, 212}, {233, 205}, {436, 205}, {492, 205}, {555, 205}, {709, 205}, {72, 191},  {310, 170}, {121, 163},
    {184, 163}, {401, 163}, {590, 163}, {681, 156}, {534, 149}, {240, 142}, {72, 135},  {723, 121}, {359, 114},
    {471, 114}, {639, 114}, {156, 93},  {583, 93},  {233, 86},  {79, 79},   {401, 72},  {520, 72},  {674, 72},
    {484, 649},
};

constexpr BathPoint kPatchPoints[] = {
    {318, 631}, {386, 643}, {361, 566}, {457, 641}, {417, 565}, {357, 460}, {430, 447}, {504, 459},
    {514, 561}, {269, 567}, {278, 486}, {319, 365}, {350, 303}, {390, 341}, {391, 260}, {422, 310},
    {481, 341}, {444, 356}, {483, 266}, {308, 278}, {379, 407}, {307, 438},
};

constexpr BathTail kTail{"elephant_tail.png", {317, 272}, {1, 0}, 45, -30};

static_assert(std::size(kFoamPoints) == 82);
static_assert(std::size(kPatchPoints) == 22);

}  // namespace

const BathAnimal& Elephant_Bath::animal() {
  static constexpr BathAnimal kAnimal{
      .analyticsName = "Elephant_Bath",
      .tail = &kTail,
      .bodyPicture = "elephant_body.png",
      .bodyPoint = {395, 287},
      .facePicture = "elephant_normal.png",
      .facePoint = {375, 356},
      .idleFrames = kIdleFrames,
      .restFrame = "elephant_eye_animation1.png",
      .restRepeats = 13,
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

Elephant_Bath::Elephant_Bath() : FramedScene(animal()) {}
