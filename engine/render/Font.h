#pragma once
// A TrueType font (FreeType) that renders text into a picture: white glyphs whose coverage is the alpha,
// premultiplied, so a sprite's colour tints it exactly. Lines break at '\n' and, with a wrap width, at
// spaces (a word longer than the width breaks between letters); each line is centred. Fonts are cached
// by path; sizes are in pixels (= design units).
//
//   auto font = stage::Font::load("/assets/alert_font.ttf");     // null when it does not open
//   stage::TexturePtr text = font->render("Hello", 20, /*wrapWidth=*/0);
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "stage/render/Texture2D.h"

namespace stage {

class Font {
 public:
  static std::shared_ptr<Font> load(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // wrapWidth 0: one line per '\n', as wide as the longest. Otherwise the picture is wrapWidth wide and
  // as tall as its lines need. Empty text gives a 1 x lineHeight transparent picture.
  TexturePtr render(const std::string& text, float pixelSize, float wrapWidth) const;
  // The lines `render` would draw (tests, layout).
  std::vector<std::string> layoutLines(const std::string& text, float pixelSize, float wrapWidth) const;
  int lineHeight(float pixelSize) const;
  const std::string& path() const { return path_; }

 private:
  Font() = default;
  void setSize(float pixelSize) const;
  int advance(char32_t c) const;  // at the current size, in pixels
  int width(const std::u32string& text) const;

  std::string path_;
  void* face_ = nullptr;  // FT_Face
  mutable std::mutex mutex_;
};

}  // namespace stage
