#pragma once
// Contact sheets: every picture of one manifest sheet on one labelled PNG, to look at the art.
#include <string>
#include <vector>

#include "Manifest.h"

namespace assetgen {

// Reads the built pictures from assetsDir and writes sheetsDir/<sheet>.png for every sheet with pictures.
// Returns the number of sheets written; throws if a picture cannot be read.
int writeContactSheets(const std::vector<Asset>& assets, const std::string& assetsDir, const std::string& sheetsDir);

}  // namespace assetgen
