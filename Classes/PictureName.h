#pragma once
// Picture families are numbered ("Water_Drop%d_animation.png", "Main_Brush_%d.png"): one place turns a
// family's pattern and a number into the file name the texture cache reads.
#include <cstdio>
#include <string>

inline std::string numberedPicture(const char* pattern, int number) {
  char name[128];
  std::snprintf(name, sizeof name, pattern, number);
  return name;
}
