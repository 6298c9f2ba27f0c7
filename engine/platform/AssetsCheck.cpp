/*
 * Checks the assets directory chosen by FileUtils and logs one line when pictures cannot be found
 * there.
 */
#include "stage/platform/AssetsCheck.h"

#include <filesystem>
#include <string>

#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"

namespace stage {

bool reportMissingAssets() {
  namespace fs = std::filesystem;
  const std::string& dir = FileUtils::instance().assetsDirectory();
  // Passing ec keeps errors from throwing. A failed open also gives the end iterator, so ec then
  // tells unreadable from empty.
  std::error_code ec;
  const char* what = nullptr;
  if (!fs::is_directory(dir, ec))
    what = "is missing";
  else if (fs::directory_iterator(dir, ec) == fs::directory_iterator())
    what = ec ? "cannot be read" : "is empty";
  if (what == nullptr) return false;
  log("assets: the assets directory %s %s, so every picture is a placeholder (set ZUMIKO_ASSETS_DIR to the folder "
      "of the built assets)",
      dir.c_str(), what);
  return true;
}

}  // namespace stage
