#include "HairSalonAnimal.h"

#include <cstdio>

namespace {

std::string numbered(const char* pattern, int number) {
  char name[128];
  std::snprintf(name, sizeof name, pattern, number);
  return name;
}

}  // namespace

std::vector<std::string> HairSalonAnimal::idleLoop() const {
  std::vector<std::string> frames(idleFrames.begin(), idleFrames.end());
  frames.insert(frames.end(), static_cast<std::size_t>(idleFillCount), idleFill);
  return frames;
}

std::string HairSalonAnimal::tuftPicture(int tuft) { return numbered("bath_dryer_ani%d_ipad.png", (tuft - 1) % 5 + 1); }

std::string HairSalonAnimal::particlePicture(int number) const { return numbered(particlePattern, number); }

std::string HairSalonAnimal::nailPicture(int nail) const { return numbered(nailPattern, nail); }
