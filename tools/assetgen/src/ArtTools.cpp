// Bath and salon tools: bottle, brush, foam, towel, dryer and its air, drops, comb, scissors, clipper.
#include <algorithm>
#include <cmath>

#include "Art.h"

namespace assetgen {

void drawBubble(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height;
  if (a.params.str("style") == "foam") {
    // a puff of lather: one soft outline round the lumps (stroked first, filled over), so that many puffs
    // heaped on the fur read as one foam rather than a pile of rings
    const double s = std::min(w, h);
    // big lumps that fill the picture, so a heap of full puffs is one thick, solid lather
    const double c[][3] = {{0.5, 0.56, 0.3},  {0.25, 0.52, 0.22}, {0.75, 0.5, 0.22},
                           {0.42, 0.3, 0.23}, {0.64, 0.3, 0.2},   {0.5, 0.76, 0.2}};
    auto lumps = [&] {
      for (auto& b : c) circlePath(cr, w * b[0], h * b[1], s * b[2]);
    };
    lumps();
    strokeOnly(cr, hex("#7fb0d8"), 4);
    lumps();
    fillOnly(cr, hex("#ffffff"));
    // a touch of blue shade low down and one tiny bubble shining in it
    ellipsePath(cr, w * 0.52, h * 0.74, s * 0.24, s * 0.08);
    fillOnly(cr, hex("#dff1ff"));
    const double shine[][3] = {{0.4, 0.38, 0.06}};
    for (auto& b : shine) {
      circlePath(cr, w * b[0], h * b[1], s * b[2]);
      strokeOnly(cr, hex("#8cc4e8"), 1.5);
    }
    return;
  }
  circlePath(cr, w / 2, h / 2, w / 2 - 3);
  cairo_pattern_t* p = cairo_pattern_create_radial(w * 0.4, h * 0.4, 1, w / 2, h / 2, w / 2);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.15);
  cairo_pattern_add_color_stop_rgba(p, 0.8, 0.75, 0.9, 1, 0.35);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.95, 0.75, 1, 0.8);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  strokeOnly(cr, hex("#5aa8e0"), 2.5);
  ellipsePath(cr, w * 0.34, h * 0.32, w * 0.12, h * 0.08);
  fillOnly(cr, hex("#ffffff").alpha(0.9));
}

void drawShampoo(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height;
  // the cap is at the top: tipped 70 degrees it points right, where the drops come out
  roundRectPath(cr, w * 0.36, 4, w * 0.28, h * 0.14, 6);
  ink(cr, hex("#ffffff"), 4);
  roundRectPath(cr, w * 0.28, h * 0.13, w * 0.44, h * 0.1, 6);
  ink(cr, hex("#ff3f8f"), 4);
  cairo_move_to(cr, w * 0.3, h * 0.22);
  cairo_curve_to(cr, w * 0.04, h * 0.3, w * 0.06, h * 0.5, w * 0.08, h * 0.9);
  cairo_curve_to(cr, w * 0.1, h * 0.98, w * 0.9, h * 0.98, w * 0.92, h * 0.9);
  cairo_curve_to(cr, w * 0.94, h * 0.5, w * 0.96, h * 0.3, w * 0.7, h * 0.22);
  cairo_close_path(cr);
  ink(cr, hex("#ff8fc8"), 5);
  roundRectPath(cr, w * 0.2, h * 0.45, w * 0.6, h * 0.3, 10);
  ink(cr, hex("#ffffff"), 3);
  heartPath(cr, w / 2, h * 0.6, w * 0.16);
  ink(cr, hex("#ff3f8f"), 2.5);
  ellipsePath(cr, w * 0.22, h * 0.38, w * 0.05, h * 0.1);
  fillOnly(cr, hex("#ffffff").alpha(0.7));
}

void drawDrop(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height;
  const Rgb c = hex(a.params.str("colour", "#7cc8ff"));
  const double lw = a.params.str("style") == "rain" ? 1.2 : 2.5;
  cairo_move_to(cr, w / 2, 1);
  cairo_curve_to(cr, w * 0.55, h * 0.35, w - 1, h * 0.5, w - 1, h * 0.7);
  cairo_curve_to(cr, w - 1, h * 0.9, w * 0.7, h - 1, w / 2, h - 1);
  cairo_curve_to(cr, w * 0.3, h - 1, 1, h * 0.9, 1, h * 0.7);
  cairo_curve_to(cr, 1, h * 0.5, w * 0.45, h * 0.35, w / 2, 1);
  cairo_close_path(cr);
  ink(cr, c, lw);
  ellipsePath(cr, w * 0.36, h * 0.68, w * 0.1, h * 0.08);
  fillOnly(cr, hex("#ffffff").alpha(0.8));
}

