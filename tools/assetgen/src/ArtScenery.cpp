// Full-screen backdrops, the bathroom fittings, the salon furniture, panels and frames.
#include <algorithm>
#include <cmath>

#include "Art.h"
#include "Icons.h"

namespace assetgen {

namespace {

// Paints whole-screen rooms and landscapes and the separate pieces of furniture, panels and frames
// that go with them, by stacking cairo shapes from back to front. drawBackdrop lays down an opaque
// white and then hands over to one private painter according to the theme; the small helpers for
// tiles, clouds and flowers serve those painters. Many positions are fractions of the picture size
// while many sizes are fixed numbers, so a new picture size can shift how things fit. Scattered
// details take their places from generators seeded with the asset's name or a fixed word, so they
// don't change from run to run.
void tiles(cairo_t* cr, double x0, double y0, double w, double h, double size, const Rgb& a, const Rgb& b) {
  int row = 0;
  for (double y = y0; y < y0 + h; y += size, ++row) {
    int col = 0;
    for (double x = x0; x < x0 + w; x += size, ++col) {
      cairo_rectangle(cr, x + 1.5, y + 1.5, size - 3, size - 3);
      fillOnly(cr, (row + col) % 2 ? a : b);
    }
  }
}

void cloud(cairo_t* cr, double cx, double cy, double s) {
  circlePath(cr, cx - s * 0.5, cy, s * 0.4);
  circlePath(cr, cx, cy - s * 0.2, s * 0.55);
  circlePath(cr, cx + s * 0.55, cy, s * 0.42);
  // All three lumps go into one fill. Filled one at a time, the translucent white would be denser
  // where they overlap.
  fillOnly(cr, hex("#ffffff").alpha(0.92));
}

// Reaches 0.5s + 0.38s = 0.88s from its centre. The yellow middle is drawn last, over the inner
// ends of the petals.
void flower(cairo_t* cr, double cx, double cy, double s, const Rgb& c) {
  for (int i = 0; i < 5; ++i) {
    double a = i * 2 * kPi / 5;
    circlePath(cr, cx + s * 0.5 * std::cos(a), cy + s * 0.5 * std::sin(a), s * 0.38);
    ink(cr, c, 2.5);
  }
  circlePath(cr, cx, cy, s * 0.3);
  ink(cr, hex("#ffd24a"), 2.5);
}

// Takes the caller's generator by reference and draws from it for the clouds first and the flowers
// afterwards, so adding or removing a draw moves everything placed later. The ranges need a
// picture wider than 120 and taller than about 172, or their lower ends pass their upper ends.
void meadow(cairo_t* cr, double w, double h, Rand& rnd) {
  gradientRect(cr, 0, 0, w, h * 0.6, hex("#6ec8ff"), hex("#c8ecff"));
  circlePath(cr, w * 0.85, h * 0.1, 60);
  ink(cr, hex("#ffe04a"), 5);
  for (int i = 0; i < 4; ++i) cloud(cr, rnd.uniform(60, w - 60), rnd.uniform(60, h * 0.35), rnd.uniform(40, 70));
  // The far hill's edge stays between 0.48h and 0.6h, because a curve cannot leave the span of its
  // control points. The sky reaches down to 0.6h, so no white gap can open between them.
  cairo_move_to(cr, 0, h * 0.55);
  cairo_curve_to(cr, w * 0.3, h * 0.48, w * 0.6, h * 0.6, w, h * 0.5);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  ink(cr, hex("#7fd35a"), 5);
  cairo_move_to(cr, 0, h * 0.7);
  cairo_curve_to(cr, w * 0.4, h * 0.64, w * 0.7, h * 0.74, w, h * 0.68);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  ink(cr, hex("#5cbf45"), 5);
  static const char* fc[] = {"#ff6fa8", "#ffffff", "#ff8a3c", "#b48cff"};
  // Flower centres start at 0.72h, below the near hill's edge, so they stand on grass. The four
  // colours take turns: of 14 flowers, the first two colours get four each and the others three.
  for (int i = 0; i < 14; ++i) flower(cr, rnd.uniform(20, w - 20), rnd.uniform(h * 0.72, h - 20), 14, hex(fc[i % 4]));
}

void bathroom(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  fillOnly(cr, hex("#d8f0ff"));
  // The plain blue underneath shows through the 3-wide gaps as grout. The last row may run past
  // the wall, which is why the floor is painted afterwards: at h = 1024 the wall ends near 799 but
  // the tiles reach 832.
  tiles(cr, 0, 0, w, h * 0.78, 64, hex("#bfe4ff"), hex("#e6f6ff"));
  // a tiled wall above a warm wooden floor, with a window and a shelf
  cairo_rectangle(cr, 0, h * 0.78, w, h * 0.22);
  fillOnly(cr, hex("#f0c890"));
  // Board lines lean 60 to the left on their way down. The eighth starts right at the picture's
  // edge, so that the lean leaves no empty corner.
  for (int i = 0; i < 8; ++i) {
    cairo_move_to(cr, i * w / 7, h * 0.78);
    cairo_line_to(cr, i * w / 7 - 60, h);
  }
  strokeOnly(cr, hex("#d8a870"), 4);
  // The skirting board hides the seam between wall and floor at 0.78h.
  cairo_rectangle(cr, 0, h * 0.77, w, 14);
  ink(cr, hex("#8ac8f0"), 4);
  roundRectPath(cr, w * 0.62, h * 0.2, 200, 150, 20);
  ink(cr, hex("#ffffff"), 8);
  roundRectPath(cr, w * 0.62 + 14, h * 0.2 + 14, 172, 122, 12);
  gradientRect(cr, w * 0.62 + 14, h * 0.2 + 14, 172, 122, hex("#7fd0ff"), hex("#e0f6ff"));
  cloud(cr, w * 0.62 + 70, h * 0.2 + 60, 24);
  roundRectPath(cr, w * 0.62 + 14, h * 0.2 + 14, 172, 122, 12);
  strokeOnly(cr, kInk, 4);
  // The glazing bar runs down the middle of the 200-wide window, from the top of the glass at 14
  // to its bottom at 136. It is drawn after the glass outline and so crosses it.
  cairo_move_to(cr, w * 0.62 + 100, h * 0.2 + 14);
  cairo_line_to(cr, w * 0.62 + 100, h * 0.2 + 136);
  strokeOnly(cr, hex("#ffffff"), 8);
  // a shelf with a rubber duck and bottles
  roundRectPath(cr, 150, h * 0.32, 220, 16, 6);
  ink(cr, hex("#f0c890"), 4);
  // Things on the shelf are placed upwards from its top at 0.32h. The duck's body is centred 22
  // above with a half height of 20, which rests it on the shelf's outline.
  ellipsePath(cr, 190, h * 0.32 - 22, 24, 20);
  ink(cr, hex("#ffd92e"), 3);
  circlePath(cr, 205, h * 0.32 - 46, 14);
  ink(cr, hex("#ffd92e"), 3);
  roundRectPath(cr, 214, h * 0.32 - 50, 16, 8, 3);
  ink(cr, hex("#ff8a1e"), 2.5);
  static const char* bc[] = {"#ff6fb8", "#7fd0ff", "#b48cff"};
  for (int i = 0; i < 3; ++i) {
    // Each bottle is 8 shorter and starts 8 lower than the one before, so all of them stand on the
    // shelf: the third has its top at -48 and is 48 tall.
    roundRectPath(cr, 250 + i * 38, h * 0.32 - 64 + i * 8, 28, 64 - i * 8, 8);
    ink(cr, hex(bc[i]), 3);
  }
}

// One room in two versions: nails changes the colours and also decides whether the wall carries
// scattered hearts or the big mirror.
void salonRoom(cairo_t* cr, double w, double h, bool nails) {
  cairo_rectangle(cr, 0, 0, w, h);
  fillOnly(cr, nails ? hex("#ffe6f2") : hex("#fff0dc"));
  // wallpaper stripes and a big mirror
  for (double x = 0; x < w; x += 48) {
    cairo_rectangle(cr, x, 0, 24, h * 0.75);
    fillOnly(cr, nails ? hex("#ffd6ea") : hex("#ffe2c0"));
  }
  if (nails) {
    // The fixed seed makes the hearts independent of the asset's name; pictures of the same size
    // get the same wall.
    Rand rnd(std::string("nailroom"));
    for (int i = 0; i < 24; ++i) {
      heartPath(cr, rnd.uniform(20, w - 20), rnd.uniform(20, h * 0.7), rnd.uniform(10, 20));
      fillOnly(cr, hex("#ffb0d0").alpha(0.8));
    }
  } else {
    // The mirror has a fixed size while its centre moves with h. Its half height of 280 fits above
    // 0.38h only from a height of about 737. The frame is 20 wider than the glass all round.
    ellipsePath(cr, w / 2, h * 0.38, 230, 280);
    ink(cr, hex("#ffcc66"), 14);
    ellipsePath(cr, w / 2, h * 0.38, 210, 260);
    gradientRect(cr, w / 2 - 210, h * 0.38 - 260, 420, 520, hex("#e8f8ff"), hex("#b8e0f8"));
    ellipsePath(cr, w / 2, h * 0.38, 210, 260);
    strokeOnly(cr, kInk, 4);
    cairo_move_to(cr, w / 2 - 120, h * 0.3);
    cairo_line_to(cr, w / 2 - 60, h * 0.2);
    cairo_move_to(cr, w / 2 - 100, h * 0.38);
    cairo_line_to(cr, w / 2 - 20, h * 0.25);
    strokeOnly(cr, hex("#ffffff").alpha(0.8), 10);
  }
  cairo_rectangle(cr, 0, h * 0.75, w, h * 0.25);
  fillOnly(cr, nails ? hex("#f0b0d0") : hex("#c89870"));
  for (double x = 0; x < w; x += 64)
    for (double y = h * 0.75; y < h; y += 64) {
      // Squares fill a quarter of each 64 cell, and every other row is shifted by 32. At h = 1024
      // the rows at 768 and 832 give 12 and 13 after the division, so the second is the shifted
      // one.
      cairo_rectangle(cr, x + (static_cast<int>(y / 64) % 2) * 32, y, 32, 32);
      fillOnly(cr, nails ? hex("#f8c8e0") : hex("#b88860"));
    }
  // Covers the seam where the wall meets the floor at 0.75h.
  cairo_rectangle(cr, 0, h * 0.745, w, 12);
  ink(cr, hex("#ffffff"), 4);
}

void wardrobe(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  fillOnly(cr, hex("#f6e0ff"));
  for (double x = 0; x < w; x += 96) {
    cairo_rectangle(cr, x, 0, 48, h);
    fillOnly(cr, hex("#efd0fb"));
  }
  // wardrobe doors open at the sides, a rug in the middle
  for (int side = 0; side < 2; ++side) {
    double x = side ? w - 150 : 0;
    cairo_rectangle(cr, x, 40, 150, h * 0.72);
    ink(cr, hex("#c88a50"), 6);
    cairo_rectangle(cr, x + 14, 54, 122, h * 0.72 - 28);
    fillOnly(cr, hex("#8a5a30"));
    // The rail is drawn before the clothes, whose top points then hang from it at y 110.
    cairo_move_to(cr, x + 14, 110);
    cairo_line_to(cr, x + 136, 110);
    strokeOnly(cr, hex("#d8d8d8"), 6);
    static const char* cc[] = {"#ff6fa8", "#3c9cff", "#ffd24a", "#3cc85a"};
    for (int i = 0; i < 4; ++i) {
      // Garments are 28 apart and 28 wide at the shoulders, so neighbours just touch. The row
      // spans x + 16 to x + 128, within the interior's x + 14 to x + 136.
      double cx = x + 30 + i * 28;
      cairo_move_to(cr, cx, 110);
      cairo_line_to(cr, cx - 14, 150);
      cairo_line_to(cr, cx - 12, 260);
      cairo_line_to(cr, cx + 12, 260);
      cairo_line_to(cr, cx + 14, 150);
      cairo_close_path(cr);
      ink(cr, hex(cc[i]), 3);
    }
  }
  cairo_rectangle(cr, 0, h * 0.78, w, h * 0.22);
  fillOnly(cr, hex("#e8b888"));
  ellipsePath(cr, w / 2, h * 0.88, w * 0.36, h * 0.07);
  ink(cr, hex("#ff9ad0"), 5);
  ellipsePath(cr, w / 2, h * 0.88, w * 0.28, h * 0.045);
  strokeOnly(cr, hex("#ffffff"), 4);
  // bunting across the top
  static const char* fc[] = {"#ff5a4a", "#ffd24a", "#3cc85a", "#3c9cff", "#9b6cff"};
  for (int i = 0; i < 12; ++i) {
    // The flags have a fixed spacing of 62 and don't follow w: the last starts at 702 and ends at
    // 752.
    double x = 20 + i * 62;
    cairo_move_to(cr, x, 20);
    cairo_line_to(cr, x + 50, 20);
    cairo_line_to(cr, x + 25, 60);
    cairo_close_path(cr);
    ink(cr, hex(fc[i % 5]), 3);
  }
}

void paper(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  fillOnly(cr, hex("#fffdf6"));
  // The rules are collected in one path and stroked together. The margin line comes after them and
  // so crosses on top.
  for (double y = 40; y < h; y += 40) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
  }
  strokeOnly(cr, hex("#dcecff"), 2);
  cairo_move_to(cr, 70, 0);
  cairo_line_to(cr, 70, h);
  strokeOnly(cr, hex("#ffc8c8"), 3);
}

void splash(cairo_t* cr, double w, double h) {
  gradientRect(cr, 0, 0, w, h, hex("#ffb347"), hex("#ff6f91"));
  Rand rnd(std::string("splash"));
  for (int i = 0; i < 30; ++i) {
    // The inner radius is at most 8 and the outer at least 8, so independent draws cannot turn a
    // star inside out.
    starPath(cr, rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(8, 20), rnd.uniform(3, 8), 5);
    fillOnly(cr, hex("#ffffff").alpha(0.5));
  }
  // the studio's bubble logo
  circlePath(cr, w / 2, h * 0.36, 150);
  ink(cr, hex("#ffffff"), 10);
  static const char* c[] = {"#ff8c1a", "#8fa3b8", "#ffd92e", "#a38a78", "#ffcc4d", "#b89ae0"};
  for (int i = 0; i < 6; ++i) {
    // The first bubble is at the top, the others follow at 60-degree steps. On a ring of radius 80
    // neighbouring centres are also 80 apart, so circles of radius 38 keep a gap of 4 before their
    // outlines. The outermost point is 118 from the centre, inside the white disc of 150.
    double a = -kPi / 2 + i * kPi / 3;
    circlePath(cr, w / 2 + 80 * std::cos(a), h * 0.36 + 80 * std::sin(a), 38);
    ink(cr, hex(c[i]), 5);
  }
  circlePath(cr, w / 2, h * 0.36, 40);
  ink(cr, hex("#ff5a7a"), 5);
}

}  // namespace

