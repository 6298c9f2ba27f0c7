#pragma once
// Sound recipes: synthesised mono PCM, encoded by the ffmpeg command line into the file's own format.
#include <string>
#include <vector>

#include "Manifest.h"

namespace assetgen {

constexpr int kSampleRate = 44100;

// Samples in -1..1 for a sound recipe; throws on an unknown recipe.
std::vector<float> synthesise(const Asset& a);

// Encodes to mp3 or m4a (AAC) by the file's extension, byte-identical run to run. Throws on failure.
void encodeSound(const std::vector<float>& samples, const std::string& outPath);

}  // namespace assetgen
