/*
 * Supplies the hippo's data for the bath: pictures, positions, idle frames, and the foam and patch
 * points. The constructor hands the record to the shared scene frame, so there is no hippo logic
 * here; a change to the data is a change to the scene.
 */
#include "Hippo_Bath.h"

namespace {

// The eye goes through 1, 2, 3, then the lips move, and the eye returns through 3 and 2. Picture 1
// is missing at the end because the record's fill supplies it, 13 times, making 21 pictures with
// these 8.
constexpr const char* kIdleFrames[] = {
    "hippo_eye_animation1.png",  "hippo_eye_animation2.png",  "hippo_eye_animation3.png", "hippo_lips_animation1.png",
    "hippo_lips_animation2.png", "hippo_lips_animation3.png", "hippo_eye_animation3.png", "hippo_eye_animation2.png",
};

// The first eight points and the last are the hand-placed ones; the points between spread evenly over the
// animal where it shows above the tub's rim and over the rim itself, clear of the button columns at both edges.
constexpr stage::Vec2 kFoamPoints[] = {
    {324, 735}, {398, 736}, {452, 718}, {277, 707}, {253, 656}, {235, 601}, {268, 531}, {347, 555}, {616, 262},
    {336, 262}, {140, 297}, {483, 409}, {266, 388}, {476, 269}, {469, 591}, {371, 437}, {399, 339}, {238, 276},
    {441, 500}, {364, 647}, {546, 297}, {322, 339}, {301, 465}, {406, 262}, {469, 339}, {434, 654}, {301, 605},
    {406, 584}, {378, 500}, {420, 402}, {322, 402}, {266, 325}, {308, 661}, {182, 262}, {371, 381}, {455, 451},
    {315, 514}, {287, 269}, {371, 297}, {434, 304}, {357, 696}, {441, 549}, {504, 367}, {406, 465}, {406, 689},
    {504, 311}, {392, 542}, {364, 598}, {518, 262}, {343, 472}, {574, 262}, {301, 563}, {203, 297}, {595, 297},
    {434, 360}, {287, 423}, {399, 626}, {315, 297}, {434, 612}, {357, 332}, {329, 437}, {315, 696}, {140, 262},
    {371, 262}, {441, 262}, {469, 304}, {287, 353}, {469, 374}, {273, 584}, {336, 619}, {350, 521}, {329, 584},
    {336, 367}, {406, 374}, {357, 409}, {448, 416}, {406, 430}, {406, 514}, {378, 570}, {392, 661}, {266, 290},
    {301, 381}, {343, 668}, {385, 710}, {210, 269}, {168, 290}, {343, 290}, {399, 290}, {294, 318}, {427, 332},
    {259, 360}, {434, 472}, {434, 577}, {294, 633}, {434, 696}, {322, 542}, {546, 262}, {497, 339}, {392, 402},
    {183, 532},
};

constexpr stage::Vec2 kPatchPoints[] = {
    {381, 662}, {330, 546}, {427, 528}, {374, 540}, {304, 454}, {345, 404}, {296, 369},
    {334, 330}, {300, 286}, {385, 358}, {400, 289}, {393, 441}, {440, 400}, {432, 323},
    {478, 473}, {481, 377}, {472, 296}, {528, 450}, {247, 470},
};

// Adding or removing a point stops the build until the count here is changed too.
static_assert(std::size(kFoamPoints) == 100);
static_assert(std::size(kPatchPoints) == 19);

}  // namespace

// The record is a single static constant, so the reference stays valid for the whole program. The
// tables it refers to are static as well and live as long.
const BathAnimal& Hippo_Bath::record() {
  // The tail's anchor {1, 1} is the top right corner of its picture, so that corner sits at {275,
  // 353} and the tail turns about it between the angles 10 and -5.
  static constexpr BathAnimal kAnimal{
      .analyticsName = "Hippo_Bath",
      .tail = IdleLoop::Tail{.picture = "hippo_tail.png",
                             .position = {275, 353},
                             .anchor = {1, 1},
                             .firstAngle = 10,
                             .secondAngle = -5},
      .bodyPicture = "hippo_body.png",
      .bodyPoint = {385, 341},
      .facePicture = "hippo_normal.png",
      .facePoint = {372, 447},
      .idle = {.frames = kIdleFrames, .fill = "hippo_eye_animation1.png", .fillCount = 13},
      .showerFace = "hippo_eye_animation3.png",
      .headRect = {335, 460, 620, 740},
      .restSpot = {356, 740},
      .foamPoints = kFoamPoints,
      .patchPoints = kPatchPoints,
      .animalId = AnimalHippo,
  };
  return kAnimal;
}

// record() has to be static, because it is called here before the base class has been constructed.
Hippo_Bath::Hippo_Bath() : FramedScene(record()) {}