// Chooses the painter by theme. A theme that matches none of the names leaves the plain white
// picture.
void drawBackdrop(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height;
  const std::string t = a.params.str("theme");
  // Only the meadow and the sky use this generator. Seeding it with the name gives differently
  // named pictures their own clouds and flowers.
  Rand rnd(a.name);
  // always opaque first: scenes and the photo rely on it
  cairo_rectangle(cr, 0, 0, w, h);
  fillOnly(cr, hex("#ffffff"));
  if (t == "bathroom")
    bathroom(cr, w, h);
  else if (t == "meadow")
    meadow(cr, w, h, rnd);
  else if (t == "sky") {
    // The sky is the meadow paled by a 20 percent white layer, so changes to the meadow show up
    // here too.
    meadow(cr, w, h, rnd);
    cairo_rectangle(cr, 0, 0, w, h);
    fillOnly(cr, hex("#ffffff").alpha(0.2));
  } else if (t == "salon")
    salonRoom(cr, w, h, false);
  else if (t == "nailroom")
    salonRoom(cr, w, h, true);
  else if (t == "wardrobe")
    wardrobe(cr, w, h);
  else if (t == "paper")
    paper(cr, w, h);
  else if (t == "splash")
    splash(cr, w, h);
  else if (t == "veil") {
    cairo_rectangle(cr, 0, 0, w, h);
    fillOnly(cr, hex("#404040"));
  }
}

