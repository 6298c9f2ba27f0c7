/*
 * Draws small symbols by name, such as a house, a loudspeaker or a comb. drawIcon matches the name
 * and hands over to one helper, which builds its shapes around the centre (cx, cy). Offsets and
 * line widths are fractions of s, so a symbol keeps its proportions at any size. Later shapes
 * cover earlier ones, and many helpers rely on this to hide joins, so the order of the drawing
 * steps matters.
 */
#include "Icons.h"

#include <cmath>

#include "Draw.h"

namespace assetgen {

namespace {

const Rgb kWhite = hex("#ffffff");

// The roof comes first, so that the wall, which starts 0.03 s above the roof's base, hides that
// edge. The door ends level with the wall, at cy + 0.37 s.
void house(cairo_t* cr, double cx, double cy, double s) {
  double w = s * 0.06;
  cairo_move_to(cr, cx - s * 0.42, cy - s * 0.02);
  cairo_line_to(cr, cx, cy - s * 0.4);
  cairo_line_to(cr, cx + s * 0.42, cy - s * 0.02);
  cairo_close_path(cr);
  ink(cr, hex("#ff5a4a"), w);
  cairo_rectangle(cr, cx - s * 0.3, cy - s * 0.05, s * 0.6, s * 0.42);
  ink(cr, kWhite, w);
  roundRectPath(cr, cx - s * 0.08, cy + s * 0.12, s * 0.16, s * 0.25, s * 0.03);
  ink(cr, hex("#a0683c"), w * 0.8);
}

// The body is shared by both states. Only what stands to its right changes: two sound waves or a
// cross.
void speaker(cairo_t* cr, double cx, double cy, double s, bool on) {
  double w = s * 0.06;
  cairo_move_to(cr, cx - s * 0.38, cy - s * 0.12);
  cairo_line_to(cr, cx - s * 0.2, cy - s * 0.12);
  cairo_line_to(cr, cx + s * 0.05, cy - s * 0.34);
  cairo_line_to(cr, cx + s * 0.05, cy + s * 0.34);
  cairo_line_to(cr, cx - s * 0.2, cy + s * 0.12);
  cairo_line_to(cr, cx - s * 0.38, cy + s * 0.12);
  cairo_close_path(cr);
  ink(cr, kWhite, w);
  if (on) {
    for (int k = 1; k <= 2; ++k) {
      // A fresh sub-path stops cairo from joining the arc to an earlier point with a line. The
      // radii come to 0.27 s and 0.4 s, each spanning 0.8 radians above and below the horizontal.
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx + s * 0.05, cy, s * (0.14 + 0.13 * k), -0.8, 0.8);
      strokeOnly(cr, kInk, w * 2.4);
      // Painting cleared the path, so the same arc is built again for the white stroke. That is
      // half as wide as the ink beneath and leaves a dark rim of 0.6 w on either side.
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx + s * 0.05, cy, s * (0.14 + 0.13 * k), -0.8, 0.8);
      strokeOnly(cr, kWhite, w * 1.2);
    }
  } else {
    // Both bars go into one path per pass, ink first and red second. Finishing one bar before the
    // other would run a dark rim across the red where they cross.
    for (int pass = 0; pass < 2; ++pass) {
      cairo_move_to(cr, cx + s * 0.16, cy - s * 0.16);
      cairo_line_to(cr, cx + s * 0.42, cy + s * 0.16);
      cairo_move_to(cr, cx + s * 0.42, cy - s * 0.16);
      cairo_line_to(cr, cx + s * 0.16, cy + s * 0.16);
      strokeOnly(cr, pass ? hex("#ff3030") : kInk, pass ? w * 1.3 : w * 2.6);
    }
  }
}

// dir must be 1 (points right) or -1 (points left). It mirrors the x offsets, so the tip lies at
// cx + 0.4 s or cx - 0.4 s.
void arrow(cairo_t* cr, double cx, double cy, double s, int dir) {
  double w = s * 0.06;
  cairo_move_to(cr, cx - dir * s * 0.36, cy - s * 0.12);
  cairo_line_to(cr, cx + dir * s * 0.02, cy - s * 0.12);
  cairo_line_to(cr, cx + dir * s * 0.02, cy - s * 0.32);
  cairo_line_to(cr, cx + dir * s * 0.4, cy);
  cairo_line_to(cr, cx + dir * s * 0.02, cy + s * 0.32);
  cairo_line_to(cr, cx + dir * s * 0.02, cy + s * 0.12);
  cairo_line_to(cr, cx - dir * s * 0.36, cy + s * 0.12);
  cairo_close_path(cr);
  ink(cr, kWhite, w);
}

