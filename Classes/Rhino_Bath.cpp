/*
 * Supplies the rhino's pictures, positions and touch areas as one constant record and hands it to
 * the shared bath through the base constructor. There is no behaviour here: changing the rhino's
 * bath means editing the record or the arrays it names. The arrays have static storage, so they
 * last as long as the record that uses them.
 */
#include "Rhino_Bath.h"

namespace {

// The eye pictures run 1, 2, 3, then after the four lips pictures come back as 3, 2. The record's
// fill picture is eye 1, which completes that countdown, so reordering the frames breaks the join.
constexpr const char* kIdleFrames[] = {
    "rhino_eye_animation1.png",  "rhino_eye_animation2.png",  "rhino_eye_animation3.png",
    "rhino_lips_animation1.png", "rhino_lips_animation2.png", "rhino_lips_animation3.png",
    "rhino_lips_animation4.png", "rhino_eye_animation3.png",  "rhino_eye_animation2.png",
};

// The first eight points and the last are the hand-placed ones; the points between spread evenly over the
// animal where it shows above the tub's rim and over the rim itself, clear of the button columns at both edges.
constexpr stage::Vec2 kFoamPoints[] = {
    {244, 355}, {229, 312}, {247, 242}, {312, 270}, {295, 332}, {283, 410}, {374, 334}, {398, 285}, {498, 580},
    {575, 258}, {505, 419}, {358, 538}, {400, 440}, {141, 258}, {491, 321}, {449, 510}, {533, 496}, {442, 377},
    {463, 258}, {337, 475}, {351, 398}, {414, 566}, {519, 265}, {547, 314}, {456, 447}, {197, 265}, {617, 293},
    {393, 496}, {526, 363}, {435, 321}, {498, 531}, {358, 258}, {176, 307}, {393, 377}, {267, 286}, {498, 468},
    {337, 307}, {372, 580}, {316, 370}, {484, 370}, {456, 552}, {358, 440}, {428, 475}, {470, 405}, {428, 412},
    {428, 265}, {400, 531}, {253, 391}, {610, 258}, {484, 286}, {141, 293}, {575, 293}, {337, 342}, {463, 342},
    {414, 349}, {281, 370}, {526, 447}, {358, 503}, {232, 272}, {316, 405}, {260, 321}, {302, 300}, {281, 258},
    {547, 279}, {365, 293}, {449, 293}, {519, 300}, {379, 412}, {372, 468}, {463, 482}, {365, 363}, {484, 503},
    {400, 314}, {169, 272}, {717, 361},
};

constexpr stage::Vec2 kPatchPoints[] = {
    {362, 535}, {433, 584}, {492, 566}, {552, 448}, {414, 417}, {318, 394}, {424, 511},
    {601, 492}, {338, 303}, {432, 305}, {380, 278}, {504, 290}, {269, 361}, {298, 310},
    {267, 263}, {458, 251}, {327, 480}, {551, 561}, {589, 414},
};

// Pins the point count at compile time, so a pair dropped or added while editing the long list
// stops the build.
static_assert(std::size(kFoamPoints) == 75);
static_assert(std::size(kPatchPoints) == 19);

}  // namespace

const BathAnimal& Rhino_Bath::record() {
  // Designated initialisers must keep the order in which BathAnimal declares its fields; a field
  // left out takes its default.
  static constexpr BathAnimal kAnimal{
      .analyticsName = "Rhino_Bath",
      .tail = IdleLoop::Tail{.picture = "rhino_tail.png",
                             .position = {266, 410},
                             .anchor = {1, 1},
                             .firstAngle = 10,
                             .secondAngle = -5},
      .bodyPicture = "rhino_body.png",
      .bodyPoint = {396, 302},
      .facePicture = "rhino_normal.png",
      .facePoint = {436, 307},
      .idle = {.frames = kIdleFrames, .fill = "rhino_eye_animation1.png", .fillCount = 13},
      .showerFace = "rhino_eye_animation3.png",
      .headRect = {335, 460, 515, 620},
      .restSpot = {356, 610},
      .foamPoints = kFoamPoints,
      .patchPoints = kPatchPoints,
      .animalId = AnimalRhino,
  };
  return kAnimal;
}

// record() is static, so it can be called here before the base class has been constructed.
Rhino_Bath::Rhino_Bath() : FramedScene(record()) {}
