// Paint scene: brush stamps (white shapes the scene tints), pencils, clip-art stickers and tabs.
#include <algorithm>
#include <cmath>

#include "AnimalArt.h"
#include "Art.h"
#include "Icons.h"

namespace assetgen {

// Draws the small pictures of the painting screen straight onto a cairo context, each one scaled
// from the asset's width and height. The asset's 1-based index picks a design by modulo and so
// wraps round: with twelve stamps, index 1 and index 13 give the same shape. drawPencil is steered
// by its "layer" parameter and drawClipArt by "set" as well as the index. Shapes are painted from
// back to front, so the order of the calls decides what covers what.
void drawStamp(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height, cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.46;
  // white with hard edges: the tint gives the colour, the alpha the shape
  switch ((a.index - 1) % 12) {
    case 0:
      circlePath(cr, cx, cy, r * 0.5);
      break;
    case 1:
      circlePath(cr, cx, cy, r);
      break;
    case 2:
      starPath(cr, cx, cy + r * 0.08, r, r * 0.45, 5);
      break;
    case 3:
      heartPath(cr, cx, cy, r * 0.95);
      break;
    case 4:
      cairo_rectangle(cr, cx - r * 0.8, cy - r * 0.8, r * 1.6, r * 1.6);
      break;
    case 5:
      cairo_move_to(cr, cx, cy - r);
      cairo_line_to(cr, cx + r, cy + r * 0.8);
      cairo_line_to(cr, cx - r, cy + r * 0.8);
      cairo_close_path(cr);
      break;
    case 6:
      cairo_move_to(cr, cx, cy - r);
      cairo_line_to(cr, cx + r * 0.8, cy);
      cairo_line_to(cr, cx, cy + r);
      cairo_line_to(cr, cx - r * 0.8, cy);
      cairo_close_path(cr);
      break;
    case 7:
      // The petals reach 0.5r + 0.42r = 0.92r from the centre and stop 0.08r short of it; the
      // middle circle closes that gap.
      for (int i = 0; i < 5; ++i) {
        double ang = i * 2 * kPi / 5;
        circlePath(cr, cx + r * 0.5 * std::cos(ang), cy + r * 0.5 * std::sin(ang), r * 0.42);
      }
      circlePath(cr, cx, cy, r * 0.4);
      break;
    case 8:
      starPath(cr, cx, cy, r, r * 0.75, 12);
      break;
    case 9:
      ellipsePath(cr, cx, cy + r * 0.25, r * 0.5, r * 0.42);
      // Toe centres lie at -0.63r, -0.21r, 0.21r and 0.63r from the middle, with the inner two
      // raised by 0.15r so that they form an arch above the pad.
      for (int i = 0; i < 4; ++i)
        circlePath(cr, cx + (i - 1.5) * r * 0.42, cy - r * 0.4 - (i == 1 || i == 2 ? r * 0.15 : 0), r * 0.2);
      break;
    case 10:
      // A crescent: the outer arc runs round the left side, then the inner arc returns the same
      // way backwards round a smaller circle shifted right. The inner circle's left edge is at
      // 0.35r - 0.75r = -0.4r, so the crescent is 0.6r thick there. Without the new sub-path,
      // cairo would draw a line from any earlier current point to the start of the arc.
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy, r, 0.4, 2 * kPi - 0.4);
      cairo_arc_negative(cr, cx + r * 0.35, cy, r * 0.75, 2 * kPi - 0.6, 0.6);
      cairo_close_path(cr);
      break;
    default:
      for (int i = 0; i < 9; ++i) {
        // The seed depends on i alone, so the scatter doesn't vary with the asset's name or index.
        // Dots stay within 0.7r + 0.16r = 0.86r of the centre on both axes.
        Rand rnd(static_cast<std::uint64_t>(i + 77));
        circlePath(cr, cx + rnd.uniform(-r * 0.7, r * 0.7), cy + rnd.uniform(-r * 0.7, r * 0.7), r * 0.16);
      }
      break;
  }
  // The flower, the paw and the dots are several overlapping outlines in one path. Winding fills
  // their union; even-odd would punch holes where two overlap.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  fillOnly(cr, hex("#ffffff"));
}

