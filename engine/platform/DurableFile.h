#pragma once
// Replacing a file so that a crash or a power cut leaves either the old file or the new one, never a
// partial or empty one: the bytes go to a temporary file beside it, which is synced to the disk,
// renamed over the target, and then the directory is synced so the rename itself is on the disk.
// The temporary file has one name per target, so crashes mid-write leave at most one behind, and the
// next write reuses it.
//
//   std::string error;
//   if (!stage::DurableFile::replace(path, text, &error)) stage::log("%s", error.c_str());
#include <cstdio>
#include <string>

namespace stage::DurableFile {

// "<path>.tmp": the one temporary name of a target.
std::string temporaryPath(const std::string& path);
// Writes bytes to the temporary file and moves it over path; false with a reason on failure (the
// temporary file is removed, the target is left as it was).
bool replace(const std::string& path, const std::string& bytes, std::string* error = nullptr);
// For writers that stream into the temporary file themselves: flushes and syncs the open file, closes
// it, renames it over path and syncs the directory. The file is closed in every case.
bool commit(std::FILE* temporary, const std::string& path, std::string* error = nullptr);

}  // namespace stage::DurableFile