void drawFootpath(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height;
  // a trail of paw prints winding across the screen
  for (int i = 0; i < 14; ++i) {
    // Dividing by 13, one less than the number of prints, makes t run from exactly 0 to exactly 1.
    // The trail thus goes from 0.1w to 0.9w and rises from 0.88h to 0.13h, with the sine swaying
    // it by up to 60.
    double t = i / 13.0;
    double x = w * (0.1 + 0.8 * t), y = h * (0.88 - 0.75 * t) + std::sin(t * 9) * 60;
    // Alternate prints are moved 14 to either side, like left and right feet.
    double side = (i % 2) ? 1 : -1;
    cairo_save(cr);
    cairo_translate(cr, x + side * 14, y);
    cairo_rotate(cr, -0.7);
    ellipsePath(cr, 0, 0, 16, 13);
    // Toes sit at -16.5, -5.5, 5.5 and 16.5, the middle two 4 higher.
    for (int k = -1; k <= 2; ++k) circlePath(cr, (k - 0.5) * 11, -18 - (k == 0 || k == 1 ? 4 : 0), 6);
    fillOnly(cr, hex("#8a5a30").alpha(0.55));
    cairo_restore(cr);
  }
}

// Draws one of the tub's pictures by part: "back" is the far rim and the inside, "water" the
// filling, and any other value the front wall. With the numbers below, mid is 355 and half is 275.
void drawTub(cairo_t* cr, const Asset& a) {
  const double h = a.height;
  const std::string part = a.params.str("part");
  // the rim of the front sits 130 below the picture's top; the rain falls behind it. The tub keeps clear of
  // the tool column on the left and the folded-out option column on the right: its walls stand between
  // x 80 and 630 of the picture (the scene centres it at x 384, 24 from the screen's left edge)
  const double rim = 130, left = 80, right = 630, mid = (left + right) / 2, half = (right - left) / 2;
  if (part == "back") {
    ellipsePath(cr, mid, rim, half - 6, 42);
    ink(cr, hex("#ffffff"), 6);
    ellipsePath(cr, mid, rim + 6, half - 30, 30);
    fillOnly(cr, hex("#cfeaf8"));
  } else if (part == "water") {
    // the water picture is centred 2 right of the tub, 56 from the screen's left edge
    const double wl = left - 30, wr = right - 34;
    // With the offsets given above, the water runs from 50 + 56 = 106 to 596 + 56 = 652 on the
    // screen, and the tub from 80 + 24 = 104 to 630 + 24 = 654. That leaves 2 on either side, so
    // changing left, right or the insets must keep the two pictures aligned.
    ellipsePath(cr, (wl + wr) / 2, 50, (wr - wl) / 2, 30);
    ink(cr, hex("#8fd6ff").alpha(0.95), 4);
    // Starts at the middle of the surface ellipse and paints over its near edge, leaving the far
    // edge as the visible waterline.
    cairo_rectangle(cr, wl, 50, wr - wl, h - 60);
    fillOnly(cr, hex("#8fd6ff").alpha(0.95));
    Rand rnd(a.name);
    for (int i = 0; i < 26; ++i) {
      circlePath(cr, rnd.uniform(wl + 10, wr - 10), rnd.uniform(20, 70), rnd.uniform(8, 22));
      ink(cr, hex("#ffffff"), 2.5);
    }
  } else {
    // the front wall of the tub, with its feet
    const double l = left + 6, r = right - 6;
    cairo_move_to(cr, l, rim);
    cairo_line_to(cr, r, rim);
    cairo_curve_to(cr, r - 6, h - 40, r - 60, h - 34, r - 90, h - 34);
    cairo_line_to(cr, l + 90, h - 34);
    cairo_curve_to(cr, l + 60, h - 34, l + 6, h - 40, l, rim);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, rim, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.78, 0.88, 0.96);
    cairo_set_source(cr, p);
    // Filling with preserve keeps the path for the outline that follows. The pattern can be
    // released here because the context holds its own reference while it is the source.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    strokeOnly(cr, kInk, 6);
    // The rim goes on after the wall to hide its straight top edge.
    roundRectPath(cr, left, rim - 16, right - left, 32, 16);
    ink(cr, hex("#ffffff"), 6);
    for (int side = -1; side <= 1; side += 2) {
      double x = mid + side * (half - 120);
      // The feet start 2 above the bottom of the wall and are drawn over it, so no gap shows
      // between them.
      cairo_move_to(cr, x - 24, h - 36);
      cairo_line_to(cr, x + 24, h - 36);
      cairo_line_to(cr, x + side * 16, h - 4);
      cairo_line_to(cr, x - 16 + side * 16, h - 4);
      cairo_close_path(cr);
      ink(cr, hex("#ffcc33"), 4);
    }
    for (int i = 0; i < 3; ++i) {
      circlePath(cr, mid + (i - 1) * half * 0.55, rim + 80 + (i % 2) * 20, 20);
      ink(cr, hex("#ff9ad0"), 3);
    }
  }
}