void gear(cairo_t* cr, double cx, double cy, double s) {
  double w = s * 0.06;
  cairo_new_sub_path(cr);
  const int teeth = 8;
  for (int i = 0; i < teeth * 4; ++i) {
    double a = i * 2 * kPi / (teeth * 4);
    // Four corners make one tooth: two on the outer radius, then two on the inner. Corners 0 and 1
    // are at 0.4 s, 2 and 3 at 0.3 s, and 4 starts the next tooth. With 8 teeth the 32 corners are
    // 11.25 degrees apart.
    double r = (i % 4 < 2) ? s * 0.4 : s * 0.3;
    double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  ink(cr, kWhite, w);
  // The hub is a disc painted over the wheel, not a hole, so the background does not show through
  // it.
  circlePath(cr, cx, cy, s * 0.12);
  ink(cr, hex("#c0c8d0"), w);
}

void grid(cairo_t* cr, double cx, double cy, double s) {
  double w = s * 0.05;
  static const char* c[] = {"#ff5a4a", "#ffd24a", "#3cc85a", "#3c9cff"};
  for (int i = 0; i < 4; ++i) {
    // The remainder picks the column and the quotient the row: i = 2 is bottom left, at cx - 0.34
    // s and cy + 0.04 s. Tiles 0.3 s wide leave a gap of 0.08 s and keep the block centred.
    double x = cx + ((i % 2) ? s * 0.04 : -s * 0.34), y = cy + ((i / 2) ? s * 0.04 : -s * 0.34);
    roundRectPath(cr, x, y, s * 0.3, s * 0.3, s * 0.06);
    ink(cr, hex(c[i]), w);
  }
}

void play(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx - s * 0.25, cy - s * 0.34);
  cairo_line_to(cr, cx + s * 0.36, cy);
  cairo_line_to(cr, cx - s * 0.25, cy + s * 0.34);
  cairo_close_path(cr);
  ink(cr, kWhite, s * 0.07);
}

void camera(cairo_t* cr, double cx, double cy, double s) {
  double w = s * 0.06;
  // The hump goes first and reaches 0.04 s below the top of the body, so the body covers its lower
  // edge and the two look joined.
  roundRectPath(cr, cx - s * 0.15, cy - s * 0.32, s * 0.3, s * 0.14, s * 0.04);
  ink(cr, hex("#505860"), w);
  roundRectPath(cr, cx - s * 0.42, cy - s * 0.22, s * 0.84, s * 0.52, s * 0.1);
  ink(cr, hex("#505860"), w);
  circlePath(cr, cx, cy + s * 0.04, s * 0.18);
  ink(cr, hex("#7fc8ff"), w);
  circlePath(cr, cx + s * 0.3, cy - s * 0.12, s * 0.04);
  fillOnly(cr, hex("#ffd24a"));
}

void bottle(cairo_t* cr, double cx, double cy, double s) {
  double w = s * 0.05;
  // The cap ends 0.02 s below the top of the body, which is painted afterwards and hides the seam.
  roundRectPath(cr, cx - s * 0.08, cy - s * 0.45, s * 0.16, s * 0.14, s * 0.03);
  ink(cr, hex("#ffffff"), w);
  roundRectPath(cr, cx - s * 0.22, cy - s * 0.33, s * 0.44, s * 0.78, s * 0.12);
  ink(cr, hex("#ff6fb8"), w);
  circlePath(cr, cx, cy + s * 0.05, s * 0.12);
  ink(cr, hex("#ffffff"), w * 0.8);
}

