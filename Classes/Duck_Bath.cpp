/*
 * Supplies the duck's pictures, points and switches as one constant record and hands it to the
 * shared bath through the constructor. The tables sit at namespace scope because the record refers
 * to them.
 */
#include "Duck_Bath.h"

namespace {

// Listed in play order with repeats: the eye pictures run 1, 2, 3, 2, 1 and the lips pictures then
// run 1, 2, 3.
constexpr const char* kIdleFrames[] = {
    "duck_eye_animation_1.png", "duck_eye_animation_2.png",  "duck_eye_animation_3.png",  "duck_eye_animation_2.png",
    "duck_eye_animation_1.png", "duck_lips_animation_1.png", "duck_lips_animation_2.png", "duck_lips_animation_3.png",
};

// The first eight points and the last are the hand-placed ones; the points between spread evenly over the
// animal where it shows above the tub's rim and over the rim itself, clear of the button columns at both edges.
constexpr stage::Vec2 kFoamPoints[] = {
    {279, 686}, {339, 722}, {427, 714}, {437, 673}, {250, 658}, {287, 624}, {250, 583}, {274, 526}, {144, 260},
    {620, 260}, {452, 463}, {256, 372}, {389, 561}, {508, 295}, {277, 260}, {368, 393}, {459, 372}, {347, 477},
    {368, 638}, {326, 323}, {277, 442}, {207, 295}, {452, 596}, {452, 260}, {326, 568}, {557, 260}, {403, 498},
    {340, 260}, {403, 344}, {263, 316}, {312, 379}, {396, 442}, {452, 316}, {326, 428}, {382, 687}, {326, 666},
    {354, 526}, {417, 393}, {480, 414}, {410, 617}, {382, 736}, {585, 295}, {312, 505}, {361, 351}, {361, 596},
    {235, 260}, {186, 260}, {165, 295}, {431, 561}, {326, 617}, {305, 288}, {291, 344}, {487, 344}, {452, 638},
    {494, 260}, {354, 295}, {431, 428}, {312, 463}, {291, 582}, {263, 407}, {361, 435}, {403, 652}, {417, 260},
    {473, 288}, {543, 295}, {620, 295}, {312, 701}, {417, 309}, {382, 316}, {375, 260}, {249, 288}, {438, 344},
    {298, 407}, {382, 470}, {417, 470}, {389, 526}, {312, 540}, {354, 750}, {298, 652}, {438, 288}, {389, 372},
    {368, 498}, {410, 582}, {347, 687}, {522, 267}, {592, 267}, {298, 316}, {319, 351}, {340, 372}, {487, 379},
    {333, 400}, {445, 400}, {393, 286},
};

constexpr stage::Vec2 kPatchPoints[] = {
    {363, 477}, {335, 431}, {283, 405}, {306, 369}, {349, 346}, {378, 405},
    {397, 345}, {410, 424}, {437, 371}, {463, 404}, {493, 383}, {250, 394},
};

// The same point as restSpot in the record; change both if they are to stay together.
constexpr stage::Vec2 kHeadSnap{262, 670};

// Adding or dropping a point stops the build until the count here is changed too, so an accidental
// edit of the tables cannot slip by.
static_assert(std::size(kFoamPoints) == 93);
static_assert(std::size(kPatchPoints) == 12);

}  // namespace

const BathAnimal& Duck_Bath::record() {
  // Being constexpr, the record may hold only addresses of objects with static storage, which is
  // why kHeadSnap is a named constant and not a local value. The static also lets callers keep the
  // returned reference for the whole run.
  static constexpr BathAnimal kAnimal{
      .analyticsName = nullptr,
      .bodyPicture = "duck_body.png",
      .bodyPoint = {377, 360},
      .facePicture = "duck_normal.png",
      .facePoint = {359, 471},
      .idle = {.frames = kIdleFrames, .fill = "duck_normal.png", .fillCount = 10},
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

// record() is static, so it can be called here before the base class is built.
Duck_Bath::Duck_Bath() : FramedScene(record()) {}