void drawBrush(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height;
  // a scrubbing brush seen from the side: bristles down, handle knob up
  roundRectPath(cr, w * 0.1, h * 0.62, w * 0.8, h * 0.3, 6);
  ink(cr, hex("#fff0a0"), 3);
  for (int i = 0; i < 9; ++i) {
    cairo_move_to(cr, w * 0.15 + i * w * 0.0875, h * 0.66);
    cairo_line_to(cr, w * 0.15 + i * w * 0.0875, h * 0.9);
  }
  strokeOnly(cr, hex("#d8b840"), 3);
  roundRectPath(cr, w * 0.05, h * 0.38, w * 0.9, h * 0.28, h * 0.12);
  ink(cr, hex("#7fd0ff"), 4);
  ellipsePath(cr, w / 2, h * 0.26, w * 0.22, h * 0.16);
  ink(cr, hex("#3c9cff"), 4);
  circlePath(cr, w * 0.2, h * 0.15, h * 0.1);
  circlePath(cr, w * 0.82, h * 0.2, h * 0.08);
  ink(cr, hex("#ffffff"), 2);
}

void drawTowel(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height;
  // a fluffy towel, folded, with stripes
  cairo_move_to(cr, w * 0.06, h * 0.12);
  cairo_curve_to(cr, w * 0.3, h * 0.04, w * 0.7, h * 0.18, w * 0.94, h * 0.1);
  cairo_line_to(cr, w * 0.92, h * 0.88);
  cairo_curve_to(cr, w * 0.7, h * 0.96, w * 0.3, h * 0.84, w * 0.08, h * 0.92);
  cairo_close_path(cr);
  ink(cr, hex("#fff6d8"), 5);
  cairo_save(cr);
  cairo_move_to(cr, w * 0.06, h * 0.12);
  cairo_curve_to(cr, w * 0.3, h * 0.04, w * 0.7, h * 0.18, w * 0.94, h * 0.1);
  cairo_line_to(cr, w * 0.92, h * 0.88);
  cairo_curve_to(cr, w * 0.7, h * 0.96, w * 0.3, h * 0.84, w * 0.08, h * 0.92);
  cairo_close_path(cr);
  cairo_clip(cr);
  for (int i = 0; i < 3; ++i) {
    cairo_rectangle(cr, 0, h * (0.22 + i * 0.24), w, h * 0.09);
    fillOnly(cr, i == 1 ? hex("#ff8a5a") : hex("#ffd24a"));
  }
  cairo_restore(cr);
  cairo_move_to(cr, w * 0.08, h * 0.92);
  for (int i = 0; i < 8; ++i) {
    double x = w * (0.1 + i * 0.11);
    cairo_move_to(cr, x, h * 0.9);
    cairo_line_to(cr, x, h * 0.98);
  }
  strokeOnly(cr, kInk, 2.5);
}