void soap(cairo_t* cr, double cx, double cy, double s) {
  double w = s * 0.05;
  roundRectPath(cr, cx - s * 0.36, cy - s * 0.04, s * 0.72, s * 0.22, s * 0.08);
  ink(cr, hex("#c88a50"), w);
  // All eight bristles form one path and are stroked together below. They start on the lower edge
  // of the bar, at cy + 0.18 s, and the last stands at cx + 0.295 s.
  for (int i = 0; i < 8; ++i) {
    cairo_move_to(cr, cx - s * 0.3 + i * s * 0.085, cy + s * 0.18);
    cairo_line_to(cr, cx - s * 0.3 + i * s * 0.085, cy + s * 0.36);
  }
  strokeOnly(cr, kInk, w * 1.2);
  // The three bubbles can share one ink call because circlePath starts a new sub-path each time,
  // so no lines run between them. They do not touch one another.
  circlePath(cr, cx - s * 0.15, cy - s * 0.22, s * 0.12);
  circlePath(cr, cx + s * 0.12, cy - s * 0.3, s * 0.09);
  circlePath(cr, cx + s * 0.3, cy - s * 0.16, s * 0.06);
  ink(cr, hex("#e8f8ff"), w * 0.8);
}

void towel(cairo_t* cr, double cx, double cy, double s) {
  double w = s * 0.05;
  roundRectPath(cr, cx - s * 0.32, cy - s * 0.4, s * 0.64, s * 0.8, s * 0.08);
  ink(cr, hex("#ffffff"), w);
  for (int i = 0; i < 3; ++i) {
    // Stripes run the full width and so paint over the inner half of the outline at the sides.
    cairo_rectangle(cr, cx - s * 0.32, cy - s * 0.25 + i * s * 0.22, s * 0.64, s * 0.08);
  }
  fillOnly(cr, hex("#ff8a5a"));
  // The outline is stroked once more to bring back the edges the stripes covered.
  roundRectPath(cr, cx - s * 0.32, cy - s * 0.4, s * 0.64, s * 0.8, s * 0.08);
  strokeOnly(cr, kInk, w);
}

void hairdryer(cairo_t* cr, double cx, double cy, double s) {
  double w = s * 0.05;
  // Handle and nozzle are painted before the round housing, which overlaps both and hides where
  // they end.
  roundRectPath(cr, cx + s * 0.02, cy - s * 0.02, s * 0.16, s * 0.44, s * 0.05);
  ink(cr, hex("#9b6cff"), w);
  roundRectPath(cr, cx - s * 0.42, cy - s * 0.26, s * 0.5, s * 0.2, s * 0.06);
  ink(cr, hex("#c8b0ff"), w);
  circlePath(cr, cx + s * 0.1, cy - s * 0.16, s * 0.22);
  ink(cr, hex("#b48cff"), w);
  circlePath(cr, cx + s * 0.1, cy - s * 0.16, s * 0.09);
  ink(cr, hex("#ffffff"), w * 0.8);
}

void scissors(cairo_t* cr, double cx, double cy, double s) {
  // open scissors, tilted, with big pink finger loops
  double w = s * 0.045;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Tilts the whole drawing about the pivot, which is now the origin. A negative angle turns
  // anticlockwise on screen, here by about 29 degrees.
  cairo_rotate(cr, -0.5);
  for (int side = -1; side <= 1; side += 2) {
    // shank from the pivot down to its loop
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, side * s * 0.16, s * 0.22);
    // The ink stroke is 2 w wider than the coloured one that follows, which leaves a rim of w on
    // each side. The loops below are outlined the same way, since a stroked line has no fill for
    // ink() to border.
    strokeOnly(cr, kInk, s * 0.1 + 2 * w);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, side * s * 0.16, s * 0.22);
    strokeOnly(cr, hex("#3c8cff"), s * 0.1);
    circlePath(cr, side * s * 0.18, s * 0.32, s * 0.13);
    strokeOnly(cr, kInk, s * 0.09 + 2 * w);
    circlePath(cr, side * s * 0.18, s * 0.32, s * 0.13);
    strokeOnly(cr, hex("#3c8cff"), s * 0.09);
  }
  // A second loop, so that both blades lie on top of both shanks.
  for (int side = -1; side <= 1; side += 2) {
    // a blade: broad at the pivot, sharp at the tip
    cairo_move_to(cr, -side * s * 0.06, s * 0.05);
    // side mirrors the x offsets. Each blade starts across the centre from its own tip (side = 1
    // runs from -0.06 s to 0.22 s), so the two cross at the pivot.
    cairo_curve_to(cr, side * s * 0.14, -s * 0.1, side * s * 0.26, -s * 0.3, side * s * 0.22, -s * 0.52);
    cairo_curve_to(cr, side * s * 0.08, -s * 0.36, -side * s * 0.04, -s * 0.16, -side * s * 0.08, -s * 0.02);
    cairo_close_path(cr);
    ink(cr, hex("#e4ecf4"), w);
  }
  // The screw comes last to cover the place where the blades cross.
  circlePath(cr, 0, 0, s * 0.05);
  ink(cr, hex("#ffd24a"), w * 0.8);
  cairo_restore(cr);
}

