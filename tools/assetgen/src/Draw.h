#pragma once
// Small drawing vocabulary shared by every recipe: colours, shapes, the bold outline of the house style.
#include <cairo.h>

#include <cstdint>
#include <string>

namespace assetgen {

struct Rgb {
  double r = 0, g = 0, b = 0, a = 1;
  Rgb lighter(double t) const;  // towards white by t (0..1)
  Rgb darker(double t) const;   // towards black by t
  Rgb alpha(double na) const { return {r, g, b, na}; }
};

Rgb hex(const std::string& text);  // "#rrggbb"

constexpr double kPi = 3.14159265358979323846;
extern const Rgb kInk;  // the outline colour of every drawing

void setColour(cairo_t* cr, const Rgb& c);
// Fills the current path, then strokes it with the ink outline (width lw); clears the path.
void ink(cairo_t* cr, const Rgb& fill, double lw = 4);
void fillOnly(cairo_t* cr, const Rgb& fill);
void strokeOnly(cairo_t* cr, const Rgb& c, double lw);

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void circlePath(cairo_t* cr, double cx, double cy, double r);
void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);
void heartPath(cairo_t* cr, double cx, double cy, double size);

// A soft vertical gradient over the whole rectangle.
void gradientRect(cairo_t* cr, double x, double y, double w, double h, const Rgb& top, const Rgb& bottom);

// Deterministic pseudo-random numbers seeded from a string (an asset name).
class Rand {
 public:
  explicit Rand(const std::string& seed);
  explicit Rand(std::uint64_t seed) : state_(seed ? seed : 1) {}
  std::uint64_t next();
  double uniform(double lo, double hi);
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

}  // namespace assetgen
