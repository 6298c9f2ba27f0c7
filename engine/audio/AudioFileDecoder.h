#pragma once
// Decodes a whole sound file with libav (libavformat + libavcodec + libswresample) into interleaved
// signed 16-bit PCM at the mixer's rate and channel count. Used for what SDL2_mixer cannot open itself
// (m4a/AAC).
//
//   std::vector<std::uint8_t> pcm;
//   if (stage::AudioFileDecoder::decodeS16(path, 44100, 2, pcm, error)) Mix_QuickLoad_RAW(...);
#include <cstdint>
#include <string>
#include <vector>

namespace stage {

class AudioFileDecoder {
 public:
  // False (reason in `error`) when the file does not open or holds no decodable audio stream.
  static bool decodeS16(const std::string& path, int rate, int channels, std::vector<std::uint8_t>& pcm,
                        std::string& error);
};

}  // namespace stage