void clipper(cairo_t* cr, double cx, double cy, double s) {
  // a paw print waiting above a nail clipper (two jaws meeting at the left, the lever riding on top)
  double w = s * 0.045;
  {
    const double px = cx + s * 0.1, py = cy - s * 0.3;
    ellipsePath(cr, px, py + s * 0.02, s * 0.14, s * 0.11);
    ink(cr, hex("#ff8fb8"), w);
    for (int k = -1; k <= 1; ++k) {
      // The middle toe sits 0.04 s higher than its neighbours, which gives the row its arch.
      circlePath(cr, px + k * s * 0.13, py - s * 0.14 - (k == 0 ? s * 0.04 : 0), s * 0.06);
      ink(cr, hex("#ff8fb8"), w * 0.8);
    }
  }
  // Moves the centre down for the rest of the function. The paw has to be drawn before this, as it
  // uses the unshifted cy; the caller's value is not touched.
  cy += s * 0.22;
  cairo_move_to(cr, cx + s * 0.42, cy + s * 0.02);
  cairo_line_to(cr, cx - s * 0.3, cy + s * 0.02);
  cairo_curve_to(cr, cx - s * 0.44, cy + s * 0.02, cx - s * 0.46, cy + s * 0.16, cx - s * 0.34, cy + s * 0.16);
  cairo_line_to(cr, cx + s * 0.42, cy + s * 0.16);
  cairo_close_path(cr);
  ink(cr, hex("#c8d2dc"), w);
  // The lower edge of this upper part slopes, so the gap above the lower part is 0.02 s at the
  // right and 0.06 s at the left.
  cairo_move_to(cr, cx + s * 0.42, cy + s * 0.0);
  cairo_line_to(cr, cx - s * 0.3, cy - s * 0.04);
  cairo_curve_to(cr, cx - s * 0.44, cy - s * 0.04, cx - s * 0.46, cy - s * 0.16, cx - s * 0.34, cy - s * 0.16);
  cairo_line_to(cr, cx + s * 0.42, cy - s * 0.12);
  cairo_close_path(cr);
  ink(cr, hex("#e4ecf4"), w);
  // the lever
  cairo_move_to(cr, cx - s * 0.26, cy - s * 0.2);
  cairo_curve_to(cr, cx, cy - s * 0.34, cx + s * 0.3, cy - s * 0.36, cx + s * 0.46, cy - s * 0.3);
  cairo_line_to(cr, cx + s * 0.46, cy - s * 0.22);
  cairo_curve_to(cr, cx + s * 0.3, cy - s * 0.26, cx, cy - s * 0.24, cx - s * 0.22, cy - s * 0.12);
  cairo_close_path(cr);
  ink(cr, hex("#ff6fa8"), w);
  // A rivet painted over the left end of the lever, hiding its square corners.
  circlePath(cr, cx - s * 0.24, cy - s * 0.14, s * 0.06);
  ink(cr, hex("#ffd24a"), w * 0.8);
}

void comb(cairo_t* cr, double cx, double cy, double s) {
  double w = s * 0.05;
  roundRectPath(cr, cx - s * 0.45, cy - s * 0.2, s * 0.9, s * 0.16, s * 0.06);
  ink(cr, hex("#ffb030"), w);
  for (int i = 0; i < 9; ++i) {
    // Teeth begin 0.02 s inside the spine so that no gap shows. They are 0.05 s wide and 0.1 s
    // apart, and the ninth ends flush with the spine at cx + 0.45 s.
    roundRectPath(cr, cx - s * 0.4 + i * s * 0.1, cy - s * 0.06, s * 0.05, s * 0.26, s * 0.02);
    ink(cr, hex("#ffb030"), w * 0.6);
  }
}

