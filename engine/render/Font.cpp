/*
 * Turns UTF-8 text into a texture: load opens or reuses a FreeType face, layoutLines decodes and
 * breaks the text, and render measures those lines again and copies glyph coverage into one
 * four-channel buffer. libraryMutex guards the cache and the opening and closing of faces. Each
 * font's own mutex guards its face, whose pixel size and glyph slot are shared state, so setSize
 * must come before any measuring, under the same lock.
 */
#include "stage/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>

#include "stage/base/Log.h"

namespace stage {
namespace {

std::mutex libraryMutex;
FT_Library library() {
  // A failed start is not retried: the static keeps the null and load then returns null for every
  // path.
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) log("Font: FreeType does not start");
    return l;
  }();
  return lib;
}

std::u32string decodeUtf8(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int lead = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (lead < 0 || i + static_cast<std::size_t>(lead) >= s.size() + (lead == 0 ? 1 : 0)) {  // bad or cut short
      out.push_back(U'?');  // a broken sequence shows as one replacement, never reads past the end
      ++i;
      continue;
    }
    const auto extra = static_cast<std::size_t>(lead);
    // The longer the sequence, the fewer payload bits its lead byte holds: C3 A9 gives 0x03, then
    // (0x03 << 6) | 0x29 = 0xE9.
    char32_t cp = extra == 0 ? c : (c & (0x3Fu >> extra));
    bool ok = true;
    for (std::size_t k = 1; k <= extra; ++k) {
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    out.push_back(ok ? cp : U'?');
    // Skipping one byte after a failure lets valid text behind it survive: E2 41 42 decodes to
    // ?AB.
    i += ok ? extra + 1 : 1;
  }
  return out;
}

std::string encodeUtf8(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace

std::shared_ptr<Font> Font::load(const std::string& path) {
  static std::map<std::string, std::weak_ptr<Font>> cache;
  std::lock_guard lock(libraryMutex);
  // Weak entries let a font close once its last user drops it; an expired entry, or one left by a
  // failed open, locks to null and the file is tried again.
  if (auto cached = cache[path].lock()) return cached;
  FT_Library lib = library();
  if (lib == nullptr) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
    log("Font: cannot open %s", path.c_str());
    return nullptr;
  }
  std::shared_ptr<Font> font(new Font());
  font->path_ = path;
  font->face_ = face;
  cache[path] = font;
  return font;
}

Font::~Font() {
  // Closing a face changes the library that load uses too. The mutex is not recursive, so the last
  // reference to a font must not be dropped while it is held.
  std::lock_guard lock(libraryMutex);
  if (face_ != nullptr) FT_Done_Face(static_cast<FT_Face>(face_));
}

void Font::setSize(float pixelSize) const {
  // Whole pixels, at least one: 19.5 gives 20 and 0.3 gives 1. The width of 0 below tells FreeType
  // to use the height.
  const auto px = static_cast<FT_UInt>(std::max(1L, std::lround(pixelSize)));
  FT_Set_Pixel_Sizes(static_cast<FT_Face>(face_), 0, px);
}

int Font::advance(char32_t c) const {
  auto face = static_cast<FT_Face>(face_);
  if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) != 0) return 0;
  // Advances are in 1/64 pixel: 704 gives 11. A character that fails to load counts 0, matching
  // render, which skips it without moving the pen.
  return static_cast<int>(face->glyph->advance.x >> 6);
}

int Font::width(const std::u32string& text) const {
  int w = 0;
  for (char32_t c : text) w += advance(c);
  return w;
}

int Font::lineHeight(float pixelSize) const {
  std::lock_guard lock(mutex_);
  setSize(pixelSize);
  return static_cast<int>(static_cast<FT_Face>(face_)->size->metrics.height >> 6);
}

