#include "Rhino_Bath.h"

namespace {

constexpr const char* kIdleFrames[] = {
    "rhino_eye_animation1.png",  "rhino_eye_animation2.png",  "rhino_eye_animation3.png",
    "rhino_lips_animation1.png", "rhino_lips_animation2.png", "rhino_lips_animation3.png",
    "rhino_lips_animation4.png", "rhino_eye_animation3.png",  "rhino_eye_animation2.png",
};

// The first eight points and the last are the hand-placed ones; the points between fill the animal and the
// tub evenly inside the same bounds.
constexpr BathPoint kFoamPoints[] = {
    {244, 355}, {229, 312}, {247, 242}, {312, 270}, {295, 332}, {283, 410}, {374, 334}, {398, 285}, {71, 250},
    {734, 262}, {420, 83},  {440, 742}, {386, 713}, {330, 692}, {267, 657}, {491, 650}, {582, 643}, {372, 636},
    {435, 622}, {309, 615}, {253, 587}, {540, 587}, {358, 580}, {477, 559}, {617, 545}, {288, 524}, {421, 517},
    {512, 510}, {225, 503}, {617, 482}, {323, 475}, {176, 468}, {561, 468}, {498, 454}, {659, 440}, {442, 426},
    {379, 412}, {540, 412}, {204, 405}, {596, 398}, {491, 377}, {435, 363}, {645, 356}, {533, 328}, {470, 314},
    {106, 307}, {687, 300}, {568, 279}, {162, 272}, {456, 258}, {645, 244}, {379, 223}, {127, 216}, {554, 216},
    {302, 209}, {491, 209}, {204, 202}, {722, 188}, {631, 181}, {358, 167}, {253, 160}, {414, 153}, {547, 146},
    {680, 146}, {92, 139},  {302, 125}, {617, 125}, {477, 111}, {162, 104}, {246, 97},  {722, 97},  {351, 90},
    {533, 83},  {666, 83},  {717, 361},
};

constexpr BathPoint kPatchPoints[] = {
    {362, 535}, {433, 584}, {492, 566}, {552, 448}, {414, 417}, {318, 394}, {424, 511},
    {601, 492}, {338, 303}, {432, 305}, {380, 278}, {504, 290}, {269, 361}, {298, 310},
    {267, 263}, {458, 251}, {327, 480}, {551, 561}, {589, 414},
};

constexpr BathTail kTail{"rhino_tail.png", {266, 410}, {1, 1}, 10, -5};

static_assert(std::size(kFoamPoints) == 75);
static_assert(std::size(kPatchPoints) == 19);

}  // namespace

const BathAnimal& Rhino_Bath::animal() {
  static constexpr BathAnimal kAnimal{
      .analyticsName = "Rhino_Bath",
      .tail = &kTail,
      .bodyPicture = "rhino_body.png",
      .bodyPoint = {396, 302},
      .facePicture = "rhino_normal.png",
      .facePoint = {436, 307},
      .idleFrames = kIdleFrames,
      .restFrame = "rhino_eye_animation1.png",
      .restRepeats = 13,
      .showerFace = "rhino_eye_animation3.png",
      .headRect = {335, 460, 515, 620},
      .restSpot = {356, 610},
      .foamPoints = kFoamPoints,
      .patchPoints = kPatchPoints,
      .animalId = AnimalRhino,
  };
  return kAnimal;
}

Rhino_Bath::Rhino_Bath() : FramedScene(animal()) {}
