/*
 * Resolves asset names to paths and picks the directory for written files. Stored directories pass
 * through withSlash, so a lookup can simply append the name. The writable directory is chosen on
 * first request and cached under writableMutex_, until reset clears it and the next request
 * chooses again. The asset directory and search paths are not covered by that lock.
 */
#include "stage/platform/FileUtils.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "stage/base/Log.h"

#ifndef ZUMIKO_DEFAULT_ASSETS_DIR
#define ZUMIKO_DEFAULT_ASSETS_DIR "assets"
#endif
#ifndef ZUMIKO_DEFAULT_WRITABLE_DIR
#define ZUMIKO_DEFAULT_WRITABLE_DIR ""
#endif

namespace stage {
namespace {
// An empty name stays empty, as adding a slash would turn it into the root directory.
std::string withSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}
// A variable set to an empty string counts as unset, so callers fall through to their next choice.
const char* env(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? v : nullptr;
}
}  // namespace

FileUtils& FileUtils::instance() {
  // Never deleted, so it can still be used while other static objects are being destroyed.
  static FileUtils* f = new FileUtils();
  return *f;
}

FileUtils::FileUtils() { reset(); }

void FileUtils::reset() {
  const char* assets = env("ZUMIKO_ASSETS_DIR");
  assetsDir_ = withSlash(assets ? assets : ZUMIKO_DEFAULT_ASSETS_DIR);
  searchPaths_.clear();
  std::lock_guard lock(writableMutex_);
  writable_.clear();
}

void FileUtils::setAssetsDirectory(const std::string& dir) { assetsDir_ = withSlash(dir); }

void FileUtils::addSearchPath(const std::string& dir) { searchPaths_.push_back(withSlash(dir)); }

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (name.empty()) return name;
  // An absolute name skips the search and is returned whether or not the file exists.
  if (name.front() == '/') return name;
  if (fs::is_regular_file(assetsDir_ + name, ec)) return assetsDir_ + name;
  for (const std::string& dir : searchPaths_)
    if (fs::is_regular_file(dir + name, ec)) return dir + name;
  return name;
}

bool FileUtils::isFileExist(const std::string& name) const {
  std::error_code ec;
  return !name.empty() && std::filesystem::is_regular_file(fullPathForFilename(name), ec);
}

bool FileUtils::readFile(const std::string& name, std::vector<std::uint8_t>& out) const {
  std::FILE* f = std::fopen(fullPathForFilename(name).c_str(), "rb");
  if (!f) return false;
  // Cleared only once the file is open, so a failed open leaves the caller's data as it was.
  out.clear();
  std::uint8_t chunk[65536];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + n);
  std::fclose(f);
  return true;
}

void FileUtils::setWritablePath(const std::string& dir) {
  std::lock_guard lock(writableMutex_);
  setWritableLocked(dir);
}

// The caller must already hold the mutex, which one thread may not lock twice. The path is kept
// even when creating it fails.
void FileUtils::setWritableLocked(const std::string& dir) {
  writable_ = withSlash(dir);
  std::error_code ec;
  std::filesystem::create_directories(writable_, ec);
  if (ec) log("FileUtils: cannot create %s: %s", writable_.c_str(), ec.message().c_str());
}

std::string FileUtils::writablePath() {
  std::lock_guard lock(writableMutex_);
  if (!writable_.empty()) return writable_;
  std::string dir;
  if (const char* w = env("ZUMIKO_WRITABLE_DIR")) {
    dir = w;
  } else if (*ZUMIKO_DEFAULT_WRITABLE_DIR) {
    dir = ZUMIKO_DEFAULT_WRITABLE_DIR;
  } else if (const char* xdg = env("XDG_DATA_HOME")) {
    dir = withSlash(xdg) + "zumiko";
  } else {
    // With HOME=/root the result is /root/.local/share/zumiko/, the last slash being added by
    // setWritableLocked.
    const char* home = env("HOME");
    dir = withSlash(home ? home : "/tmp") + ".local/share/zumiko";
  }
  setWritableLocked(dir);
  return writable_;
}

}  // namespace stage