std::vector<std::string> Font::layoutLines(const std::string& text, float pixelSize, float wrapWidth) const {
  std::lock_guard lock(mutex_);
  setSize(pixelSize);
  const int limit = wrapWidth > 0 ? static_cast<int>(wrapWidth) : 0;
  std::vector<std::string> lines;
  const std::u32string all = decodeUtf8(text);
  std::size_t start = 0;
  // Using <= makes an empty remainder a line of its own: empty text gives one line, and a trailing
  // '\n' adds an empty one.
  while (start <= all.size()) {
    std::size_t end = all.find(U'\n', start);
    if (end == std::u32string::npos) end = all.size();
    std::u32string paragraph = all.substr(start, end - start);
    if (limit == 0 || width(paragraph) <= limit) {
      lines.push_back(encodeUtf8(paragraph));
    } else {
      // Greedy: as many words as fit; a word wider than the line breaks between letters.
      std::u32string line;
      std::size_t i = 0;
      while (i < paragraph.size()) {
        std::size_t wordEnd = paragraph.find(U' ', i);
        if (wordEnd == std::u32string::npos) wordEnd = paragraph.size();
        std::u32string word = paragraph.substr(i, wordEnd - i);
        std::u32string candidate = line.empty() ? word : line + U' ' + word;
        if (width(candidate) <= limit) {
          line = candidate;
        } else if (!line.empty()) {
          lines.push_back(encodeUtf8(line));
          line.clear();
          continue;  // the word starts the next line
        } else {
          // One letter is taken even if it is too wide, or the loop would never advance. With
          // 10-pixel letters and a limit of 35, three fit.
          std::size_t fit = 1;
          while (fit < word.size() && width(word.substr(0, fit + 1)) <= limit) ++fit;
          lines.push_back(encodeUtf8(word.substr(0, fit)));
          // With the taken letters cut out, i points at the rest of the word, which can then share
          // a line with the words after it.
          paragraph.replace(i, fit, U"");
          continue;
        }
        i = wordEnd + 1;
      }
      if (!line.empty()) lines.push_back(encodeUtf8(line));
    }
    start = end + 1;
  }
  return lines;
}

TexturePtr Font::render(const std::string& text, float pixelSize, float wrapWidth) const {
  // layoutLines locks mutex_ itself, so it must run before the lock here. The size is set again
  // because another thread may have changed it in between.
  const std::vector<std::string> lines = layoutLines(text, pixelSize, wrapWidth);
  std::lock_guard lock(mutex_);
  setSize(pixelSize);
  auto face = static_cast<FT_Face>(face_);
  const int lineH = std::max(1, static_cast<int>(face->size->metrics.height >> 6));
  const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
  std::vector<std::u32string> decoded;
  int widest = 1;
  for (const auto& l : lines) {
    decoded.push_back(decodeUtf8(l));
    widest = std::max(widest, width(decoded.back()));
  }
  const int w = wrapWidth > 0 ? std::max(1, static_cast<int>(wrapWidth)) : widest;
  // A paragraph of spaces wider than the limit yields no line at all, hence the minimum of one.
  const int h = lineH * std::max<int>(1, static_cast<int>(decoded.size()));
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
  for (std::size_t n = 0; n < decoded.size(); ++n) {
    // A 61-pixel line in a 100-pixel picture starts at 19. A letter wider than the picture makes
    // this negative, and the x test below clips it.
    int penX = (w - width(decoded[n])) / 2;  // centred
    const int baseline = static_cast<int>(n) * lineH + ascender;
    for (char32_t c : decoded[n]) {
      if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) continue;
      const FT_GlyphSlot g = face->glyph;
      const FT_Bitmap& bm = g->bitmap;
      for (unsigned row = 0; row < bm.rows; ++row) {
        // bitmap_top counts upwards from the baseline while y grows downwards: baseline 16 and top
        // 12 put the first row at 4.
        const int y = baseline - g->bitmap_top + static_cast<int>(row);
        if (y < 0 || y >= h) continue;
        for (unsigned col = 0; col < bm.width; ++col) {
          const int x = penX + g->bitmap_left + static_cast<int>(col);
          if (x < 0 || x >= w) continue;
          const std::uint8_t cover = bm.buffer[row * static_cast<unsigned>(bm.pitch) + col];
          std::uint8_t* p =
              &px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
          const std::uint8_t a = std::max(p[3], cover);  // glyphs that touch keep the stronger coverage
          p[0] = p[1] = p[2] = p[3] = a;
        }
      }
      penX += static_cast<int>(g->advance.x >> 6);
    }
  }
  return std::make_shared<Texture2D>(w, h, std::move(px), "label");
}

}  // namespace stage
