#pragma once
// The asset manifest: one entry per built file, families already expanded.
#include <string>
#include <vector>

#include "Params.h"

namespace assetgen {

enum class AssetKind { Picture, Sound, Font };

struct Asset {
  std::string name;  // exact file name, spaces and all
  AssetKind kind = AssetKind::Picture;
  int width = 0;  // pictures only
  int height = 0;
  std::string recipe;
  Params params;
  int index = 0;  // the family number (0 for a single file)
  int first = 0;  // the family's range, so a frame knows where it stands
  int last = 0;
  std::string sheet;   // contact sheet it belongs to
  std::string family;  // the manifest name it came from ("Water_Drop%d_animation.png")
};

// Reads the manifest; throws std::runtime_error naming the line on any malformed entry or duplicate name.
std::vector<Asset> loadManifest(const std::string& path);
std::vector<Asset> parseManifest(const std::string& text, const std::string& origin = "manifest");

AssetKind kindOf(const std::string& fileName);

}  // namespace assetgen