// Yields one of four pictures by layer: "body" and "overlay" are meant to be stacked, so both use
// the same outline and must have the same size to line up; "eraser" and any other value give a
// finished pencil in full colour.
void drawPencil(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height;
  const std::string layer = a.params.str("layer");
  // Only builds the path, leaving the caller to fill, stroke or clip it. Any change here moves the
  // tint layer and its overlay together.
  auto body = [&] {
    cairo_move_to(cr, w * 0.5, 4);
    cairo_line_to(cr, w * 0.82, h * 0.3);
    cairo_line_to(cr, w * 0.82, h - 6);
    cairo_line_to(cr, w * 0.18, h - 6);
    cairo_line_to(cr, w * 0.18, h * 0.3);
    cairo_close_path(cr);
  };
  if (layer == "body") {
    // white, so the scene's tint becomes the pencil's colour
    body();
    fillOnly(cr, hex("#ffffff"));
    return;
  }
  if (layer == "overlay") {
    // only outline, wood and shine: the tinted pencil shows through the middle
    cairo_move_to(cr, w * 0.5, 4);
    cairo_line_to(cr, w * 0.82, h * 0.3);
    cairo_line_to(cr, w * 0.18, h * 0.3);
    cairo_close_path(cr);
    ink(cr, hex("#f0c890"), 3);
    // The lead and the shadow band below the wood share one translucent fill. The band spans 0.18w
    // to 0.82w, exactly the width of the shaft.
    cairo_move_to(cr, w * 0.5, 4);
    cairo_line_to(cr, w * 0.6, h * 0.1);
    cairo_line_to(cr, w * 0.4, h * 0.1);
    cairo_close_path(cr);
    cairo_rectangle(cr, w * 0.18, h * 0.3, w * 0.64, h * 0.06);
    fillOnly(cr, kInk.alpha(0.3));
    cairo_rectangle(cr, w * 0.26, h * 0.38, w * 0.1, h * 0.55);
    fillOnly(cr, hex("#ffffff").alpha(0.4));
    body();
    strokeOnly(cr, kInk, 3);
    return;
  }
  body();
  if (layer == "eraser") {
    fillOnly(cr, hex("#ff9ab0"));
    cairo_rectangle(cr, w * 0.18, h * 0.55, w * 0.64, h * 0.12);
    ink(cr, hex("#3c9cff"), 3);
  } else {
    // rainbow stripes for "any colour"
    cairo_save(cr);
    body();
    cairo_clip(cr);
    static const char* c[] = {"#ff3030", "#ff9a1e", "#ffe030", "#3cc85a", "#3c9cff", "#9b6cff"};
    for (int i = 0; i < 6; ++i) {
      // Each stripe is one unit taller than its share, and the next one covers the surplus, so no
      // thin seam shows between colours. At h = 120 they start every 20 and are 21 tall.
      cairo_rectangle(cr, 0, i * h / 6.0, w, h / 6.0 + 1);
      fillOnly(cr, hex(c[i]));
    }
    cairo_restore(cr);
  }
  body();
  strokeOnly(cr, kInk, 3);
}

