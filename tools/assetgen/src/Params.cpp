/*
 * Splits a parameter string into a key-to-text map and converts values only when a getter asks. A
 * malformed point therefore surfaces at the getter call, not during parsing. Fallbacks apply only
 * to absent keys.
 */
#include "Params.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace assetgen {

namespace {
// Only the comma is checked; strtod reads a half with no leading number as 0.
Point parsePoint(const std::string& s) {
  auto comma = s.find(',');
  if (comma == std::string::npos) throw std::runtime_error("not a point: '" + s + "'");
  return {std::strtod(s.substr(0, comma).c_str(), nullptr), std::strtod(s.substr(comma + 1).c_str(), nullptr)};
}
}  // namespace

Params Params::parse(const std::string& text) {
  Params p;
  std::istringstream in(text);
  std::string token;
  while (in >> token) {
    // The first '=' splits, so "a=b=c" stores "b=c" under a. A repeated key keeps its last value.
    auto eq = token.find('=');
    if (eq == std::string::npos)
      p.values_[token] = "1";
    else
      p.values_[token.substr(0, eq)] = token.substr(eq + 1);
  }
  return p;
}

std::string Params::str(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

double Params::num(const std::string& key, double fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : std::strtod(it->second.c_str(), nullptr);
}

// A bare key holds "1", which has no comma, so asking for it as a point throws.
Point Params::point(const std::string& key, Point fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : parsePoint(it->second);
}

std::vector<Point> Params::points(const std::string& key) const {
  std::vector<Point> out;
  std::string s = str(key);
  std::size_t start = 0;
  while (start < s.size()) {
    auto semi = s.find(';', start);
    // The last piece has no semicolon and runs to the end. For "1,2;3,4" the pieces are [0,3) and
    // [4,7), then start becomes 8 and the loop stops. Empty pieces are skipped.
    if (semi == std::string::npos) semi = s.size();
    if (semi > start) out.push_back(parsePoint(s.substr(start, semi - start)));
    start = semi + 1;
  }
  return out;
}

}  // namespace assetgen