void drawShower(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height;
  // a pipe from the ceiling bends down to a round rose; the spray holes face down
  cairo_move_to(cr, w * 0.82, -10);
  cairo_line_to(cr, w * 0.82, h * 0.28);
  cairo_curve_to(cr, w * 0.82, h * 0.4, w * 0.7, h * 0.42, w * 0.6, h * 0.42);
  cairo_line_to(cr, w * 0.5, h * 0.42);
  strokeOnly(cr, kInk, 30);
  cairo_move_to(cr, w * 0.82, -10);
  cairo_line_to(cr, w * 0.82, h * 0.28);
  cairo_curve_to(cr, w * 0.82, h * 0.4, w * 0.7, h * 0.42, w * 0.6, h * 0.42);
  cairo_line_to(cr, w * 0.5, h * 0.42);
  strokeOnly(cr, hex("#c8d4de"), 20);
  cairo_move_to(cr, w * 0.42, h * 0.4);
  cairo_line_to(cr, w * 0.58, h * 0.4);
  cairo_line_to(cr, w * 0.62, h * 0.55);
  cairo_line_to(cr, w * 0.38, h * 0.55);
  cairo_close_path(cr);
  ink(cr, hex("#c8d4de"), 5);
  cairo_move_to(cr, w * 0.1, h * 0.8);
  cairo_curve_to(cr, w * 0.15, h * 0.5, w * 0.85, h * 0.5, w * 0.9, h * 0.8);
  cairo_close_path(cr);
  ink(cr, hex("#e0e8f0"), 6);
  ellipsePath(cr, w / 2, h * 0.8, w * 0.4, h * 0.06);
  ink(cr, hex("#a8b8c8"), 5);
  for (int i = 0; i < 7; ++i) {
    // Holes run from 0.2w to 0.8w along the middle of the face, which itself spans 0.1w to 0.9w.
    circlePath(cr, w * 0.2 + i * w * 0.1, h * 0.8, 3);
    fillOnly(cr, kInk);
  }
  ellipsePath(cr, w * 0.35, h * 0.64, w * 0.1, h * 0.03);
  fillOnly(cr, hex("#ffffff").alpha(0.8));
}

