/*
 * Turns tab-separated text into a flat list of assets, checking each entry as it goes. Loading
 * reads the whole file into a string and hands it to the parser with the path as origin, so errors
 * read path:line. The parser carries two things from line to line: the current sheet name and the
 * set of file names already produced. A line is first checked into a base asset, which is then
 * copied once per number in its range.
 */
#include "Manifest.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace assetgen {

namespace {

// Keeps empty columns: n tabs give n + 1 pieces, and a trailing tab gives an empty last piece. The
// column count check relies on this.
std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    auto tab = line.find('\t', start);
    out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return out;
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// stoi stops quietly at the first character it can't use, so the used count is compared with the
// full length: "12px" uses 2 of 4 and is rejected. Empty and out-of-range text make stoi throw,
// which ends in the same located error.
int toInt(const std::string& s, const std::string& where) {
  std::size_t used = 0;
  int v = 0;
  try {
    v = std::stoi(s, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used == 0 || used != s.size()) throw std::runtime_error(where + ": not a number: '" + s + "'");
  return v;
}

}  // namespace

// The match is case-sensitive, and a name with none of the three suffixes counts as a font.
AssetKind kindOf(const std::string& fileName) {
  if (endsWith(fileName, ".png")) return AssetKind::Picture;
  if (endsWith(fileName, ".mp3") || endsWith(fileName, ".m4a")) return AssetKind::Sound;
  return AssetKind::Font;
}

std::vector<Asset> parseManifest(const std::string& text, const std::string& origin) {
  std::vector<Asset> assets;
  std::set<std::string> seen;
  std::istringstream in(text);
  std::string line;
  std::string sheet = "misc";
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    const std::string where = origin + ":" + std::to_string(lineNo);
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      auto close = line.find(']');
      if (close == std::string::npos) throw std::runtime_error(where + ": unclosed sheet name");
      // Applies to the entries below it until the next header; text after the bracket is ignored.
      sheet = line.substr(1, close - 1);
      continue;
    }
    auto cols = splitTabs(line);
    if (cols.size() != 5) throw std::runtime_error(where + ": expected 5 tab-separated columns");
    Asset base;
    base.family = cols[0];
    base.kind = kindOf(cols[0]);
    base.recipe = cols[3];
    base.params = Params::parse(cols[4]);
    base.sheet = sheet;
    if (base.kind == AssetKind::Picture) {
      auto x = cols[2].find('x');
      if (x == std::string::npos) throw std::runtime_error(where + ": picture size must be WxH");
      base.width = toInt(cols[2].substr(0, x), where);
      base.height = toInt(cols[2].substr(x + 1), where);
      if (base.width <= 0 || base.height <= 0) throw std::runtime_error(where + ": empty picture size");
    } else if (cols[2] != "-") {
      throw std::runtime_error(where + ": only pictures have a size");
    }
    const bool family = cols[0].find("%d") != std::string::npos;
    // Catches both mismatches: a %d without a range, and a range without a %d.
    if (family != (cols[1] != "-")) throw std::runtime_error(where + ": a range goes with exactly one %d");
    // A single file leaves both at 0, so the loop below runs exactly once with index 0.
    int first = 0, last = 0;
    if (family) {
      // Splits at the first dash, so "1-5" gives 1 and 5, and a leading minus leaves an empty
      // start that toInt rejects.
      auto dash = cols[1].find('-');
      if (dash == std::string::npos) throw std::runtime_error(where + ": range must be A-B");
      first = toInt(cols[1].substr(0, dash), where);
      last = toInt(cols[1].substr(dash + 1), where);
      if (last < first) throw std::runtime_error(where + ": empty range");
    }
    for (int i = first; i <= last; ++i) {
      Asset a = base;
      a.index = i;
      a.first = first;
      a.last = last;
      a.name = cols[0];
      // Numbers are not padded: range 1-3 on "Drop%d.png" gives Drop1.png to Drop3.png, while
      // family keeps the pattern.
      if (family) a.name.replace(a.name.find("%d"), 2, std::to_string(i));
      // The set spans the whole manifest, so a family member clashing with a single file is caught
      // too.
      if (!seen.insert(a.name).second) throw std::runtime_error(where + ": duplicate name '" + a.name + "'");
      assets.push_back(std::move(a));
    }
  }
  return assets;
}

std::vector<Asset> loadManifest(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read manifest " + path);
  std::stringstream buf;
  buf << in.rdbuf();
  return parseManifest(buf.str(), path);
}

}  // namespace assetgen
