/*
 * Turns an animal's record into the picture names the salon loads.
 */
#include "HairSalonAnimal.h"

#include "IdleLoop.h"
#include "PictureName.h"

std::vector<std::string> HairSalonAnimal::idleLoop() const { return idle.pictures(); }

std::string HairSalonAnimal::tuftPicture(int tuft) {
  // Tuft 5 gives picture 5; tuft 6 starts over at 1.
  return numberedPicture("bath_dryer_ani%d_ipad.png", (tuft - 1) % 5 + 1);
}

std::string HairSalonAnimal::particlePicture(int number) const { return numberedPicture(particlePattern, number); }

std::string HairSalonAnimal::nailPicture(int nail) const { return numberedPicture(nailPattern, nail); }