void drawValve(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height;
  circlePath(cr, w / 2, h / 2, w * 0.42);
  ink(cr, hex("#e0e8f0"), 4);
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // The quarter turns begin at 45 degrees, so the handles form an X, and opposite handles share
    // a colour.
    cairo_rotate(cr, i * kPi / 2 + kPi / 4);
    roundRectPath(cr, -w * 0.08, -w * 0.4, w * 0.16, w * 0.3, w * 0.06);
    ink(cr, i % 2 ? hex("#3c9cff") : hex("#ff5a4a"), 3);
    cairo_restore(cr);
  }
  // The hub's radius of 0.14w covers the inner ends of the handles, which begin at 0.1w.
  circlePath(cr, w / 2, h / 2, w * 0.14);
  ink(cr, hex("#ffffff"), 3);
}

void drawSurface(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height;
  // a round salon rug the animal stands on
  ellipsePath(cr, w / 2, h / 2, w / 2 - 6, h / 2 - 6);
  ink(cr, hex("#ff9ad0"), 6);
  ellipsePath(cr, w / 2, h / 2, w / 2 - 40, h / 2 - 30);
  strokeOnly(cr, hex("#ffffff"), 6);
  ellipsePath(cr, w / 2, h / 2, w / 2 - 80, h / 2 - 55);
  fillOnly(cr, hex("#ffb8e0"));
}

