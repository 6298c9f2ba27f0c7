#pragma once
// Shared helpers of the asset tests: the manifest as built, and pictures decoded with libpng.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Manifest.h"

namespace assettest {

const std::vector<assetgen::Asset>& manifest();
const assetgen::Asset* findAsset(const std::string& name);
std::string builtPath(const std::string& name);

struct Picture {
  bool ok = false;
  std::string error;
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // top row first
  // Where pixel (x, y) starts in rgba.
  std::size_t at(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  }
  std::uint8_t alphaAt(int x, int y) const { return rgba[at(x, y) + 3]; }
};
Picture readPicture(const std::string& path);

}  // namespace assettest
