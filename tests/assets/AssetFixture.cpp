/*
 * Loads the manifest once, indexes it by name and decodes built PNGs to RGBA. The pointers
 * findAsset returns point into the static vector behind manifest(), so they stay valid for the
 * whole run.
 */
#include "AssetFixture.h"

#include <png.h>

namespace assettest {

const std::vector<assetgen::Asset>& manifest() {
  static const std::vector<assetgen::Asset> all = assetgen::loadManifest(ASSET_TEST_MANIFEST);
  return all;
}

const assetgen::Asset* findAsset(const std::string& name) {
  static const std::map<std::string, const assetgen::Asset*> byName = [] {
    std::map<std::string, const assetgen::Asset*> m;
    // If a name occurs twice, the later entry wins.
    for (const auto& a : manifest()) m[a.name] = &a;
    return m;
  }();
  auto it = byName.find(name);
  return it == byName.end() ? nullptr : it->second;
}

std::string builtPath(const std::string& name) { return std::string(ASSET_TEST_DIR) + "/" + name; }

Picture readPicture(const std::string& path) {
  Picture p;
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, path.c_str())) {
    p.error = img.message;
    return p;
  }
  // Set before the buffer is sized: PNG_IMAGE_SIZE depends on the format, here four bytes a pixel.
  img.format = PNG_FORMAT_RGBA;
  p.width = static_cast<int>(img.width);
  p.height = static_cast<int>(img.height);
  p.rgba.resize(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, p.rgba.data(), 0, nullptr)) {
    p.error = img.message;
    png_image_free(&img);
    return p;
  }
  p.ok = true;
  return p;
}

}  // namespace assettest