void drawPuff(cairo_t* cr, const Asset& a) {
  // One picture, two uses: the dryer's warm air streaming left from its nozzle in the bath, and (turned a quarter
  // to the right) a fluffy tuft of hair standing up in the salon. A soft rounded root on the right flicks out
  // into three curling tips on the left; the five frames sway the tips, so the air ripples and tufts differ.
  const double w = a.width, h = a.height;
  const double phase = (a.index - 1) * 2 * kPi / 5;
  const double s1 = std::sin(phase) * h * 0.07, s2 = std::sin(phase + 2.1) * h * 0.07,
               s3 = std::sin(phase + 4.2) * h * 0.07;
  auto outline = [&] {
    cairo_move_to(cr, w * 0.78, h * 0.8);
    // lower tip, curling down
    cairo_curve_to(cr, w * 0.5, h * 0.86, w * 0.2, h * 0.9 + s1, w * 0.08, h * 0.76 + s1);
    cairo_curve_to(cr, w * 0.22, h * 0.8 + s1, w * 0.34, h * 0.72, w * 0.4, h * 0.64);
    // middle tip, the longest
    cairo_curve_to(cr, w * 0.26, h * 0.66 + s2, w * 0.1, h * 0.6 + s2, w * 0.03, h * 0.48 + s2);
    cairo_curve_to(cr, w * 0.16, h * 0.5 + s2, w * 0.3, h * 0.46, w * 0.4, h * 0.38);
    // upper tip, curling up
    cairo_curve_to(cr, w * 0.3, h * 0.32 + s3, w * 0.16, h * 0.22 + s3, w * 0.1, h * 0.1 + s3);
    cairo_curve_to(cr, w * 0.3, h * 0.12 + s3, w * 0.55, h * 0.14, w * 0.78, h * 0.2);
    // the round root
    cairo_curve_to(cr, w * 1.0, h * 0.28, w * 1.0, h * 0.72, w * 0.78, h * 0.8);
    cairo_close_path(cr);
  };
  outline();
  ink(cr, hex("#fff6dc"), 3.5);
  // a few strands of texture, drawn inside only
  cairo_save(cr);
  outline();
  cairo_clip(cr);
  cairo_move_to(cr, w * 0.8, h * 0.62);
  cairo_curve_to(cr, w * 0.6, h * 0.72, w * 0.4, h * 0.74, w * 0.26, h * 0.8 + s1);
  cairo_move_to(cr, w * 0.84, h * 0.5);
  cairo_curve_to(cr, w * 0.6, h * 0.5, w * 0.4, h * 0.52, w * 0.2, h * 0.54 + s2);
  cairo_move_to(cr, w * 0.8, h * 0.38);
  cairo_curve_to(cr, w * 0.6, h * 0.28, w * 0.42, h * 0.24, w * 0.28, h * 0.2 + s3);
  strokeOnly(cr, hex("#e8c890"), 2.5);
  cairo_restore(cr);
}

void drawDryer(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height;
  // nozzle to the left, handle down, round motor housing right
  roundRectPath(cr, w * 0.56, h * 0.45, w * 0.16, h * 0.52, 10);
  ink(cr, hex("#9b6cff"), 5);
  roundRectPath(cr, w * 0.04, h * 0.2, w * 0.55, h * 0.3, 14);
  ink(cr, hex("#c8b0ff"), 5);
  roundRectPath(cr, w * 0.02, h * 0.16, w * 0.08, h * 0.38, 6);
  ink(cr, hex("#7a4cdf"), 4);
  circlePath(cr, w * 0.7, h * 0.35, h * 0.3);
  ink(cr, hex("#b48cff"), 5);
  circlePath(cr, w * 0.7, h * 0.35, h * 0.15);
  ink(cr, hex("#ffffff"), 4);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, w * 0.7 + h * 0.15 * std::cos(i * 2.1), h * 0.35 + h * 0.15 * std::sin(i * 2.1));
    cairo_line_to(cr, w * 0.7, h * 0.35);
  }
  strokeOnly(cr, kInk, 3);
  roundRectPath(cr, w * 0.6, h * 0.62, w * 0.08, h * 0.1, 3);
  ink(cr, hex("#ff5a4a"), 3);
}

void drawBodyDrop(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height;
  // one drip, looping on the wet fur: a bead swells at the top, runs down leaving a wet trail, then soaks in
  const double t = (a.index - a.first) / std::max(1.0, double(a.last - a.first + 1));
  const Rgb water = hex("#7cc8ff");
  double size = 1, y = h * 0.26, squash = 1, alpha = 1;
  if (t < 0.25) {
    size = 0.45 + 0.55 * t / 0.25;
  } else if (t < 0.8) {
    double u = (t - 0.25) / 0.55;
    y = h * (0.26 + 0.5 * u * u);
  } else {
    double u = (t - 0.8) / 0.2;
    y = h * 0.76;
    squash = 1 - 0.45 * u;
    alpha = 1 - 0.7 * u;
  }
  if (y > h * 0.3) {
    cairo_move_to(cr, w / 2, h * 0.2);
    cairo_line_to(cr, w / 2, y - h * 0.1);
    strokeOnly(cr, water.alpha(0.45 * alpha), 4);
  }
  const double dw = w * 0.26 * size, dh = h * 0.22 * size;
  cairo_save(cr);
  cairo_translate(cr, w / 2, y + dh * (1 - squash));
  cairo_scale(cr, 1 + (1 - squash) * 0.6, squash);
  cairo_move_to(cr, 0, -dh);
  cairo_curve_to(cr, dw * 0.25, -dh * 0.45, dw, -dh * 0.05, dw, dh * 0.4);
  cairo_curve_to(cr, dw, dh * 1.05, -dw, dh * 1.05, -dw, dh * 0.4);
  cairo_curve_to(cr, -dw, -dh * 0.05, -dw * 0.25, -dh * 0.45, 0, -dh);
  cairo_close_path(cr);
  ink(cr, water.alpha(alpha), 2.5);
  ellipsePath(cr, -dw * 0.38, dh * 0.25, dw * 0.2, dh * 0.2);
  fillOnly(cr, hex("#ffffff").alpha(0.85 * alpha));
  cairo_restore(cr);
}

