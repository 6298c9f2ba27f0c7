/*
 * Renders a string into a picture and shows it as the sprite's display frame. The font is loaded
 * once at initialisation; each changed string then redraws the whole picture through renderText
 * with the stored font, size and wrap width.
 */
#include "stage/scene/Label.h"

#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"
#include "stage/render/Font.h"

namespace stage {
namespace {

constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

}  // namespace

Label* Label::create(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions) {
  auto* label = new Label();
  if (!label->initWithText(text, fontFile, fontSize, dimensions)) {
    label->release();
    return nullptr;
  }
  label->autorelease();
  return label;
}

bool Label::initWithText(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions) {
  if (!init()) return false;
  text_ = text;
  fontSize_ = fontSize;
  dimensions_ = dimensions;
  font_ = Font::load(FileUtils::instance().fullPathForFilename(fontFile));
  if (!font_) {
    log("Label: font %s not found, using %s", fontFile.c_str(), kFallbackFont);
    font_ = Font::load(kFallbackFont);
  }
  renderText();
  // Succeeds even if the fallback did not open either: renderText then returned early and fontPath
  // gives an empty string.
  return true;
}

std::string Label::fontPath() const { return font_ ? font_->path() : std::string(); }

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  renderText();
}

void Label::renderText() {
  if (!font_) return;
  const BlendFunc blend = blendFunc();  // a new picture keeps the label's blend
  // Only the width of the dimensions reaches the font; the height is stored but does not limit the
  // text.
  setDisplayFrame(font_->render(text_, fontSize_, dimensions_.width));
  setBlendFunc(blend);
}

}  // namespace stage
