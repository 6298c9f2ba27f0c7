#pragma once
// Scene previews: the built pictures composed at the points the scenes place them, to check that an
// animal's parts line up and clothes sit where they are worn. Written with the contact sheets.
#include <string>

namespace assetgen {

// Writes sheetsDir/preview-<scene>.png for each previewed scene; returns how many. Throws on unreadable input.
int writeScenePreviews(const std::string& assetsDir, const std::string& sheetsDir);

}  // namespace assetgen
