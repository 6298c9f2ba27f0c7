// Every picture, sound and font name written in the game's code is one the manifest builds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "AssetFixture.h"

using namespace assettest;
namespace fs = std::filesystem;

namespace {

// A printf-style name ("tiger_eye_animation%d.png", "dressup_%s_cap_%d.png") as a pattern over file names.
std::regex namePattern(const std::string& literal) {
  std::string re;
  for (std::size_t i = 0; i < literal.size(); ++i) {
    char c = literal[i];
    if (c == '%' && i + 1 < literal.size()) {
      std::size_t j = i + 1;
      while (j < literal.size() && (std::isdigit(static_cast<unsigned char>(literal[j])) || literal[j] == '.')) ++j;
      re += literal[j] == 's' ? "[A-Za-z]+" : "[0-9]+";
      i = j;
    } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ' ') {
      re += c;
    } else {
      re += std::string("\\") + c;
    }
  }
  return std::regex(re);
}

bool builtByManifest(const std::string& literal) {
  if (literal.find('%') == std::string::npos) {
    if (findAsset(literal)) return true;
    // a fragment joined to a prefix at run time ("_normal.png") must still end some built name
    for (const auto& a : manifest())
      if (a.name.size() > literal.size() &&
          a.name.compare(a.name.size() - literal.size(), literal.size(), literal) == 0)
        return true;
    return false;
  }
  std::regex re = namePattern(literal);
  for (const auto& a : manifest())
    if (std::regex_match(a.name, re)) return true;
  return false;
}

}  // namespace

TEST(GameNames, EveryAssetNameInTheGameCodeIsBuilt) {
  const fs::path classes = fs::path(ASSET_TEST_SOURCE_DIR) / "Classes";
  if (!fs::exists(classes)) GTEST_SKIP() << "no game code yet";
  const std::regex literal("\"([A-Za-z_%][^\"\\\\]*\\.(png|mp3|m4a|ttf))\"");
  int checked = 0;
  for (const auto& entry : fs::recursive_directory_iterator(classes)) {
    if (!entry.is_regular_file()) continue;
    auto ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    for (std::sregex_iterator it(s.begin(), s.end(), literal), end; it != end; ++it) {
      const std::string name = (*it)[1];
      if (name == "Image_Save.png") continue;  // the photo is written at run time, not built
      ++checked;
      EXPECT_TRUE(builtByManifest(name)) << name << " in " << entry.path().filename();
    }
  }
  RecordProperty("names_checked", checked);
}

TEST(GameNames, PrintfPatternsMatchTheirFamilies) {
  struct Case {
    const char* literal;
    bool built;
  };
  const Case cases[] = {
      {"Water_Drop%d_animation.png", true},
      {"dressup_%s_panel_%s_%d.png", true},
      {"giraffe_eye_animiation%d.png", true},
      {"giraffe_eye_animation%d.png", false},  // the giraffe's eye frames keep their misspelling
      {"tiger_nail_%d.png", true},
      {"tiger_nail%d.png", false},
      {"_normal.png", true},
      {"bubble brush.mp3", true},
      {"bubble_brush.mp3", false},
  };
  for (const auto& c : cases) EXPECT_EQ(builtByManifest(c.literal), c.built) << c.literal;
}