// Set "1" holds the nature stickers; any other value selects the animals and toys. The index must
// be at least 1, because i also subscripts the colour and species tables.
void drawClipArt(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height, cx = w / 2, cy = h / 2, s = std::min(w, h);
  const int i = (a.index - 1) % 10;
  if (a.params.str("set") == "1") {
    // nature stickers
    static const char* c[] = {"#ffd24a", "#ff5a4a", "#3cc85a", "#3c9cff", "#ff6fa8",
                              "#9b6cff", "#ff8a1e", "#7fd0ff", "#ffe04a", "#8ad84a"};
    Rgb col = hex(c[i]);
    switch (i) {
      case 0: {  // sun
        // Ten rays, 36 degrees apart, are gathered into one path. They start at 0.3s, just outside
        // the disc's 0.28s.
        for (int k = 0; k < 10; ++k) {
          double ang = k * kPi / 5;
          cairo_move_to(cr, cx + s * 0.3 * std::cos(ang), cy + s * 0.3 * std::sin(ang));
          cairo_line_to(cr, cx + s * 0.46 * std::cos(ang), cy + s * 0.46 * std::sin(ang));
        }
        strokeOnly(cr, kInk, 7);
        circlePath(cr, cx, cy, s * 0.28);
        ink(cr, col, 4);
        break;
      }
      case 1:
        heartPath(cr, cx, cy, s * 0.42);
        ink(cr, col, 4);
        break;
      case 2: {  // tree
        // The trunk goes first, so the crown, which reaches down to 0.22s below the centre, hides
        // its top.
        cairo_rectangle(cr, cx - s * 0.07, cy, s * 0.14, s * 0.42);
        ink(cr, hex("#a0683c"), 4);
        circlePath(cr, cx, cy - s * 0.1, s * 0.32);
        ink(cr, col, 4);
        break;
      }
      case 3: {  // cloud with rain
        // one puffy outline: the lumps are stroked first, then filled over, so no line runs inside
        auto lumps = [&] {
          circlePath(cr, cx - s * 0.2, cy + s * 0.02, s * 0.17);
          circlePath(cr, cx + s * 0.03, cy - s * 0.12, s * 0.23);
          circlePath(cr, cx + s * 0.25, cy + s * 0.02, s * 0.16);
          roundRectPath(cr, cx - s * 0.3, cy - s * 0.02, s * 0.66, s * 0.2, s * 0.1);
        };
        lumps();
        strokeOnly(cr, kInk, 8);
        // Filling the same lumps again hides the inner half of the 8-wide stroke and leaves a line
        // of 4 outside.
        lumps();
        fillOnly(cr, hex("#ffffff"));
        for (int k = 0; k < 3; ++k) {
          cairo_move_to(cr, cx - s * 0.2 + k * s * 0.2, cy + s * 0.25);
          cairo_line_to(cr, cx - s * 0.25 + k * s * 0.2, cy + s * 0.42);
        }
        strokeOnly(cr, col, 6);
        break;
      }
      case 4: {  // flower
        // Petals are inked one by one so that each keeps its own outline, unlike the flower stamp,
        // which merges them.
        for (int k = 0; k < 6; ++k) {
          double ang = k * kPi / 3;
          circlePath(cr, cx + s * 0.22 * std::cos(ang), cy + s * 0.22 * std::sin(ang), s * 0.16);
          ink(cr, col, 3);
        }
        circlePath(cr, cx, cy, s * 0.14);
        ink(cr, hex("#ffd24a"), 3);
        break;
      }
      case 5:
        starPath(cr, cx, cy + s * 0.04, s * 0.45, s * 0.2, 5);
        ink(cr, col, 4);
        break;
      case 6: {  // butterfly
        for (int side = -1; side <= 1; side += 2) {
          ellipsePath(cr, cx + side * s * 0.2, cy - s * 0.12, s * 0.2, s * 0.18);
          ink(cr, col, 3);
          ellipsePath(cr, cx + side * s * 0.17, cy + s * 0.16, s * 0.14, s * 0.13);
          ink(cr, col.lighter(0.4), 3);
        }
        // The body comes last to cover the line where the left and right wings meet.
        ellipsePath(cr, cx, cy, s * 0.05, s * 0.3);
        ink(cr, kInk, 2);
        break;
      }
      case 7: {  // fish
        ellipsePath(cr, cx - s * 0.05, cy, s * 0.3, s * 0.2);
        ink(cr, col, 4);
        cairo_move_to(cr, cx + s * 0.22, cy);
        cairo_line_to(cr, cx + s * 0.45, cy - s * 0.18);
        cairo_line_to(cr, cx + s * 0.45, cy + s * 0.18);
        cairo_close_path(cr);
        ink(cr, col, 4);
        circlePath(cr, cx - s * 0.2, cy - s * 0.04, s * 0.04);
        fillOnly(cr, kInk);
        break;
      }
      case 8: {  // moon
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, s * 0.4, 0.6, 2 * kPi - 0.6);
        cairo_arc_negative(cr, cx + s * 0.2, cy - s * 0.05, s * 0.32, 2 * kPi - 0.9, 0.9);
        cairo_close_path(cr);
        ink(cr, col, 4);
        break;
      }
      // Here the table colour goes to the leaf; the fruit has its own red.
      default: {  // apple
        circlePath(cr, cx, cy + s * 0.05, s * 0.34);
        ink(cr, hex("#ff5a4a"), 4);
        ellipsePath(cr, cx + s * 0.12, cy - s * 0.32, s * 0.12, s * 0.06);
        ink(cr, col, 3);
        break;
      }
    }
  } else {
    // the animals' own stickers and toys
    static const Species sp[] = {Species::Tiger, Species::Elephant, Species::Duck,
                                 Species::Rhino, Species::Giraffe,  Species::Hippo};
    if (i < 6) {
      // Dividing by the species' half width gives broad heads a smaller radius, so that different
      // heads fill about the same width of the sticker.
      double r = s * 0.42 / headHalfWidth(sp[i]);
      drawHead(cr, sp[i], cx, cy + s * 0.06, r, Eyes::Open, Mouth::Smile);
    } else if (i == 6) {
      circlePath(cr, cx, cy, s * 0.4);
      ink(cr, hex("#ffffff"), 4);
      for (int k = 0; k < 3; ++k) {
        cairo_new_sub_path(cr);
        // Wedges of 1.0 radian start 2.1 apart, at 0, 2.1 and 4.2, leaving white gaps of about 1.1
        // between them.
        cairo_arc(cr, cx, cy, s * 0.4, k * 2.1, k * 2.1 + 1.0);
        cairo_line_to(cr, cx, cy);
        cairo_close_path(cr);
        fillOnly(cr, hex(k == 0 ? "#ff5a4a" : k == 1 ? "#3c9cff" : "#ffd24a"));
      }
      // The wedges have painted over the inner half of the ball's outline, so it is stroked again.
      circlePath(cr, cx, cy, s * 0.4);
      strokeOnly(cr, kInk, 4);
    } else if (i == 7) {
      drawIcon(cr, "cap", cx, cy, s * 0.9);
    } else if (i == 8) {
      ellipsePath(cr, cx, cy - s * 0.1, s * 0.25, s * 0.3);
      ink(cr, hex("#ff6fa8"), 4);
      cairo_move_to(cr, cx, cy + s * 0.2);
      cairo_curve_to(cr, cx - s * 0.1, cy + s * 0.3, cx + s * 0.1, cy + s * 0.35, cx, cy + s * 0.46);
      strokeOnly(cr, kInk, 3);
    } else {
      drawIcon(cr, "necklace", cx, cy, s * 0.9);
    }
  }
}