void drawStand(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height;
  // a little tool table under the tool buttons
  roundRectPath(cr, 10, 20, w - 20, 40, 14);
  ink(cr, hex("#c88a50"), 5);
  for (int side = 0; side < 2; ++side) {
    double x = side ? w - 50 : 30;
    // The legs begin at 58, just inside the table top that ends at 60, so they join without a gap.
    cairo_rectangle(cr, x, 58, 20, h - 70);
    ink(cr, hex("#a86a30"), 5);
  }
  cairo_rectangle(cr, 30, h - 40, w - 60, 14);
  ink(cr, hex("#a86a30"), 4);
}

void drawPanelBar(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height;
  const std::string style = a.params.str("style", "bar");
  // An explicit colour wins over the style. Without one, a style other than "strip" or "tabs" gets
  // the same pink as the default bar.
  const Rgb c = a.params.has("colour") ? hex(a.params.str("colour"))
                : style == "strip"     ? hex("#ffe08a")
                : style == "tabs"      ? hex("#8ad0ff")
                                       : hex("#ffb8e0");
  roundRectPath(cr, 3, 3, w - 6, h - 6, 24);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  Rgb t = c.lighter(0.4);
  cairo_pattern_add_color_stop_rgb(p, 0, t.r, t.g, t.b);
  cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  strokeOnly(cr, kInk, 5);
  roundRectPath(cr, 14, 12, w - 28, h - 24, 16);
  strokeOnly(cr, hex("#ffffff").alpha(0.7), 3);
}

