/*
 * Holds the giraffe's data for the shared bath: the idle pictures, the foam and patch points, and
 * the record that joins them. The constructor passes the record to the FramedScene base and does
 * nothing more itself. Since the points are tied to where the body and face pictures stand, moving
 * bodyPoint or facePoint calls for another look at both tables.
 */
#include "Giraffe_Bath.h"

namespace {

// The pictures are found by these exact strings, so the spelling "animiation" must stay the same
// here and in showerFace. The first two names return in reverse order at the end, which brings the
// sequence back to its first picture.
constexpr const char* kIdleFrames[] = {
    "giraffe_eye_animiation1.png", "giraffe_eye_animiation2.png", "giraffe_lips_animation1.png",
    "giraffe_lips_animation2.png", "giraffe_lips_animation3.png", "giraffe_eye_animiation2.png",
    "giraffe_eye_animiation1.png",
};

// The first eight points and the last are the hand-placed ones; the points between spread evenly over the
// animal where it shows above the tub's rim and over the rim itself, clear of the button columns at both edges.
constexpr stage::Vec2 kFoamPoints[] = {
    {330, 680}, {385, 710}, {450, 675}, {499, 640}, {569, 597}, {272, 739}, {348, 752}, {293, 683}, {148, 257},
    {449, 313}, {386, 488}, {617, 285}, {288, 348}, {547, 439}, {351, 257}, {386, 593}, {477, 537}, {379, 390},
    {246, 257}, {526, 257}, {456, 432}, {519, 355}, {379, 320}, {316, 614}, {316, 411}, {197, 299}, {344, 544},
    {449, 600}, {414, 257}, {302, 292}, {435, 369}, {603, 453}, {414, 537}, {379, 649}, {470, 257}, {442, 488},
    {561, 299}, {442, 726}, {505, 306}, {365, 439}, {337, 362}, {498, 404}, {582, 257}, {414, 453}, {491, 579},
    {421, 635}, {253, 299}, {477, 348}, {540, 628}, {190, 257}, {148, 299}, {337, 320}, {414, 411}, {344, 586},
    {407, 677}, {288, 257}, {414, 299}, {393, 355}, {463, 635}, {463, 397}, {379, 523}, {442, 565}, {351, 621},
    {379, 278}, {442, 278}, {714, 145},
};

constexpr stage::Vec2 kPatchPoints[] = {
    {360, 671}, {384, 608}, {440, 637}, {490, 608}, {465, 508}, {377, 535}, {407, 468},
    {267, 572}, {324, 420}, {321, 345}, {380, 300}, {372, 379}, {451, 321}, {407, 331},
    {489, 306}, {342, 297}, {451, 252}, {496, 512}, {310, 682},
};

// Nine hand-placed points and 57 spread ones make 66; a change in the table's length fails the
// build here.
static_assert(std::size(kFoamPoints) == 66);
// The same count as in BATH_DRYER_ANIMATIONS_19 in the class declaration, so keep the two in step.
static_assert(std::size(kPatchPoints) == 19);

}  // namespace

const BathAnimal& Giraffe_Bath::record() {
  // idleAtSetup, soapFace and bodyDropCount are left out, so they take the defaults of BathAnimal,
  // where the elephant's record sets its own. headRect spans 215 by 190 when read as corners (335
  // to 550, 460 to 650), and restSpot at y 730 lies 80 above its top edge.
  static constexpr BathAnimal kAnimal{
      .analyticsName = "Giraffe_Bath",
      .tail = IdleLoop::Tail{.picture = "giraffe_tail.png",
                             .position = {493, 330},
                             .anchor = {0, 0},
                             .firstAngle = 10,
                             .secondAngle = -5},
      .bodyPicture = "giraffe_body.png",
      .bodyPoint = {400, 315},
      .facePicture = "giraffe_normal.png",
      .facePoint = {415, 435},
      .idle = {.frames = kIdleFrames, .fill = "giraffe_normal.png", .fillCount = 17},
      .showerFace = "giraffe_eye_animiation2.png",
      .headRect = {335, 460, 550, 650},
      .restSpot = {356, 730},
      .foamPoints = kFoamPoints,
      .patchPoints = kPatchPoints,
      .animalId = AnimalGiraffe,
  };
  return kAnimal;
}

Giraffe_Bath::Giraffe_Bath() : FramedScene(record()) {}