// Background colour and picture come from the same index, so the colour table and the cases must
// stay in step. The picture is sized by height alone, so a tab needs to be wide enough for it.
void drawTab(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height;
  static const char* c[] = {"#ff6fa8", "#3c9cff", "#ffb030", "#3cc85a", "#9b6cff"};
  roundRectPath(cr, 5, 5, w - 10, h - 10, 20);
  ink(cr, hex(c[(a.index - 1) % 5]), 5);
  const double cx = w / 2, cy = h / 2, s = h * 0.7;
  switch ((a.index - 1) % 5) {
    case 0: {  // pencils
      for (int k = -1; k <= 1; ++k) {
        // Moving first and then rotating turns each pencil about its own centre, by 0.3 radian
        // either way, so they fan out at the top. Restoring stops the transforms from adding up.
        cairo_save(cr);
        cairo_translate(cr, cx + k * s * 0.25, cy);
        cairo_rotate(cr, k * 0.3);
        roundRectPath(cr, -s * 0.08, -s * 0.4, s * 0.16, s * 0.8, 4);
        ink(cr, hex(k < 0 ? "#ff3030" : k == 0 ? "#ffe030" : "#3c9cff"), 3);
        cairo_restore(cr);
      }
      break;
    }
    case 1: {  // brushes
      circlePath(cr, cx - s * 0.2, cy, s * 0.2);
      ink(cr, hex("#ffffff"), 3);
      starPath(cr, cx + s * 0.22, cy, s * 0.25, s * 0.1, 5);
      ink(cr, hex("#ffffff"), 3);
      break;
    }
    case 2: {  // nature stickers
      starPath(cr, cx, cy, s * 0.42, s * 0.18, 5);
      ink(cr, hex("#ffe04a"), 3);
      break;
    }
    case 3: {  // animal stickers
      drawHead(cr, Species::Tiger, cx, cy + s * 0.06, s * 0.36, Eyes::Open, Mouth::Smile);
      break;
    }
    default: {  // clear all: a bin
      roundRectPath(cr, cx - s * 0.28, cy - s * 0.25, s * 0.56, s * 0.65, 6);
      ink(cr, hex("#ffffff"), 3);
      roundRectPath(cr, cx - s * 0.36, cy - s * 0.4, s * 0.72, s * 0.12, 4);
      ink(cr, hex("#ffffff"), 3);
      for (int k = -1; k <= 1; ++k) {
        cairo_move_to(cr, cx + k * s * 0.13, cy - s * 0.15);
        cairo_line_to(cr, cx + k * s * 0.13, cy + s * 0.3);
      }
      strokeOnly(cr, kInk, 3);
      break;
    }
  }
}

}  // namespace assetgen
