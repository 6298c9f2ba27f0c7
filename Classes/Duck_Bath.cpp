#include "Duck_Bath.h"

namespace {

constexpr const char* kIdleFrames[] = {
    "duck_eye_animation_1.png", "duck_eye_animation_2.png",  "duck_eye_animation_3.png",  "duck_eye_animation_2.png",
    "duck_eye_animation_1.png", "duck_lips_animation_1.png", "duck_lips_animation_2.png", "duck_lips_animation_3.png",
};

// The first eight points and the last are the hand-placed ones; the points between fill the animal and the
// tub evenly inside the same bounds.
constexpr BathPoint kFoamPoints[] = {
    {279, 686}, {339, 722}, {427, 714}, {437, 673}, {250, 658}, {287, 624}, {250, 583}, {274, 526}, {144, 236},
    {723, 244}, {430, 99},  {352, 796}, {417, 764}, {305, 757}, {480, 722}, {382, 673}, {487, 673}, {347, 638},
    {466, 624}, {536, 624}, {417, 603}, {200, 596}, {347, 582}, {298, 575}, {459, 575}, {550, 568}, {417, 554},
    {501, 554}, {347, 533}, {396, 512}, {445, 512}, {543, 512}, {200, 505}, {312, 498}, {487, 491}, {242, 477},
    {193, 456}, {410, 456}, {466, 449}, {326, 442}, {522, 442}, {270, 414}, {438, 400}, {200, 393}, {361, 393},
    {522, 393}, {298, 372}, {256, 337}, {361, 337}, {158, 330}, {417, 330}, {494, 330}, {312, 323}, {207, 316},
    {613, 309}, {711, 309}, {543, 295}, {662, 295}, {158, 281}, {263, 281}, {312, 274}, {459, 274}, {221, 253},
    {354, 253}, {522, 253}, {571, 239}, {641, 239}, {396, 232}, {487, 218}, {284, 204}, {207, 197}, {445, 197},
    {333, 190}, {571, 190}, {711, 190}, {158, 183}, {662, 183}, {249, 169}, {375, 169}, {522, 162}, {620, 162},
    {452, 141}, {165, 134}, {214, 134}, {319, 134}, {669, 127}, {382, 120}, {263, 113}, {494, 113}, {627, 106},
    {711, 106}, {578, 99},  {393, 286},
};

constexpr BathPoint kPatchPoints[] = {
    {363, 477}, {335, 431}, {283, 405}, {306, 369}, {349, 346}, {378, 405},
    {397, 345}, {410, 424}, {437, 371}, {463, 404}, {493, 383}, {250, 394},
};

constexpr BathPoint kHeadSnap{262, 670};

static_assert(std::size(kFoamPoints) == 93);
static_assert(std::size(kPatchPoints) == 12);

}  // namespace

const BathAnimal& Duck_Bath::animal() {
  static constexpr BathAnimal kAnimal{
      .analyticsName = nullptr,
      .bodyPicture = "duck_body.png",
      .bodyPoint = {377, 360},
      .facePicture = "duck_normal.png",
      .facePoint = {359, 471},
      .idleFrames = kIdleFrames,
      .restFrame = "duck_normal.png",
      .restRepeats = 10,
      .showerFace = "duck_eye_animation_3.png",
      .headRect = {290, 465, 520, 765},
      .restSpot = {262, 670},
      .headSnap = &kHeadSnap,
      .foamPoints = kFoamPoints,
      .patchPoints = kPatchPoints,
      .dryerClearsBodyDrops = false,
      .animalId = AnimalDuck,
  };
  return kAnimal;
}

Duck_Bath::Duck_Bath() : FramedScene(animal()) {}