void drawPhotoFrame(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height, b = a.params.num("border", 40);
  // a wooden border; the middle stays fully transparent so the photo shows through
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, 0, 0, w, h);
  roundRectPath(cr, b, b, w - 2 * b, h - 2 * b, 18);
  setColour(cr, hex("#e0a050"));
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  roundRectPath(cr, b, b, w - 2 * b, h - 2 * b, 18);
  strokeOnly(cr, kInk, 5);
  // An inset of 2.5, half the line width, keeps the whole stroke inside the picture.
  cairo_rectangle(cr, 2.5, 2.5, w - 5, h - 5);
  strokeOnly(cr, kInk, 5);
  Rand rnd(a.name);
  static const char* c[] = {"#ff5a4a", "#ffd24a", "#3cc85a", "#3c9cff", "#9b6cff", "#ff6fa8"};
  // Stars on the bottom edge are shifted by half a step of 64 against those on the top. At a
  // border of 40 a star has a radius of 12.8 around the middle of the band and so stays clear of
  // both its edges.
  for (double x = b; x < w - b; x += 64) {
    starPath(cr, x, b / 2, b * 0.32, b * 0.14, 5);
    ink(cr, hex(c[rnd.below(6)]), 2);
    starPath(cr, x + 32, h - b / 2, b * 0.32, b * 0.14, 5);
    ink(cr, hex(c[rnd.below(6)]), 2);
  }
  for (double y = b + 32; y < h - b; y += 64) {
    heartPath(cr, b / 2, y, b * 0.3);
    ink(cr, hex(c[rnd.below(6)]), 2);
    heartPath(cr, w - b / 2, y + 32, b * 0.3);
    ink(cr, hex(c[rnd.below(6)]), 2);
  }
}

void drawAlertBody(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height;
  roundRectPath(cr, 4, 4, w - 8, h - 8, 36);
  ink(cr, hex("#fff6e0"), 7);
  roundRectPath(cr, 4, 4, w - 8, 70, 36);
  // Squares off the lower corners of the title band: both shapes end at 74, and the rectangle
  // starts at 40, where the upper rounding ends. One fill joins them.
  cairo_rectangle(cr, 4, 40, w - 8, 34);
  fillOnly(cr, hex("#ffb030"));
  // The band has covered part of the first outline, so the whole outline is stroked once more on
  // top.
  roundRectPath(cr, 4, 4, w - 8, h - 8, 36);
  strokeOnly(cr, kInk, 7);
}

// Leaves the surface exactly as it was handed over, for assets that need a picture but nothing
// visible in it.
void drawTransparent(cairo_t*, const Asset&) {}

void drawProbe(cairo_t* cr, const Asset& a) {
  // never shown (the scene hides it); a faint dot helps when debugging the catching area
  circlePath(cr, a.width / 2.0, a.height / 2.0, a.width * 0.4);
  fillOnly(cr, hex("#ff0000").alpha(0.5));
}

}  // namespace assetgen
