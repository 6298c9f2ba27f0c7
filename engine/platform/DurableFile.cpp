/*
 * Replaces a file by writing a sibling temporary file and renaming it over the target. replace
 * writes the bytes and hands the open file to commit, which makes them durable before the rename.
 * A failed write, sync, close or rename removes the temporary file.
 */
#include "stage/platform/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace stage::DurableFile {
namespace {

void setError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

std::string reason() { return std::strerror(errno); }

// The rename is only durable once the directory entry is on the disk too.
void syncDirectoryOf(const std::string& path) {
  std::string dir = std::filesystem::path(path).parent_path().string();
  // A bare name such as save.txt has an empty parent path, meaning the current directory.
  if (dir.empty()) dir = ".";
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // the file is in place; only its durability across a power cut is weaker
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string temporaryPath(const std::string& path) { return path + ".tmp"; }

bool replace(const std::string& path, const std::string& bytes, std::string* error) {
  const std::string temp = temporaryPath(path);
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) {
    setError(error, "cannot open " + temp + " for writing: " + reason());
    return false;
  }
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
    setError(error, "write of " + temp + " failed: " + reason());
    std::fclose(f);
    std::remove(temp.c_str());
    return false;
  }
  return commit(f, path, error);
}

bool commit(std::FILE* temporary, const std::string& path, std::string* error) {
  const std::string temp = temporaryPath(path);
  // fsync covers only what the kernel already holds, so stdio's buffer must be flushed first.
  const bool flushed = std::fflush(temporary) == 0 && ::fsync(::fileno(temporary)) == 0;
  // The reason is saved now because fclose may overwrite errno.
  const std::string why = flushed ? "" : reason();
  const bool closed = std::fclose(temporary) == 0;
  if (!flushed || !closed) {
    std::remove(temp.c_str());
    setError(error, "write of " + temp + " failed: " + (why.empty() ? reason() : why));
    return false;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    setError(error, "cannot rename " + temp + ": " + reason());
    std::remove(temp.c_str());
    return false;
  }
  syncDirectoryOf(path);
  return true;
}

}  // namespace stage::DurableFile