void dress(cairo_t* cr, double cx, double cy, double s) {
  double w = s * 0.05;
  // Goes round from the left shoulder by sleeve, waist and hem to the right shoulder, and the last
  // curve dips to form the neckline. Left and right offsets mirror each other, so change them in
  // pairs.
  cairo_move_to(cr, cx - s * 0.14, cy - s * 0.42);
  cairo_line_to(cr, cx - s * 0.3, cy - s * 0.3);
  cairo_line_to(cr, cx - s * 0.18, cy - s * 0.14);
  cairo_line_to(cr, cx - s * 0.4, cy + s * 0.42);
  cairo_line_to(cr, cx + s * 0.4, cy + s * 0.42);
  cairo_line_to(cr, cx + s * 0.18, cy - s * 0.14);
  cairo_line_to(cr, cx + s * 0.3, cy - s * 0.3);
  cairo_line_to(cr, cx + s * 0.14, cy - s * 0.42);
  cairo_curve_to(cr, cx + s * 0.08, cy - s * 0.3, cx - s * 0.08, cy - s * 0.3, cx - s * 0.14, cy - s * 0.42);
  cairo_close_path(cr);
  ink(cr, hex("#ff6fa8"), w);
  // The belt has no outline. At 0.2 s each way it is slightly wider than the 0.18 s waist, so it
  // reaches over the ink line there.
  cairo_rectangle(cr, cx - s * 0.2, cy - s * 0.14, s * 0.4, s * 0.06);
  fillOnly(cr, hex("#ffffff"));
}

void earring(cairo_t* cr, double cx, double cy, double s) {
  double w = s * 0.05;
  for (int side = -1; side <= 1; side += 2) {
    double x = cx + side * s * 0.2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, cy - s * 0.22, s * 0.08, 0, 2 * kPi);
    strokeOnly(cr, kInk, w * 1.2);
    // The wire starts at the lowest point of the ring: 0.22 s up less the radius of 0.08 s is 0.14
    // s.
    cairo_move_to(cr, x, cy - s * 0.14);
    cairo_line_to(cr, x, cy);
    strokeOnly(cr, kInk, w);
    heartPath(cr, x, cy + s * 0.14, s * 0.16);
    ink(cr, hex("#ffd24a"), w);
  }
}

void shoes(cairo_t* cr, double cx, double cy, double s) {
  double w = s * 0.05;
  for (int side = -1; side <= 1; side += 2) {
    // side only places the shoe and does not mirror it, so both toes point right. The left one
    // ends at cx and the right one starts at cx + 0.02 s, so they never overlap.
    double x = cx + side * s * 0.2;
    cairo_move_to(cr, x - s * 0.18, cy + s * 0.2);
    cairo_line_to(cr, x - s * 0.16, cy - s * 0.18);
    cairo_line_to(cr, x + s * 0.02, cy - s * 0.18);
    cairo_curve_to(cr, x + s * 0.04, cy, x + s * 0.2, cy + s * 0.02, x + s * 0.2, cy + s * 0.2);
    cairo_close_path(cr);
    ink(cr, hex("#3c9cff"), w);
    cairo_rectangle(cr, x - s * 0.18, cy + s * 0.14, s * 0.38, s * 0.07);
    fillOnly(cr, hex("#ffffff"));
  }
}

void necklace(cairo_t* cr, double cx, double cy, double s) {
  double w = s * 0.05;
  cairo_new_sub_path(cr);
  // As y grows downwards, the arc from 0.3 to pi - 0.3 passes through the bottom and hangs like a
  // chain.
  cairo_arc(cr, cx, cy - s * 0.2, s * 0.36, 0.3, kPi - 0.3);
  strokeOnly(cr, kInk, w);
  for (int i = 0; i < 7; ++i) {
    // Spreads seven beads evenly from 0.35 to pi - 0.35, just inside the ends of the chain. Bead 3
    // falls on pi / 2, the lowest point, and the heart painted later overlaps it.
    double a = 0.35 + i * (kPi - 0.7) / 6;
    circlePath(cr, cx + s * 0.36 * std::cos(a), cy - s * 0.2 + s * 0.36 * std::sin(a), s * 0.06);
    ink(cr, hex("#9b6cff"), w * 0.7);
  }
  heartPath(cr, cx, cy + s * 0.26, s * 0.14);
  ink(cr, hex("#ff5a4a"), w);
}

