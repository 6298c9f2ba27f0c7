/*
 * Supplies the data that turns the shared bath into the tiger's: pictures, points and flags in one
 * constant record. The constructor hands that record to the base, and the file has no behaviour of
 * its own.
 */
#include "Tiger_Bath.h"

namespace {

// Eye pictures 1 to 4, lips 1 to 3, then eye 3 and 2 as the way back towards eye 1, which is also
// the fill picture.
constexpr const char* kIdleFrames[] = {
    "tiger_eye_animation1.png",  "tiger_eye_animation2.png",  "tiger_eye_animation3.png",
    "tiger_eye_animation4.png",  "tiger_lips_animation1.png", "tiger_lips_animation2.png",
    "tiger_lips_animation3.png", "tiger_eye_animation3.png",  "tiger_eye_animation2.png",
};

constexpr stage::Vec2 kFoamPoints[] = {
    {190, 321}, {217, 377}, {253, 442}, {266, 505}, {290, 577}, {343, 613}, {409, 654}, {480, 644}, {537, 585},
    {555, 526}, {577, 483}, {596, 429}, {611, 358}, {635, 306}, {467, 594}, {399, 582}, {351, 540}, {480, 551},
    {410, 520}, {313, 458}, {341, 394}, {470, 398}, {534, 474}, {526, 413}, {407, 356}, {308, 379}, {251, 374},
    {251, 310}, {326, 326}, {544, 349}, {472, 337}, {545, 287}, {599, 266}, {508, 249}, {400, 251}, {452, 286},
    {389, 308}, {352, 267}, {305, 263}, {270, 260}, {227, 265}, {186, 270}, {121, 223}, {642, 255}, {663, 212},
    {93, 175},  {699, 180}, {630, 449}, {614, 524}, {302, 635},
};

constexpr stage::Vec2 kPatchPoints[] = {
    {363, 267}, {348, 348}, {310, 446}, {315, 518}, {361, 552}, {416, 562}, {405, 483},
    {475, 550}, {514, 501}, {474, 441}, {487, 355}, {417, 391}, {392, 327}, {433, 332},
    {477, 287}, {411, 270}, {320, 310}, {274, 466}, {538, 466},
};

// The array lengths come from the initialisers, so a lost or added point would otherwise compile
// unnoticed. The header's BATH_DRYER_ANIMATIONS_19 carries the same number as the patch points.
static_assert(std::size(kFoamPoints) == 50);
static_assert(std::size(kPatchPoints) == 19);

}  // namespace

const BathAnimal& Tiger_Bath::record() {
  // Static, because callers receive a reference. Designated initialisers must stay in the order in
  // which BathAnimal declares its fields.
  static constexpr BathAnimal kAnimal{
      .analyticsName = "Tiger_Bath",
      .tail = IdleLoop::Tail{.picture = "tiger_tail.png",
                             .position = {363, 268},
                             .anchor = {1, 0},
                             .firstAngle = 45,
                             .secondAngle = -30},
      .bodyPicture = "tiger_body.png",
      .bodyPoint = {418, 287},
      .facePicture = "tiger_normal.png",
      .facePoint = {411, 345},
      .idle = {.frames = kIdleFrames, .fill = "tiger_eye_animation1.png", .fillCount = 13},
      .showerFace = "tiger_eye_animation4.png",
      .headRect = {335, 460, 515, 620},
      .restSpot = {356, 610},
      .foamPoints = kFoamPoints,
      .patchPoints = kPatchPoints,
      .logsTouchEnd = true,
      .dryerHiddenOnRelease = true,
      .animalId = AnimalTiger,
  };
  return kAnimal;
}

Tiger_Bath::Tiger_Bath() : FramedScene(record()) {}
