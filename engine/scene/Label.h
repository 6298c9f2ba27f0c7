#pragma once
// Text on screen: a sprite whose picture is the text rendered with a TrueType font from the assets at
// a pixel size. Dimensions (w, 0) wrap the text to w and grow the height as the lines need, each line
// centred; no dimensions keep one line per '\n'. The colour tints the glyphs (white by default); the
// anchor is the centre, like any sprite. A font that does not open falls back to the system's DejaVu
// Sans (logged), so a label is never missing.
//
//   auto* title = Label::create("Rate us!", "alert_font.ttf", 25);
//   auto* body = Label::create(message, "alert_font.ttf", 20, Size(bodyWidth - 20, 0));
//   caption->setColor(Color3B::black());
#include <memory>
#include <string>

#include "stage/base/Size.h"
#include "stage/scene/Sprite.h"

namespace stage {

class Font;

class Label : public Sprite {
 public:
  static Label* create(const std::string& text, const std::string& fontFile, float fontSize,
                       const Size& dimensions = Size());
  bool initWithText(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions);

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  float fontSize() const { return fontSize_; }
  const Size& dimensions() const { return dimensions_; }
  // The font actually used (its path), or "" when none opened.
  std::string fontPath() const;

 private:
  void renderText();

  std::string text_;
  float fontSize_ = 0;
  Size dimensions_;
  std::shared_ptr<Font> font_;
};

}  // namespace stage