void goggles(cairo_t* cr, double cx, double cy, double s) {
  double w = s * 0.05;
  // The strap is one line behind both lenses. It stays visible between them and beyond their outer
  // edges, which are at 0.37 s.
  cairo_move_to(cr, cx - s * 0.45, cy);
  cairo_line_to(cr, cx + s * 0.45, cy);
  strokeOnly(cr, kInk, w * 2);
  for (int side = -1; side <= 1; side += 2) {
    ellipsePath(cr, cx + side * s * 0.2, cy, s * 0.17, s * 0.14);
    ink(cr, hex("#2fb8a8"), w * 1.4);
    // The shine is shifted left on both lenses, not mirrored, as if lit from one side.
    ellipsePath(cr, cx + side * s * 0.2 - s * 0.05, cy - s * 0.04, s * 0.05, s * 0.03);
    fillOnly(cr, hex("#ffffff"));
  }
}

void cap(cairo_t* cr, double cx, double cy, double s) {
  double w = s * 0.05;
  cairo_move_to(cr, cx - s * 0.34, cy + s * 0.1);
  // With these control points the dome peaks at about cy - 0.23 s, which is why the button further
  // down is centred at cy - 0.24 s. Moving one means moving the other.
  cairo_curve_to(cr, cx - s * 0.34, cy - s * 0.34, cx + s * 0.34, cy - s * 0.34, cx + s * 0.34, cy + s * 0.1);
  cairo_close_path(cr);
  ink(cr, hex("#ff5a4a"), w);
  // The peak is painted over the straight lower edge of the dome and set off to the right, so the
  // cap faces that way.
  ellipsePath(cr, cx + s * 0.2, cy + s * 0.14, s * 0.28, s * 0.07);
  ink(cr, hex("#d83a30"), w);
  circlePath(cr, cx, cy - s * 0.24, s * 0.05);
  ink(cr, hex("#ffffff"), w * 0.7);
}

}  // namespace

// Names must match exactly; an unknown one draws nothing and reports no error. Call it with an
// empty path, because several helpers start with a plain move_to and would paint leftover shapes
// along with their own. To add a symbol, write a helper and give it a branch here.
void drawIcon(cairo_t* cr, const std::string& n, double cx, double cy, double s) {
  cairo_save(cr);
  if (n == "home")
    house(cr, cx, cy, s);
  else if (n == "soundon")
    speaker(cr, cx, cy, s, true);
  else if (n == "soundoff")
    speaker(cr, cx, cy, s, false);
  else if (n == "next")
    arrow(cr, cx, cy, s, 1);
  else if (n == "previous")
    arrow(cr, cx, cy, s, -1);
  else if (n == "gear")
    gear(cr, cx, cy, s);
  else if (n == "level")
    grid(cr, cx, cy, s);
  else if (n == "play")
    play(cr, cx, cy, s);
  else if (n == "camera")
    camera(cr, cx, cy, s);
  else if (n == "shampoo")
    bottle(cr, cx, cy, s);
  else if (n == "soap")
    soap(cr, cx, cy, s);
  else if (n == "towel")
    towel(cr, cx, cy, s);
  else if (n == "dryer")
    hairdryer(cr, cx, cy, s);
  else if (n == "scissors")
    scissors(cr, cx, cy, s);
  else if (n == "clipper")
    clipper(cr, cx, cy, s);
  else if (n == "comb")
    comb(cr, cx, cy, s);
  else if (n == "dress")
    dress(cr, cx, cy, s);
  else if (n == "earring")
    earring(cr, cx, cy, s);
  else if (n == "shoes")
    shoes(cr, cx, cy, s);
  else if (n == "necklace")
    necklace(cr, cx, cy, s);
  else if (n == "goggles")
    goggles(cr, cx, cy, s);
  else if (n == "cap")
    cap(cr, cx, cy, s);
  // Puts back the caller's colour, line width, caps and joins. The path is not part of the saved
  // state, but the helpers leave it empty because they finish with a paint call.
  cairo_restore(cr);
}

}  // namespace assetgen
