// zumiko-assetgen: builds every asset of the manifest into one directory, in parallel.
//   zumiko-assetgen --manifest FILE --out DIR [--jobs N] [--only NAME] [--sheets DIR]
#include <cairo.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Art.h"
#include "ContactSheet.h"
#include "Manifest.h"
#include "ScenePreview.h"
#include "Sound.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// Draws in memory, writes the PNG beside its target and renames it last, so a failed draw or write
// throws before the file at `out` is touched. The recipe is looked up first, so an unknown name
// throws before any cairo object exists.
void buildPicture(const Asset& a, const std::string& out) {
  PictureRecipe recipe = findPictureRecipe(a.recipe);
  if (!recipe) throw std::runtime_error("unknown picture recipe '" + a.recipe + "'");
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, a.width, a.height);
  cairo_t* cr = cairo_create(s);
  recipe(cr, a);
  // A cairo context keeps its first error, so one check after the recipe covers all its drawing
  // calls. It must be read before the context is destroyed.
  cairo_status_t drawn = cairo_status(cr);
  cairo_destroy(cr);
  const std::string tmp = out + ".tmp";
  // A drawing error skips the write and is carried into `written`, so both failures reach the
  // single check below, after the surface is freed.
  cairo_status_t written = drawn == CAIRO_STATUS_SUCCESS ? cairo_surface_write_to_png(s, tmp.c_str()) : drawn;
  cairo_surface_destroy(s);
  if (written != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(std::string("cairo: ") + cairo_status_to_string(written));
  fs::rename(tmp, out);
}

// Runs on the worker threads. Failures leave as exceptions, which the worker records against the
// asset's name.
void build(const Asset& a, const std::string& dir) {
  const std::string out = dir + "/" + a.name;
  switch (a.kind) {
    case AssetKind::Picture:
      buildPicture(a, out);
      break;
    case AssetKind::Sound:
      encodeSound(synthesise(a), out);
      break;
    case AssetKind::Font:
      if (a.recipe != "copy") throw std::runtime_error("fonts are copied");
      fs::copy_file(a.params.str("src"), out, fs::copy_options::overwrite_existing);
      break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string manifest, outDir, sheets, only;
  // hardware_concurrency() may return 0 when the count is unknown; the max keeps at least one
  // worker.
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string k = argv[i], v = argv[i + 1];
    if (k == "--manifest")
      manifest = v;
    else if (k == "--out")
      outDir = v;
    else if (k == "--jobs")
      jobs = static_cast<unsigned>(std::max(1, std::stoi(v)));
    else if (k == "--sheets")
      sheets = v;
    else if (k == "--only")
      only = v;
    else {
      std::cerr << "unknown option " << k << "\n";
      return 2;
    }
  }
  if (manifest.empty() || outDir.empty()) {
    std::cerr << "usage: zumiko-assetgen --manifest FILE --out DIR [--jobs N] [--only NAME] [--sheets DIR]\n";
    return 2;
  }
  std::vector<Asset> assets;
  try {
    assets = loadManifest(manifest);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 2;
  }
  fs::create_directories(outDir);
  // With --sheets the run ends in this block: no asset is built, and --jobs and --only have no
  // effect.
  if (!sheets.empty()) {
    fs::create_directories(sheets);
    try {
      int n = writeContactSheets(assets, outDir, sheets);
      int p = writeScenePreviews(outDir, sheets);
      std::cout << "wrote " << n << " contact sheets and " << p << " scene previews to " << sheets << "\n";
      return 0;
    } catch (const std::exception& e) {
      std::cerr << e.what() << "\n";
      return 1;
    }
  }
  // sounds first: each runs an encoder process, so they overlap with the drawing
  std::vector<const Asset*> work;
  // The queue holds pointers into `assets`, so that vector must not change until the workers are
  // joined.
  for (const auto& a : assets)
    if (a.kind != AssetKind::Picture && (only.empty() || a.name == only)) work.push_back(&a);
  for (const auto& a : assets)
    if (a.kind == AssetKind::Picture && (only.empty() || a.name == only)) work.push_back(&a);
  std::atomic<std::size_t> next{0};
  std::mutex errMutex;
  std::vector<std::string> errors;
  auto worker = [&] {
    // The atomic increment hands each index to one thread. With 3 assets and 2 workers, indices 0
    // to 2 are built once each, then each worker draws 3 or 4 and stops.
    for (std::size_t i; (i = next++) < work.size();) {
      try {
        build(*work[i], outDir);
      } catch (const std::exception& e) {
        // Workers share `errors`, so appends need the lock; messages land in order of failure, not
        // manifest order.
        std::lock_guard<std::mutex> lock(errMutex);
        errors.push_back(work[i]->name + ": " + e.what());
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < jobs; ++t) pool.emplace_back(worker);
  // After the joins no worker is running, so `errors` is read below without the lock.
  for (auto& t : pool) t.join();
  for (const auto& e : errors) std::cerr << "assetgen: " << e << "\n";
  // Exit status 1 means a build failed, while 2 is for bad options or an unloadable manifest.
  if (!errors.empty()) return 1;
  std::cout << "built " << work.size() << " assets in " << outDir << "\n";
  return 0;
}
