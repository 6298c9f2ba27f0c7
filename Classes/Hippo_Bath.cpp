#include "Hippo_Bath.h"

namespace {

constexpr const char* kIdleFrames[] = {
    "hippo_eye_animation1.png",  "hippo_eye_animation2.png",  "hippo_eye_animation3.png", "hippo_lips_animation1.png",
    "hippo_lips_animation2.png", "hippo_lips_animation3.png", "hippo_eye_animation3.png", "hippo_eye_animation2.png",
};

// The first eight points and the last are the hand-placed ones; the points between fill the animal and the
// tub evenly inside the same bounds.
constexpr BathPoint kFoamPoints[] = {
    {324, 735}, {398, 736}, {452, 718}, {277, 707}, {253, 656}, {235, 601}, {268, 531}, {347, 555}, {112, 240},
    {720, 246}, {470, 122}, {380, 790}, {476, 759}, {525, 703}, {329, 682}, {378, 675}, {483, 675}, {546, 654},
    {434, 647}, {203, 640}, {301, 633}, {371, 626}, {567, 612}, {182, 598}, {511, 598}, {441, 591}, {294, 577},
    {392, 577}, {546, 563}, {609, 556}, {504, 535}, {399, 528}, {455, 521}, {567, 514}, {343, 507}, {301, 486},
    {420, 486}, {609, 486}, {168, 479}, {238, 479}, {490, 479}, {378, 465}, {567, 451}, {336, 437}, {455, 437},
    {623, 437}, {182, 430}, {399, 423}, {504, 423}, {294, 416}, {238, 409}, {343, 388}, {595, 388}, {175, 374},
    {399, 374}, {469, 374}, {539, 374}, {266, 332}, {336, 332}, {511, 332}, {126, 325}, {217, 325}, {399, 325},
    {574, 325}, {644, 325}, {175, 304}, {434, 290}, {679, 290}, {336, 283}, {504, 283}, {231, 276}, {623, 276},
    {287, 269}, {154, 262}, {392, 262}, {546, 248}, {434, 241}, {483, 241}, {350, 227}, {595, 227}, {189, 213},
    {238, 213}, {644, 213}, {399, 206}, {525, 199}, {147, 192}, {294, 192}, {448, 192}, {679, 178}, {217, 171},
    {567, 164}, {329, 150}, {413, 143}, {182, 136}, {259, 136}, {133, 129}, {609, 129}, {672, 129}, {532, 122},
    {183, 532},
};

constexpr BathPoint kPatchPoints[] = {
    {381, 662}, {330, 546}, {427, 528}, {374, 540}, {304, 454}, {345, 404}, {296, 369},
    {334, 330}, {300, 286}, {385, 358}, {400, 289}, {393, 441}, {440, 400}, {432, 323},
    {478, 473}, {481, 377}, {472, 296}, {528, 450}, {247, 470},
};

constexpr BathTail kTail{"hippo_tail.png", {275, 353}, {1, 1}, 10, -5};

static_assert(std::size(kFoamPoints) == 100);
static_assert(std::size(kPatchPoints) == 19);

}  // namespace

const BathAnimal& Hippo_Bath::animal() {
  static constexpr BathAnimal kAnimal{
      .analyticsName = "Hippo_Bath",
      .tail = &kTail,
      .bodyPicture = "hippo_body.png",
      .bodyPoint = {385, 341},
      .facePicture = "hippo_normal.png",
      .facePoint = {372, 447},
      .idleFrames = kIdleFrames,
      .restFrame = "hippo_eye_animation1.png",
      .restRepeats = 13,
      .showerFace = "hippo_eye_animation3.png",
      .headRect = {335, 460, 620, 740},
      .restSpot = {356, 740},
      .foamPoints = kFoamPoints,
      .patchPoints = kPatchPoints,
      .animalId = AnimalHippo,
  };
  return kAnimal;
}

Hippo_Bath::Hippo_Bath() : FramedScene(animal()) {}
