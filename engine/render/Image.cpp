/*
 * Turns PNG bytes into premultiplied RGBA8 and writes RGBA8 out as RGB PNG, both through libpng.
 * loadPng reads the whole file and hands it to loadPngFromMemory, which checks the header, picks
 * conversions that bring the pixels to four bytes each, decodes and then premultiplies. libpng
 * reports errors by a long jump, so the decoder and the writer each keep a message string and a
 * jump point, and clean up in the branch after setjmp. The members change only once a decode has
 * succeeded, so a failed load keeps the previous picture.
 */
#include "stage/render/Image.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "stage/platform/DurableFile.h"

namespace stage {
namespace {

struct MemoryReader {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t n) {
  auto* r = static_cast<MemoryReader*>(png_get_io_ptr(png));
  // png_error does not return: it ends in the jump of pngErrorToString, so the copy below runs
  // only when all n bytes are there.
  if (r->at + n > r->size) png_error(png, "truncated PNG data");
  std::memcpy(out, r->data + r->at, n);
  r->at += n;
}

// libpng requires an error handler that does not return. The text is copied before the jump
// because message may point into a local buffer, as it does for the size check in
// loadPngFromMemory.
void pngErrorToString(png_structp png, png_const_charp message) {
  auto* error = static_cast<std::string*>(png_get_error_ptr(png));
  if (error) *error = message;
  png_longjmp(png, 1);
}

void pngWarningIgnored(png_structp, png_const_charp) {}

void setError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

}  // namespace

bool Image::loadPng(const std::string& path, std::string* error) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    setError(error, "no such file");
    return false;
  }
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[65536];
  // fread gives 0 at the end: a file of 150000 bytes arrives as 65536, 65536 and 18928. An empty
  // file leaves size 0 and fails the signature check.
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  std::fclose(f);
  return loadPngFromMemory(bytes.data(), bytes.size(), error);
}

bool Image::loadPngFromMemory(const std::uint8_t* data, std::size_t size, std::string* error) {
  // The size is tested first because the comparison reads eight bytes.
  if (size < 8 || png_sig_cmp(data, 0, 8) != 0) {
    setError(error, "not a PNG file");
    return false;
  }
  std::string pngError;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &pngError, pngErrorToString, pngWarningIgnored);
  if (!png) {
    setError(error, "out of memory");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  // libpng keeps the address of this reader, so it has to live until the read struct is destroyed.
  MemoryReader reader{data, size, 0};
  // Declared before setjmp so a longjmp leaves them in a defined state.
  std::vector<std::uint8_t> pixels;
  std::vector<png_bytep> rows;
  png_uint_32 w = 0, h = 0;
  // setjmp gives 0 on the first pass; a later png_error comes back here with a nonzero value and
  // lands in the same cleanup.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    setError(error, pngError.empty() ? "corrupt PNG data" : pngError);
    return false;
  }
  png_set_read_fn(png, &reader, readFromMemory);
  png_read_info(png, info);
  w = png_get_image_width(png, info);
  h = png_get_image_height(png, info);
  if (w == 0 || h == 0) png_error(png, "empty PNG");
  // 4096 x 768 is exactly kMaxPixels and passes; 4096 x 769 is refused although both sides are
  // within kMaxSide.
  if (w > kMaxSide || h > kMaxSide || static_cast<std::uint64_t>(w) * h > kMaxPixels) {
    // A plain buffer: the jump out of png_error skips destructors.
    char message[96];
    std::snprintf(message, sizeof message, "PNG of %u x %u is larger than any picture of the game",
                  static_cast<unsigned>(w), static_cast<unsigned>(h));
    png_error(png, message);
  }
  const int colorType = png_get_color_type(png, info);
  const int bitDepth = png_get_bit_depth(png, info);
  // The tests use the type stored in the file, not the one after conversion. A 4-bit grey picture
  // without tRNS becomes 8-bit grey, then RGB, then RGBA with a filler of 255.
  if (bitDepth == 16) png_set_strip_16(png);
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  // Opaque filler is added only where neither the colour type nor a tRNS chunk supplies an alpha.
  if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  // After the update, rowbytes describes the converted rows. The row pointers below step by w * 4,
  // so another length would make rows overlap or run past the buffer.
  if (png_get_rowbytes(png, info) != static_cast<png_size_t>(w) * 4) png_error(png, "unexpected PNG layout");
  pixels.resize(static_cast<std::size_t>(w) * h * 4);
  rows.resize(h);
  // These point into pixels, which must not be resized until the read is done. With w = 100, row 2
  // starts at byte 800.
  for (png_uint_32 y = 0; y < h; ++y) rows[y] = pixels.data() + static_cast<std::size_t>(y) * w * 4;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);

  // Premultiply: colour x alpha, rounded.
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    // Adding 127 rounds to nearest: colour 255 at alpha 128 gives (32640 + 127) / 255 = 128. Alpha
    // 255 would leave the colour as it is, hence the skip.
    const unsigned a = pixels[i + 3];
    if (a == 255) continue;
    for (std::size_t c = 0; c < 3; ++c) pixels[i + c] = static_cast<std::uint8_t>((pixels[i + c] * a + 127) / 255);
  }
  width_ = static_cast<int>(w);
  height_ = static_cast<int>(h);
  pixels_ = std::move(pixels);
  return true;
}

bool Image::savePngRgb(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                       std::string* error) {
  // The signs are tested before rgbaBytes, whose cast would turn a negative side into a huge size.
  // A longer buffer is accepted and its tail ignored.
  if (width <= 0 || height <= 0 || rgba.size() < rgbaBytes(width, height)) {
    setError(error, "no pixels to write");
    return false;
  }
  const std::string temp = DurableFile::temporaryPath(path);
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) {
    setError(error, "cannot open " + temp + " for writing");
    return false;
  }
  std::string pngError;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &pngError, pngErrorToString, pngWarningIgnored);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 3);
  // Failures up to png_write_end finish here: the temporary file is closed and removed, and path
  // has not been touched.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    std::fclose(f);
    std::remove(temp.c_str());
    setError(error, pngError.empty() ? "PNG write failed" : pngError);
    return false;
  }
  png_init_io(png, f);
  // The photo is written while the child waits: fast deflate and one cheap row filter keep the encode a
  // few milliseconds; flat cartoon art still compresses well that way.
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    // rgbaBytes(width, y) is the size of the y rows above, so it is also the offset of row y: 768
    // wide, row 2 starts at 6144.
    const std::uint8_t* src = rgba.data() + rgbaBytes(width, y);
    for (int x = 0; x < width; ++x) {
      // Colours are copied as they stand, not divided by alpha: a premultiplied (128, 0, 0, 128)
      // is written as (128, 0, 0).
      row[static_cast<std::size_t>(x) * 3 + 0] = src[x * 4 + 0];
      row[static_cast<std::size_t>(x) * 3 + 1] = src[x * 4 + 1];
      row[static_cast<std::size_t>(x) * 3 + 2] = src[x * 4 + 2];
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Synced before and after the rename: a crash or a power cut leaves the old photo or the new one.
  return DurableFile::commit(f, path, error);
}

}  // namespace stage
