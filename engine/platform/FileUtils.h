#pragma once
// Where files are. Assets: ZUMIKO_ASSETS_DIR if set, else the build's asset directory; more search
// paths may be added (searched after it, in order). Writable directory: ZUMIKO_WRITABLE_DIR if set,
// else the build setting, else "$XDG_DATA_HOME/zumiko/" (or "~/.local/share/zumiko/"); created if
// missing; always ends with '/'. The writable directory may be asked for from any thread (a notice of
// the Java side reads the user-default store while the frame loop opens a scene): the first call
// settles it once, under a lock, and every caller gets its own copy.
//
//   std::string p = FileUtils::instance().fullPathForFilename("Tiger_Face.png");
//   std::string photo = FileUtils::instance().writablePath() + "Image_Save.png";
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace stage {

class FileUtils {
 public:
  static FileUtils& instance();

  void setAssetsDirectory(const std::string& dir);
  const std::string& assetsDirectory() const { return assetsDir_; }  // ends with '/'
  void addSearchPath(const std::string& dir);
  const std::vector<std::string>& searchPaths() const { return searchPaths_; }

  // An absolute name that exists is returned as is; otherwise the first search path holding it;
  // otherwise the name unchanged.
  std::string fullPathForFilename(const std::string& name) const;
  bool isFileExist(const std::string& name) const;
  bool readFile(const std::string& name, std::vector<std::uint8_t>& out) const;

  std::string writablePath();
  void setWritablePath(const std::string& dir);  // tests; created if missing

  // Back to the environment / build defaults.
  void reset();

 private:
  FileUtils();
  std::string assetsDir_;
  std::vector<std::string> searchPaths_;
  void setWritableLocked(const std::string& dir);  // writableMutex_ held

  std::mutex writableMutex_;
  std::string writable_;  // guarded by writableMutex_
};

}  // namespace stage
