#pragma once
// A PNG file of a few dozen bytes whose header claims a picture of w x h (8-bit RGBA): a whole,
// checksummed header and a short image stream that ends long before such a picture would.
//
//   const std::string bytes = forgedPng(16384, 16384);  // 69 bytes
#include <cstdint>
#include <string>

inline std::string forgedPng(std::uint32_t w, std::uint32_t h) {
  auto crc = [](const std::string& bytes) {
    std::uint32_t c = 0xffffffffu;
    for (char b : bytes) {
      c ^= static_cast<unsigned char>(b);
      for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return c ^ 0xffffffffu;
  };
  auto be32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
  };
  auto chunk = [&](const std::string& type, const std::string& data) {
    return be32(static_cast<std::uint32_t>(data.size())) + type + data + be32(crc(type + data));
  };
  const std::string header = be32(w) + be32(h) + std::string("\x08\x06\x00\x00\x00", 5);
  const std::string stream("\x78\x9c\x63\x60\x18\x05\xa3\x60\x14\x0c\x77\x00", 12);
  return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", stream) + chunk("IEND", "");
}
