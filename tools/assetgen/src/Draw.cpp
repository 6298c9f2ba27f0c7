/*
 * Implements the colours, outlines and random numbers that the drawing recipes are built from. The
 * path functions only add a shape to the current cairo path; ink, fillOnly or strokeOnly then
 * paints that path and clears it. Several shapes can therefore be gathered and painted in one go,
 * but a shape that needs two separate paints must be built twice. Coordinates follow cairo, with y
 * growing downwards, so a negative y offset is up.
 */
#include "Draw.h"

#include <cmath>
#include <cstdlib>

namespace assetgen {

const Rgb kInk{0.16, 0.11, 0.10, 1};

// Covers the share t of the distance left to 1 in each channel: 0.2 with t = 0.5 becomes 0.6.
// Alpha is kept.
Rgb Rgb::lighter(double t) const { return {r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a}; }
Rgb Rgb::darker(double t) const { return {r * (1 - t), g * (1 - t), b * (1 - t), a}; }

// The '#' is optional. The digits are read as one number and split into bytes: "#ff8000" gives
// 255, 128 and 0, so about 1, 0.5 and 0, with alpha always 1.
Rgb hex(const std::string& text) {
  std::string s = text[0] == '#' ? text.substr(1) : text;
  auto v = std::strtoul(s.c_str(), nullptr, 16);
  return {static_cast<double>((v >> 16) & 255) / 255.0, static_cast<double>((v >> 8) & 255) / 255.0,
          static_cast<double>(v & 255) / 255.0, 1};
}

void setColour(cairo_t* cr, const Rgb& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// The stroke is centred on the path, so half of lw lies outside the shape and half covers the edge
// of the fill.
void ink(cairo_t* cr, const Rgb& fill, double lw) {
  setColour(cr, fill);
  cairo_fill_preserve(cr);
  setColour(cr, kInk);
  cairo_set_line_width(cr, lw);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void fillOnly(cairo_t* cr, const Rgb& fill) {
  setColour(cr, fill);
  cairo_fill(cr);
}

void strokeOnly(cairo_t* cr, const Rgb& c, double lw) {
  setColour(cr, c);
  cairo_set_line_width(cr, lw);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Draws a unit circle under a scaled matrix, then restores before any stroke, so the outline keeps
// an even width. The radii are held at 0.01 or more because a zero scale cannot be inverted and
// would put the context into an error state.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx > 0.01 ? rx : 0.01, ry > 0.01 ? ry : 0.01);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
}

void circlePath(cairo_t* cr, double cx, double cy, double r) { ellipsePath(cr, cx, cy, r, r); }

// The radius is capped at half the shorter side so the corners cannot overlap: 40x20 with r = 15
// uses 10. Cairo joins the four arcs with the straight sides.
void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::fmin(r, std::fmin(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// Outer and inner corners alternate, starting straight up when turn is 0. Five points make 10
// corners, 36 degrees apart.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    double ang = -kPi / 2 + turn + i * kPi / points;
    double rad = (i % 2 == 0) ? outer : inner;
    double x = cx + rad * std::cos(ang), y = cy + rad * std::sin(ang);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// Two mirrored curves run from the bottom tip to the notch and back. The heart reaches 0.85 s
// below cy, while the notch is 0.4 s above it.
void heartPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + s * 0.85);
  cairo_curve_to(cr, cx - s * 1.25, cy + s * 0.05, cx - s * 0.7, cy - s * 0.95, cx, cy - s * 0.4);
  cairo_curve_to(cr, cx + s * 0.7, cy - s * 0.95, cx + s * 1.25, cy + s * 0.05, cx, cy + s * 0.85);
  cairo_close_path(cr);
}

void gradientRect(cairo_t* cr, double x, double y, double w, double h, const Rgb& top, const Rgb& bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference while the pattern is its source, so dropping ours here is
  // enough.
  cairo_pattern_destroy(p);
}

// Mixes in the bytes one by one, so the order of the characters matters. The cast gives the same
// result whether char is signed or not. Zero is replaced because the shifts in next() would keep
// it at zero for good.
Rand::Rand(const std::string& seed) : state_(1469598103934665603ull) {
  for (char c : seed) state_ = (state_ ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  if (!state_) state_ = 1;
}

std::uint64_t Rand::next() {
  // xorshift64*: tiny, fast and the same on every machine
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return state_ * 2685821657736338717ull;
}

// The top 53 bits, as many as a double holds exactly, become a fraction from 0 to just under 1,
// which is then stretched over lo to hi.
double Rand::uniform(double lo, double hi) {
  return lo + (hi - lo) * (static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0));
}

}  // namespace assetgen
