#pragma once
// Key=value parameters of one manifest line, with typed getters.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

struct Point {
  double x = 0;
  double y = 0;
};

class Params {
 public:
  Params() = default;
  // "a=1 b=x,y c=1,2;3,4": space-separated pairs; a key without '=' maps to "1".
  static Params parse(const std::string& text);

  bool has(const std::string& key) const { return values_.count(key) != 0; }
  std::string str(const std::string& key, const std::string& fallback = "") const;
  double num(const std::string& key, double fallback = 0) const;
  Point point(const std::string& key, Point fallback = {}) const;
  std::vector<Point> points(const std::string& key) const;
  const std::map<std::string, std::string>& all() const { return values_; }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace assetgen
