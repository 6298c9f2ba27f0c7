#include "Giraffe_Bath.h"

namespace {

constexpr const char* kIdleFrames[] = {
    "giraffe_eye_animiation1.png", "giraffe_eye_animiation2.png", "giraffe_lips_animation1.png",
    "giraffe_lips_animation2.png", "giraffe_lips_animation3.png", "giraffe_eye_animiation2.png",
    "giraffe_eye_animiation1.png",
};

// The first eight points and the last are the hand-placed ones; the points between fill the animal and the
// tub evenly inside the same bounds.
constexpr BathPoint kFoamPoints[] = {
    {330, 680}, {385, 710}, {450, 675}, {499, 640}, {569, 597}, {272, 739}, {348, 752}, {293, 683}, {148, 250},
    {410, 756}, {477, 747}, {533, 698}, {575, 656}, {246, 649}, {351, 628}, {407, 614}, {246, 593}, {309, 572},
    {463, 572}, {400, 551}, {589, 544}, {533, 523}, {470, 516}, {218, 509}, {316, 502}, {617, 488}, {421, 481},
    {260, 467}, {365, 467}, {519, 453}, {309, 439}, {463, 425}, {232, 418}, {575, 418}, {393, 404}, {330, 376},
    {442, 362}, {498, 362}, {596, 362}, {274, 355}, {337, 320}, {176, 313}, {554, 313}, {393, 306}, {274, 299},
    {631, 299}, {470, 285}, {701, 285}, {351, 264}, {421, 257}, {239, 250}, {295, 229}, {561, 229}, {652, 222},
    {190, 208}, {351, 208}, {414, 201}, {246, 194}, {512, 194}, {351, 152}, {442, 152}, {638, 152}, {197, 145},
    {288, 145}, {568, 145}, {714, 145},
};

constexpr BathPoint kPatchPoints[] = {
    {360, 671}, {384, 608}, {440, 637}, {490, 608}, {465, 508}, {377, 535}, {407, 468},
    {267, 572}, {324, 420}, {321, 345}, {380, 300}, {372, 379}, {451, 321}, {407, 331},
    {489, 306}, {342, 297}, {451, 252}, {496, 512}, {310, 682},
};

constexpr BathTail kTail{"giraffe_tail.png", {493, 330}, {0, 0}, 10, -5};

static_assert(std::size(kFoamPoints) == 66);
static_assert(std::size(kPatchPoints) == 19);

}  // namespace

const BathAnimal& Giraffe_Bath::animal() {
  static constexpr BathAnimal kAnimal{
      .analyticsName = "Giraffe_Bath",
      .tail = &kTail,
      .bodyPicture = "giraffe_body.png",
      .bodyPoint = {400, 315},
      .facePicture = "giraffe_normal.png",
      .facePoint = {415, 435},
      .idleFrames = kIdleFrames,
      .restFrame = "giraffe_normal.png",
      .restRepeats = 17,
      .showerFace = "giraffe_eye_animiation2.png",
      .headRect = {335, 460, 550, 650},
      .restSpot = {356, 730},
      .foamPoints = kFoamPoints,
      .patchPoints = kPatchPoints,
      .animalId = AnimalGiraffe,
  };
  return kAnimal;
}

Giraffe_Bath::Giraffe_Bath() : FramedScene(animal()) {}