void drawComb(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height;
  roundRectPath(cr, 4, 4, w * 0.36, h - 8, h * 0.3);
  ink(cr, hex("#ff8fc8"), 3.5);
  cairo_rectangle(cr, w * 0.34, 4, w * 0.62, h * 0.34);
  ink(cr, hex("#ffb030"), 3.5);
  for (double x = w * 0.37; x < w * 0.95; x += w * 0.05) {
    roundRectPath(cr, x, h * 0.3, w * 0.028, h * 0.62, 2);
    ink(cr, hex("#ffb030"), 2);
  }
}

void drawScissors(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height;
  // The salon holds the scissors by the rings at the anchor (0.3, 0.2) and cuts 90 right of and 155 above
  // it: the blades run along that line and the cutting point sits between their tips. Frame 1 open,
  // frame 2 shut.
  const double ax = w * 0.3, ay = h * 0.8, dx = 90, dy = -155;
  const double len = std::hypot(dx, dy);
  const double open = a.index == 1 ? 0.2 : 0.03;
  cairo_save(cr);
  cairo_translate(cr, ax + dx * 0.42, ay + dy * 0.42);  // the pivot
  cairo_rotate(cr, std::atan2(dy, dx));                 // the blades' line is +x from here
  const double blade = len * 0.68;                      // the tips stand a little beyond the cutting point
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    cairo_rotate(cr, side * open);
    cairo_move_to(cr, -6, -side * 9);
    cairo_curve_to(cr, blade * 0.5, -side * 11, blade * 0.85, -side * 6, blade, 0);
    cairo_line_to(cr, 0, side * 3);
    cairo_close_path(cr);
    ink(cr, hex("#e0e8f0"), 3.5);
    const double hx = -len * 0.34, hy = side * 16;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, hx, hy);
    strokeOnly(cr, kInk, 13);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, hx, hy);
    strokeOnly(cr, hex("#ff6fa8"), 7);
    circlePath(cr, hx - 14, hy + side * 8, 18);
    ink(cr, hex("#ff6fa8"), 4);
    circlePath(cr, hx - 14, hy + side * 8, 10);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_restore(cr);
  }
  circlePath(cr, 0, 0, 6);
  ink(cr, hex("#ffd24a"), 2.5);
  cairo_restore(cr);
}

void drawClipper(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height;
  // a nail clipper with its jaws to the right; frame 1 open, frame 2 pressed shut
  const double lift = a.index == 1 ? h * 0.22 : h * 0.05;
  roundRectPath(cr, w * 0.08, h * 0.55, w * 0.84, h * 0.2, h * 0.1);
  ink(cr, hex("#d8e0e8"), 4);
  cairo_move_to(cr, w * 0.12, h * 0.5);
  cairo_line_to(cr, w * 0.88, h * 0.5 - lift);
  cairo_line_to(cr, w * 0.9, h * 0.5 - lift + h * 0.14);
  cairo_line_to(cr, w * 0.16, h * 0.62);
  cairo_close_path(cr);
  ink(cr, hex("#7fc8ff"), 4);
  circlePath(cr, w * 0.16, h * 0.6, h * 0.08);
  ink(cr, hex("#ffd24a"), 3);
  cairo_move_to(cr, w * 0.86, h * 0.6);
  cairo_line_to(cr, w * 0.96, h * 0.6);
  strokeOnly(cr, kInk, 3);
}

void drawStar(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height;
  starPath(cr, w / 2, h / 2, w * 0.47, w * 0.2, 5);
  ink(cr, hex("#ffe04a"), 2.5);
  starPath(cr, w / 2 - w * 0.05, h / 2 - h * 0.05, w * 0.2, w * 0.08, 5);
  fillOnly(cr, hex("#ffffff").alpha(0.8));
}

}  // namespace assetgen
