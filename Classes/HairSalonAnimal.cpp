#include "HairSalonAnimal.h"

#include <cstdio>

#include "IdleLoop.h"

namespace {

std::string numbered(const char* pattern, int number) {
  char name[128];
  std::snprintf(name, sizeof name, pattern, number);
  return name;
}

}  // namespace

std::vector<std::string> HairSalonAnimal::idleLoop() const {
  return IdleLoop::row(idleFrames, idleFill, idleFillCount);
}

std::string HairSalonAnimal::tuftPicture(int tuft) { return numbered("bath_dryer_ani%d_ipad.png", (tuft - 1) % 5 + 1); }

std::string HairSalonAnimal::particlePicture(int number) const { return numbered(particlePattern, number); }

std::string HairSalonAnimal::nailPicture(int nail) const { return numbered(nailPattern, nail); }
