/*
 * Draws six cartoon animals with cairo, as whole figures or as separate heads, torsos, legs, arms
 * and tails. figureInBox turns a box into a Figure of positions and sizes, and drawFigure paints
 * it from back to front with the part functions, each of which takes its colours from paletteOf.
 * Sizes are mostly fractions of a head radius, torso radius or limb width, and y grows downwards.
 * Path helpers such as stripePath only add to cairo's current path; the fill or stroke that
 * follows paints it, so the order of calls decides what covers what.
 */
#include "AnimalArt.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {

namespace {

// paletteOf uses the integer value of Species as the index, so the rows must stay in the order of
// that enum, and a new species needs a row here.
const Palette kPalettes[] = {
    {hex("#ff8c1a"), hex("#fff4e0"), hex("#2a1a10"), hex("#ffb0a0")},  // tiger
    {hex("#8fa3b8"), hex("#c4d2e0"), hex("#5c6e82"), hex("#f4a8b8")},  // elephant
    {hex("#ffd92e"), hex("#fff2a0"), hex("#e0a800"), hex("#ff8a1e")},  // duck
    {hex("#a38a78"), hex("#cdb8a6"), hex("#6e5848"), hex("#f2e6c8")},  // rhino
    {hex("#ffcc4d"), hex("#fff0c0"), hex("#a0581e"), hex("#8a4a1a")},  // giraffe
    {hex("#b89ae0"), hex("#dccbf5"), hex("#8a6ab8"), hex("#f6a8c8")},  // hippo
};

// An irregular giraffe patch.
void patch(cairo_t* cr, double cx, double cy, double r, Rand& rnd) {
  // Seven corners stand at equal angles, each at its own random distance: for r = 10 between 7.5
  // and 11.5. Heights are squeezed to 85%. The outline is only added to the path, so that the
  // caller can fill many patches at once.
  cairo_new_sub_path(cr);
  const int n = 7;
  for (int i = 0; i < n; ++i) {
    double a = i * 2 * kPi / n;
    double rr = r * rnd.uniform(0.75, 1.15);
    double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a) * 0.85;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void giraffePatches(cairo_t* cr, double x, double y, double w, double h, double size, const Rgb& colour,
                    unsigned seed) {
  // The seed comes from the caller, not from a clock, so drawing the same figure again does not
  // reshuffle its patches.
  Rand rnd(static_cast<std::uint64_t>(seed) * 7919 + 13);
  double step = size * 2.3;
  int row = 0;
  // The patches sit on a brick-like grid: for size 10 the columns are 23 apart, the rows 18.4
  // apart, and odd rows are shifted by 11.5. Both loops run up to a step past the box so that its
  // far edges are covered too, which is why callers set a clip first. The size must be above zero,
  // or the loops would not advance.
  for (double py = y; py < y + h + step; py += step * 0.8, ++row)
    for (double px = x + (row % 2) * step / 2; px < x + w + step; px += step) {
      patch(cr, px + rnd.uniform(-size * 0.3, size * 0.3), py + rnd.uniform(-size * 0.3, size * 0.3), size, rnd);
    }
  fillOnly(cr, colour);
}

// Outline width for a part of size r: 5% of it, kept between 2 and 6. A part of 100 gets 5, while
// anything up to 40 gets 2 and anything from 120 gets 6.
double lw(double r) { return std::clamp(r * 0.05, 2.0, 6.0); }

}  // namespace

// One stripe: a tapering dark wedge from (x, y) pointing along (dx, dy).
void stripePath(cairo_t* cr, double x, double y, double dx, double dy, double w) {
  // The base is w wide, centred on (x, y) and square to the direction; the sides bend in to a
  // point at (x + dx, y + dy). With dx = 10, dy = 0 and w = 4 the base runs from y + 2 to y - 2
  // and the tip lies at x + 10. A stripe with no length is skipped, since its direction would need
  // a division by zero.
  double len = std::hypot(dx, dy);
  if (len < 1e-6) return;
  double nx = -dy / len * w / 2, ny = dx / len * w / 2;
  cairo_move_to(cr, x + nx, y + ny);
  cairo_curve_to(cr, x + nx + dx * 0.5, y + ny + dy * 0.5, x + dx * 0.9 + nx * 0.2, y + dy * 0.9 + ny * 0.2, x + dx,
                 y + dy);
  cairo_curve_to(cr, x + dx * 0.9 - nx * 0.2, y + dy * 0.9 - ny * 0.2, x - nx + dx * 0.5, y - ny + dy * 0.5, x - nx,
                 y - ny);
  cairo_close_path(cr);
}

Species speciesOf(const std::string& name) {
  // Both spellings of the tiger are accepted. The comparison is exact, so a capital letter or an
  // unknown name ends in the exception below.
  if (name == "tiger" || name == "tigar") return Species::Tiger;
  if (name == "elephant") return Species::Elephant;
  if (name == "duck") return Species::Duck;
  if (name == "rhino") return Species::Rhino;
  if (name == "giraffe") return Species::Giraffe;
  if (name == "hippo") return Species::Hippo;
  throw std::runtime_error("unknown animal '" + name + "'");
}

const Palette& paletteOf(Species s) { return kPalettes[static_cast<int>(s)]; }

// Half the width of the head with its ears or muzzle, in head radii, which figureInBox uses to fit
// it into a box. The numbers follow drawHead: elephant ears reach 0.98 + 0.58 = 1.56 radii from
// the centre and giraffe ears 0.98 + 0.36 = 1.34. Change them together.
double headHalfWidth(Species s) {
  switch (s) {
    case Species::Elephant:
      return 1.55;
    case Species::Giraffe:
      return 1.35;
    case Species::Hippo:
      return 1.1;
    default:
      return 1.05;
  }
}

// Unlike headHalfWidth these are absolute lengths, not multiples of the head radius, so they do
// not scale with the figure.
double neckJointHalfWidth(Species s) {
  switch (s) {
    case Species::Giraffe:
      return 30;
    case Species::Duck:
      return 48;
    case Species::Rhino:
      return 64;
    case Species::Hippo:
      return 70;
    case Species::Elephant:
      return 70;
    case Species::Tiger:
      return 56;
  }
  // Reached only by a value outside the six species above.
  return 50;
}

// The eye is s high and 0.78 s wide to each side of its centre. The lid colour matters only for
// Half; callers here pass the main fur colour so that the lid blends into the face.
void drawEye(cairo_t* cr, double cx, double cy, double s, Eyes e, const Rgb& lid) {
  double w = std::clamp(s * 0.12, 1.5, 5.0);
  switch (e) {
    case Eyes::Open:
    case Eyes::Half: {
      ellipsePath(cr, cx, cy, s * 0.78, s);
      ink(cr, hex("#ffffff"), w);
      circlePath(cr, cx + s * 0.08, cy + s * 0.18, s * 0.5);
      fillOnly(cr, kInk);
      circlePath(cr, cx + s * 0.26, cy - s * 0.05, s * 0.18);
      fillOnly(cr, hex("#ffffff"));
      if (e == Eyes::Half) {
        // the upper lid comes down over half the eye
        cairo_save(cr);
        ellipsePath(cr, cx, cy, s * 0.78, s);
        // The clip keeps the lid rectangle, which is wider and taller than the eye, inside the
        // eye's outline. Its lower edge lies exactly at cy, where the lid line is drawn next.
        cairo_clip(cr);
        cairo_rectangle(cr, cx - s, cy - s * 1.2, s * 2, s * 1.2);
        fillOnly(cr, lid);
        cairo_restore(cr);
        cairo_move_to(cr, cx - s * 0.8, cy);
        cairo_line_to(cr, cx + s * 0.8, cy);
        strokeOnly(cr, kInk, w * 1.2);
        // The lid was painted right up to the eye's edge, so the outline is stroked again on top
        // of it.
        ellipsePath(cr, cx, cy, s * 0.78, s);
        strokeOnly(cr, kInk, w);
      }
      break;
    }
    case Eyes::Closed:
      cairo_move_to(cr, cx - s * 0.8, cy);
      // The curve sags to cy + 0.45 s in the middle, three quarters of the way to its control
      // points. The middle lash starts at 0.35 s, just above that, so it joins the lid without a
      // gap.
      cairo_curve_to(cr, cx - s * 0.4, cy + s * 0.6, cx + s * 0.4, cy + s * 0.6, cx + s * 0.8, cy);
      strokeOnly(cr, kInk, w * 1.6);
      // lashes
      for (int i = -1; i <= 1; ++i) {
        // The factor i also tilts the lash: the outer two lean away from the centre by 0.15 s and
        // the middle one hangs straight.
        double x = cx + i * s * 0.45;
        cairo_move_to(cr, x, cy + s * 0.35);
        cairo_line_to(cr, x + i * s * 0.15, cy + s * 0.7);
      }
      strokeOnly(cr, kInk, w);
      break;
    case Eyes::Happy:
      cairo_move_to(cr, cx - s * 0.8, cy + s * 0.3);
      // The same kind of curve as for Closed, but arched upwards: its ends are at cy + 0.3 s and
      // its top at cy - 0.375 s.
      cairo_curve_to(cr, cx - s * 0.4, cy - s * 0.6, cx + s * 0.4, cy - s * 0.6, cx + s * 0.8, cy + s * 0.3);
      strokeOnly(cr, kInk, w * 1.8);
      break;
  }
}

// Everything scales with the mouth width wd, and cy is a reference height rather than the middle
// of the shape: most of each mouth lies below it. The duck does not use this function, as its beak
// takes over the mouth shapes.
void drawMouth(cairo_t* cr, double cx, double cy, double wd, Mouth m) {
  double w = std::clamp(wd * 0.07, 1.5, 5.0);
  const Rgb inside = hex("#a8283a"), tongue = hex("#ff7a8a");
  switch (m) {
    case Mouth::Smile:
      cairo_move_to(cr, cx - wd / 2, cy - wd * 0.1);
      cairo_curve_to(cr, cx - wd / 4, cy + wd * 0.3, cx + wd / 4, cy + wd * 0.3, cx + wd / 2, cy - wd * 0.1);
      strokeOnly(cr, kInk, w * 1.3);
      break;
    case Mouth::Open:
      ellipsePath(cr, cx, cy + wd * 0.08, wd * 0.34, wd * 0.26);
      ink(cr, inside, w);
      ellipsePath(cr, cx, cy + wd * 0.22, wd * 0.2, wd * 0.1);
      fillOnly(cr, tongue);
      break;
    case Mouth::Laugh:
      cairo_move_to(cr, cx - wd / 2, cy - wd * 0.05);
      // The lower edge reaches cy + 0.4 wd in the middle. The tongue spans 0.2 to 0.4 wd, so it
      // rests on the bottom of the mouth; a lower or taller one would spill over the outline.
      cairo_curve_to(cr, cx - wd / 2, cy + wd * 0.55, cx + wd / 2, cy + wd * 0.55, cx + wd / 2, cy - wd * 0.05);
      cairo_close_path(cr);
      ink(cr, inside, w);
      ellipsePath(cr, cx, cy + wd * 0.3, wd * 0.24, wd * 0.1);
      fillOnly(cr, tongue);
      break;
    case Mouth::Tongue:
      // The tongue goes first so that the smile line is drawn across it.
      ellipsePath(cr, cx + wd * 0.1, cy + wd * 0.2, wd * 0.16, wd * 0.22);
      ink(cr, tongue, w);
      cairo_move_to(cr, cx - wd / 2, cy - wd * 0.1);
      cairo_curve_to(cr, cx - wd / 4, cy + wd * 0.25, cx + wd / 4, cy + wd * 0.25, cx + wd / 2, cy - wd * 0.1);
      strokeOnly(cr, kInk, w * 1.3);
      break;
    case Mouth::Oh:
      ellipsePath(cr, cx, cy + wd * 0.1, wd * 0.16, wd * 0.2);
      ink(cr, inside, w);
      break;
  }
}

// Each species is painted from back to front around (cx, cy), with r as the unit for all offsets.
// Ears and other parts behind the head come first, so that the head hides their inner ends; eyes
// and mouth come late. The outer save and restore keep changed drawing settings, such as the line
// cap, from reaching the caller.
void drawHead(cairo_t* cr, Species s, double cx, double cy, double r, Eyes eyes, Mouth mouth) {
  const Palette& p = paletteOf(s);
  const double w = lw(r);
  cairo_save(cr);
  switch (s) {
    case Species::Tiger: {
      for (int side = -1; side <= 1; side += 2) {
        circlePath(cr, cx + side * 0.72 * r, cy - 0.72 * r, 0.34 * r);
        ink(cr, p.main, w);
        circlePath(cr, cx + side * 0.72 * r, cy - 0.7 * r, 0.18 * r);
        fillOnly(cr, p.accent);
      }
      // cheek ruffs make the tiger's face wider at the bottom
      cairo_new_path(cr);
      cairo_move_to(cr, cx - r, cy - 0.1 * r);
      cairo_line_to(cr, cx - 1.08 * r, cy + 0.35 * r);
      cairo_line_to(cr, cx - 0.8 * r, cy + 0.4 * r);
      cairo_line_to(cr, cx - 0.85 * r, cy + 0.7 * r);
      cairo_line_to(cr, cx, cy + r);
      cairo_line_to(cr, cx + 0.85 * r, cy + 0.7 * r);
      cairo_line_to(cr, cx + 0.8 * r, cy + 0.4 * r);
      cairo_line_to(cr, cx + 1.08 * r, cy + 0.35 * r);
      cairo_line_to(cr, cx + r, cy - 0.1 * r);
      cairo_close_path(cr);
      ink(cr, p.main, w);
      // The face circle covers the inner part of the ruff and its outline, leaving only the tips
      // outside the circle to be seen.
      circlePath(cr, cx, cy, r);
      ink(cr, p.main, w);
      cairo_save(cr);
      // The stripes start on or just beyond the edge of the face, for example at cx + r, where the
      // circle is already narrower at cy + 0.22 r. The clip trims those wide ends to the round
      // face.
      circlePath(cr, cx, cy, r);
      cairo_clip(cr);
      stripePath(cr, cx, cy - r, 0, 0.42 * r, 0.16 * r);
      stripePath(cr, cx - 0.28 * r, cy - 0.97 * r, 0.05 * r, 0.3 * r, 0.12 * r);
      stripePath(cr, cx + 0.28 * r, cy - 0.97 * r, -0.05 * r, 0.3 * r, 0.12 * r);
      for (int side = -1; side <= 1; side += 2) {
        stripePath(cr, cx + side * r, cy - 0.05 * r, -side * 0.34 * r, 0.05 * r, 0.12 * r);
        stripePath(cr, cx + side * r, cy + 0.22 * r, -side * 0.3 * r, 0.02 * r, 0.11 * r);
      }
      // One fill paints all seven stripes gathered since the clip.
      fillOnly(cr, p.dark);
      cairo_restore(cr);
      for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, cx + side * 0.24 * r, cy + 0.45 * r, 0.3 * r, 0.25 * r);
        fillOnly(cr, p.light);
      }
      ellipsePath(cr, cx, cy + 0.68 * r, 0.24 * r, 0.16 * r);
      fillOnly(cr, p.light);
      drawEye(cr, cx - 0.38 * r, cy - 0.12 * r, 0.17 * r, eyes, p.main);
      drawEye(cr, cx + 0.38 * r, cy - 0.12 * r, 0.17 * r, eyes, p.main);
      drawMouth(cr, cx, cy + 0.48 * r, 0.36 * r, mouth);
      cairo_move_to(cr, cx - 0.13 * r, cy + 0.22 * r);
      cairo_line_to(cr, cx + 0.13 * r, cy + 0.22 * r);
      cairo_line_to(cr, cx, cy + 0.36 * r);
      cairo_close_path(cr);
      ink(cr, hex("#e2566a"), w * 0.7);
      // whiskers
      for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 2; ++k) {
          // The upper whisker rises from 0.42 r to 0.36 r on its way out, while the lower one
          // stays level at 0.52 r.
          cairo_move_to(cr, cx + side * 0.45 * r, cy + (0.42 + 0.1 * k) * r);
          cairo_line_to(cr, cx + side * 0.85 * r, cy + (0.36 + 0.16 * k) * r);
        }
      strokeOnly(cr, kInk, w * 0.5);
      break;
    }
    case Species::Elephant: {
      for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, cx + side * 0.98 * r, cy + 0.05 * r, 0.58 * r, 0.78 * r);
        ink(cr, p.main, w);
        ellipsePath(cr, cx + side * 1.0 * r, cy + 0.08 * r, 0.38 * r, 0.56 * r);
        fillOnly(cr, p.accent);
      }
      circlePath(cr, cx, cy, r);
      ink(cr, p.main, w);
      // forehead shine
      ellipsePath(cr, cx - 0.3 * r, cy - 0.55 * r, 0.25 * r, 0.12 * r);
      fillOnly(cr, p.light.alpha(0.7));
      for (int side = -1; side <= 1; side += 2) {
        // tusks
        cairo_move_to(cr, cx + side * 0.22 * r, cy + 0.55 * r);
        cairo_curve_to(cr, cx + side * 0.3 * r, cy + 0.8 * r, cx + side * 0.42 * r, cy + 0.85 * r, cx + side * 0.5 * r,
                       cy + 0.78 * r);
        cairo_line_to(cr, cx + side * 0.36 * r, cy + 0.52 * r);
        cairo_close_path(cr);
        ink(cr, hex("#fffaf0"), w * 0.7);
      }
      // The mouth comes before the trunk, which hangs in front of it.
      drawMouth(cr, cx - 0.02 * r, cy + 0.62 * r, 0.32 * r, mouth);
      // trunk: a thick curve from between the eyes, curling up at the tip
      cairo_move_to(cr, cx, cy + 0.05 * r);
      cairo_curve_to(cr, cx, cy + 0.7 * r, cx + 0.35 * r, cy + 1.0 * r, cx + 0.62 * r, cy + 0.72 * r);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      // An outlined tube is made of two strokes along the same curve: a wide one in ink, then a
      // narrower one in the skin colour. With r = 100, w is 5, so 46 and then 36 wide leave a 5
      // wide edge on each side. The path is built twice because a stroke uses it up. Legs, arms,
      // tails and ossicones use the same method.
      strokeOnly(cr, kInk, 0.36 * r + 2 * w);
      cairo_move_to(cr, cx, cy + 0.05 * r);
      cairo_curve_to(cr, cx, cy + 0.7 * r, cx + 0.35 * r, cy + 1.0 * r, cx + 0.62 * r, cy + 0.72 * r);
      strokeOnly(cr, p.main, 0.36 * r);
      for (int k = 1; k <= 3; ++k) {
        // The three creases lie at 0.375, 0.5 and 0.625 r below the centre, each shifted 0.05 r
        // further right to follow the bend of the trunk.
        double t = 0.25 * k;
        double y = cy + (0.25 + 0.5 * t) * r;
        cairo_move_to(cr, cx - 0.12 * r + 0.2 * t * r, y);
        cairo_line_to(cr, cx + 0.12 * r + 0.2 * t * r, y + 0.03 * r);
      }
      strokeOnly(cr, p.dark, w * 0.6);
      drawEye(cr, cx - 0.4 * r, cy - 0.2 * r, 0.17 * r, eyes, p.main);
      drawEye(cr, cx + 0.4 * r, cy - 0.2 * r, 0.17 * r, eyes, p.main);
      break;
    }
    case Species::Duck: {
      // three feathers on top
      for (int k = -1; k <= 1; ++k) {
        cairo_move_to(cr, cx + k * 0.12 * r, cy - 0.85 * r);
        cairo_curve_to(cr, cx + k * 0.35 * r, cy - 1.3 * r, cx + k * 0.1 * r + 0.15 * r, cy - 1.35 * r,
                       cx + k * 0.2 * r + 0.1 * r, cy - 1.25 * r);
        cairo_curve_to(cr, cx + k * 0.15 * r, cy - 1.1 * r, cx + k * 0.1 * r, cy - 0.95 * r,
                       cx + k * 0.12 * r + 0.12 * r, cy - 0.85 * r);
        cairo_close_path(cr);
        ink(cr, p.main, w);
      }
      // The feathers start at 0.85 r above the centre, inside this ellipse, so the head hides
      // their lower ends.
      ellipsePath(cr, cx, cy, r, 0.96 * r);
      ink(cr, p.main, w);
      for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, cx + side * 0.62 * r, cy + 0.3 * r, 0.16 * r, 0.1 * r);
        fillOnly(cr, hex("#ff9aa8").alpha(0.8));
      }
      drawEye(cr, cx - 0.36 * r, cy - 0.22 * r, 0.19 * r, eyes, p.main);
      drawEye(cr, cx + 0.36 * r, cy - 0.22 * r, 0.19 * r, eyes, p.main);
      // the beak opens with the mouth shapes
      double open = mouth == Mouth::Smile ? 0 : mouth == Mouth::Oh ? 0.12 : mouth == Mouth::Open ? 0.2 : 0.3;
      // This is the lower half of the beak. For Open its centre drops from 0.46 r to 0.66 r and
      // its half height grows from 0.14 r to 0.2 r. Laugh and Tongue share the widest opening,
      // 0.3. With Smile only a narrow rim shows below the upper beak.
      ellipsePath(cr, cx, cy + (0.46 + open) * r, 0.42 * r, (0.14 + open * 0.3) * r);
      ink(cr, p.accent.darker(0.1), w);
      if (open > 0) {
        ellipsePath(cr, cx, cy + (0.4 + open * 0.5) * r, 0.3 * r, open * 0.45 * r);
        ink(cr, hex("#a8283a"), w * 0.7);
      }
      // The upper beak is painted after the lower one and the inside of the mouth, so it covers
      // their top edges and the opening seems to start beneath it.
      ellipsePath(cr, cx, cy + 0.36 * r, 0.52 * r, 0.17 * r);
      ink(cr, p.accent, w);
      for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, cx + side * 0.12 * r, cy + 0.32 * r, 0.04 * r, 0.025 * r);
        fillOnly(cr, kInk);
      }
      if (mouth == Mouth::Tongue) {
        ellipsePath(cr, cx + 0.1 * r, cy + 0.62 * r, 0.1 * r, 0.12 * r);
        ink(cr, hex("#ff7a8a"), w * 0.7);
      }
      break;
    }
    case Species::Rhino: {
      for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * 0.45 * r, cy - 0.7 * r);
        cairo_curve_to(cr, cx + side * 0.55 * r, cy - 1.25 * r, cx + side * 0.75 * r, cy - 1.2 * r,
                       cx + side * 0.85 * r, cy - 0.55 * r);
        cairo_close_path(cr);
        ink(cr, p.main, w);
        ellipsePath(cr, cx + side * 0.64 * r, cy - 0.85 * r, 0.07 * r, 0.16 * r);
        fillOnly(cr, p.accent.darker(0.1));
      }
      ellipsePath(cr, cx, cy - 0.05 * r, r, 0.9 * r);
      ink(cr, p.main, w);
      // The muzzle lies over the head, and the horn after it: its foot at cy + 0.08 r is below the
      // muzzle's top edge at cy - 0.05 r, so the horn must be painted later to stand in front.
      ellipsePath(cr, cx, cy + 0.45 * r, 0.78 * r, 0.5 * r);
      ink(cr, p.light, w);
      // the horn, growing up from the muzzle
      cairo_move_to(cr, cx - 0.2 * r, cy + 0.08 * r);
      cairo_curve_to(cr, cx - 0.12 * r, cy - 0.4 * r, cx + 0.05 * r, cy - 0.7 * r, cx + 0.12 * r, cy - 0.82 * r);
      cairo_curve_to(cr, cx + 0.12 * r, cy - 0.5 * r, cx + 0.2 * r, cy - 0.2 * r, cx + 0.2 * r, cy + 0.08 * r);
      cairo_close_path(cr);
      ink(cr, p.accent, w);
      for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, cx + side * 0.3 * r, cy + 0.32 * r, 0.07 * r, 0.05 * r);
        fillOnly(cr, kInk);
      }
      drawEye(cr, cx - 0.52 * r, cy - 0.25 * r, 0.15 * r, eyes, p.main);
      drawEye(cr, cx + 0.52 * r, cy - 0.25 * r, 0.15 * r, eyes, p.main);
      drawMouth(cr, cx, cy + 0.62 * r, 0.42 * r, mouth);
      break;
    }
    case Species::Giraffe: {
      for (int side = -1; side <= 1; side += 2) {
        // ossicones
        cairo_move_to(cr, cx + side * 0.3 * r, cy - 0.75 * r);
        cairo_line_to(cr, cx + side * 0.36 * r, cy - 1.25 * r);
        strokeOnly(cr, kInk, 0.14 * r + 2 * w);
        cairo_move_to(cr, cx + side * 0.3 * r, cy - 0.75 * r);
        cairo_line_to(cr, cx + side * 0.36 * r, cy - 1.25 * r);
        strokeOnly(cr, p.main, 0.14 * r);
        circlePath(cr, cx + side * 0.37 * r, cy - 1.3 * r, 0.12 * r);
        ink(cr, p.accent, w);
        ellipsePath(cr, cx + side * 0.98 * r, cy - 0.42 * r, 0.36 * r, 0.15 * r);
        ink(cr, p.main, w);
        ellipsePath(cr, cx + side * 1.0 * r, cy - 0.42 * r, 0.22 * r, 0.07 * r);
        fillOnly(cr, hex("#ffb0a0"));
      }
      ellipsePath(cr, cx, cy, 0.82 * r, r);
      ink(cr, p.main, w);
      cairo_save(cr);
      // The clip is the same oval as the face. It is needed because some spots reach past the
      // edge: the one at -0.72 r with radius 0.12 r ends at 0.84 r, while the face is 0.82 r wide
      // to each side.
      ellipsePath(cr, cx, cy, 0.82 * r, r);
      cairo_clip(cr);
      circlePath(cr, cx - 0.55 * r, cy - 0.55 * r, 0.16 * r);
      circlePath(cr, cx + 0.6 * r, cy - 0.45 * r, 0.13 * r);
      circlePath(cr, cx - 0.72 * r, cy + 0.1 * r, 0.12 * r);
      circlePath(cr, cx + 0.74 * r, cy + 0.15 * r, 0.14 * r);
      circlePath(cr, cx, cy - 0.85 * r, 0.12 * r);
      fillOnly(cr, p.dark.alpha(0.85));
      cairo_restore(cr);
      // Painted after the spots, so the muzzle stays plain where one would reach into it.
      ellipsePath(cr, cx, cy + 0.5 * r, 0.6 * r, 0.42 * r);
      ink(cr, p.light, w);
      for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, cx + side * 0.2 * r, cy + 0.38 * r, 0.06 * r, 0.08 * r);
        fillOnly(cr, kInk);
      }
      drawEye(cr, cx - 0.36 * r, cy - 0.2 * r, 0.17 * r, eyes, p.main);
      drawEye(cr, cx + 0.36 * r, cy - 0.2 * r, 0.17 * r, eyes, p.main);
      drawMouth(cr, cx, cy + 0.62 * r, 0.36 * r, mouth);
      break;
    }
    case Species::Hippo: {
      for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, cx + side * 0.62 * r, cy - 0.9 * r, 0.17 * r, 0.14 * r);
        ink(cr, p.main, w);
        ellipsePath(cr, cx + side * 0.62 * r, cy - 0.9 * r, 0.08 * r, 0.07 * r);
        fillOnly(cr, p.accent);
      }
      ellipsePath(cr, cx, cy - 0.3 * r, 0.82 * r, 0.7 * r);
      ink(cr, p.main, w);
      // The muzzle is the widest part of this head, 1.05 r to each side, and sets the value in
      // headHalfWidth.
      ellipsePath(cr, cx, cy + 0.38 * r, 1.05 * r, 0.6 * r);
      ink(cr, p.light, w);
      // bulging eyes on top of the head
      for (int side = -1; side <= 1; side += 2) {
        circlePath(cr, cx + side * 0.36 * r, cy - 0.62 * r, 0.26 * r);
        ink(cr, p.main, w);
        // Each eye follows its own ball within the loop, since the ball would otherwise cover it.
        drawEye(cr, cx + side * 0.36 * r, cy - 0.6 * r, 0.17 * r, eyes, p.main);
        ellipsePath(cr, cx + side * 0.38 * r, cy + 0.08 * r, 0.1 * r, 0.07 * r);
        fillOnly(cr, p.dark);
        ellipsePath(cr, cx + side * 0.75 * r, cy + 0.45 * r, 0.14 * r, 0.08 * r);
        fillOnly(cr, hex("#ff9ac0").alpha(0.8));
      }
      drawMouth(cr, cx, cy + 0.5 * r, 0.7 * r, mouth);
      break;
    }
  }
  cairo_restore(cr);
}

// The body is painted first, then the markings inside a clip of the same ellipse, then the belly.
// The last stroke repeats the outline, because markings and belly paint can cover its inner edge.
void drawTorso(cairo_t* cr, Species s, double cx, double cy, double rx, double ry) {
  const Palette& p = paletteOf(s);
  const double w = lw(std::min(rx, ry));
  ellipsePath(cr, cx, cy, rx, ry);
  ink(cr, p.main, w);
  cairo_save(cr);
  ellipsePath(cr, cx, cy, rx, ry);
  cairo_clip(cr);
  if (s == Species::Tiger) {
    for (int side = -1; side <= 1; side += 2)
      for (int k = 0; k < 4; ++k) {
        // The stripes sit at -0.6, -0.2, 0.2 and 0.6 ry. They start at 1.02 rx, outside the body,
        // and end at 0.6 rx, just short of the belly patch with its half width of 0.58 rx; the
        // clip removes the part outside.
        double y = cy - ry * 0.6 + k * ry * 0.4;
        stripePath(cr, cx + side * rx * 1.02, y, -side * rx * 0.42, ry * 0.05, std::min(rx, ry) * 0.14);
      }
    fillOnly(cr, p.dark);
  } else if (s == Species::Giraffe) {
    // The seed is made from the torso's size, so a torso of the same size gets the same patches
    // wherever it stands: rx 40 and ry 60 give 180.
    giraffePatches(cr, cx - rx, cy - ry, 2 * rx, 2 * ry, std::min(rx, ry) * 0.2, p.dark.alpha(0.9),
                   static_cast<unsigned>(rx * 3 + ry));
  } else if (s == Species::Duck) {
    // a folded wing on each side
    for (int side = -1; side <= 1; side += 2) {
      ellipsePath(cr, cx + side * rx * 0.72, cy - ry * 0.05, rx * 0.32, ry * 0.5);
      ink(cr, p.main.darker(0.08), w);
    }
  }
  cairo_restore(cr);
  // On the giraffe the belly is more transparent, so its patches still show through.
  ellipsePath(cr, cx, cy + ry * 0.15, rx * 0.58, ry * 0.68);
  fillOnly(cr, p.light.alpha(s == Species::Giraffe ? 0.6 : 0.9));
  ellipsePath(cr, cx, cy, rx, ry);
  strokeOnly(cr, kInk, w);
}

// The leg is centred on x and runs from top down to bottom, the line the foot stands on; wd is its
// width.
void drawLeg(cairo_t* cr, Species s, double x, double top, double bottom, double wd) {
  const Palette& p = paletteOf(s);
  const double w = lw(wd);
  if (s == Species::Duck) {
    cairo_move_to(cr, x, top);
    // The shin stops 0.2 wd above the ground, while the webbed foot reaches up to 0.35 wd, so the
    // foot covers its lower end.
    cairo_line_to(cr, x, bottom - wd * 0.2);
    strokeOnly(cr, kInk, wd * 0.3 + 2 * w);
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x, bottom - wd * 0.2);
    strokeOnly(cr, p.accent, wd * 0.3);
    cairo_move_to(cr, x - wd * 0.7, bottom);
    cairo_line_to(cr, x - wd * 0.25, bottom - wd * 0.35);
    cairo_line_to(cr, x + wd * 0.25, bottom - wd * 0.35);
    cairo_line_to(cr, x + wd * 0.7, bottom);
    cairo_curve_to(cr, x + wd * 0.3, bottom - wd * 0.1, x - wd * 0.3, bottom - wd * 0.1, x - wd * 0.7, bottom);
    cairo_close_path(cr);
    ink(cr, p.accent, w);
    return;
  }
  roundRectPath(cr, x - wd / 2, top, wd, bottom - top, wd * 0.4);
  ink(cr, p.main, w);
  if (s == Species::Giraffe) {
    cairo_save(cr);
    roundRectPath(cr, x - wd / 2, top, wd, bottom - top, wd * 0.4);
    cairo_clip(cr);
    // Casting x drops its fraction and gives legs at different whole positions different seeds, so
    // that the legs of one giraffe do not all look alike.
    giraffePatches(cr, x - wd / 2, top, wd, bottom - top, wd * 0.25, p.dark.alpha(0.9), static_cast<unsigned>(x));
    cairo_restore(cr);
    // The hoof is drawn after the clip is lifted, so its outline is not cut off at the edge of the
    // leg.
    roundRectPath(cr, x - wd / 2, bottom - wd * 0.35, wd, wd * 0.35, wd * 0.15);
    ink(cr, p.accent, w);
  } else if (s == Species::Tiger) {
    for (int k = 1; k <= 2; ++k) {
      // For a leg 70 long the stripes start 20 and 40 below the top, clear of the paw. Their bases
      // lie along the leg's left edge and they point inwards, so no clip is needed.
      double y = top + (bottom - top) * k / 3.5;
      stripePath(cr, x - wd / 2, y, wd * 0.45, 0, wd * 0.14);
    }
    fillOnly(cr, p.dark);
    ellipsePath(cr, x, bottom - wd * 0.12, wd * 0.55, wd * 0.25);
    ink(cr, p.light, w);
  } else {
    // The foot is 1.1 wd wide, slightly more than the leg, and hides the leg's rounded lower
    // corners; three toenails are then set across it.
    ellipsePath(cr, x, bottom - wd * 0.1, wd * 0.55, wd * 0.22);
    ink(cr, p.light, w);
    for (int k = -1; k <= 1; ++k) {
      circlePath(cr, x + k * wd * 0.25, bottom - wd * 0.12, wd * 0.08);
      fillOnly(cr, hex("#fffaf0"));
    }
  }
}

void drawArm(cairo_t* cr, Species s, double sx, double sy, double px, double py, double wd) {
  const Palette& p = paletteOf(s);
  const double w = lw(wd);
  if (s == Species::Duck) {
    // a wing
    double ang = std::atan2(py - sy, px - sx);
    cairo_save(cr);
    // The wing is an ellipse drawn in coordinates turned to run from shoulder to hand, centred
    // halfway. Its half length is 0.6 of the distance, so for 50 it reaches 5 past each end.
    cairo_translate(cr, (sx + px) / 2, (sy + py) / 2);
    cairo_rotate(cr, ang);
    double len = std::hypot(px - sx, py - sy);
    ellipsePath(cr, 0, 0, len * 0.6, wd * 0.6);
    ink(cr, p.main.darker(0.05), w);
    cairo_restore(cr);
    return;
  }
  cairo_move_to(cr, sx, sy);
  cairo_line_to(cr, px, py);
  strokeOnly(cr, kInk, wd + 2 * w);
  cairo_move_to(cr, sx, sy);
  cairo_line_to(cr, px, py);
  strokeOnly(cr, p.main, wd);
  // The hand circle is a little wider than the arm and hides its open end; the tiger gets a light
  // paw.
  circlePath(cr, px, py, wd * 0.55);
  ink(cr, s == Species::Tiger ? p.light : p.main, w);
}

// The tail runs from (bx, by) to the tip (tx, ty). It bends towards (mx, my) without passing
// through it, since that point serves as both inner control points of the curve.
void drawTail(cairo_t* cr, Species s, double bx, double by, double mx, double my, double tx, double ty, double wd) {
  const Palette& p = paletteOf(s);
  // A tail is thin, so its outline is sized as for a part three times as wide: wd = 20 gives 3.
  const double w = lw(wd * 3);
  auto path = [&] {
    cairo_move_to(cr, bx, by);
    cairo_curve_to(cr, mx, my, mx, my, tx, ty);
  };
  path();
  strokeOnly(cr, kInk, wd + 2 * w);
  path();
  strokeOnly(cr, p.main, wd);
  if (s == Species::Tiger) {
    // rings along the tail and a dark tip
    for (int k = 1; k <= 4; ++k) {
      double t = k / 5.0, u = 1 - t;
      // The point on the tail's own curve at t, so the rings follow any change of the bend. At t =
      // 0.2 the weights are 0.512 for the base, 0.48 for the middle and 0.008 for the tip. As both
      // inner control points are equal, the slope below needs no term between them.
      double x = u * u * u * bx + 3 * u * u * t * mx + 3 * u * t * t * mx + t * t * t * tx;
      double y = u * u * u * by + 3 * u * u * t * my + 3 * u * t * t * my + t * t * t * ty;
      // the band runs across the tail, square to it
      double dx = 3 * u * u * (mx - bx) + 3 * t * t * (tx - mx), dy = 3 * u * u * (my - by) + 3 * t * t * (ty - my);
      // The lower limit avoids a division by zero where the curve has no direction, such as a tail
      // whose points all coincide.
      double len = std::max(std::hypot(dx, dy), 1e-6);
      double nx = -dy / len * wd * 0.5, ny = dx / len * wd * 0.5;
      cairo_move_to(cr, x - nx, y - ny);
      cairo_line_to(cr, x + nx, y + ny);
    }
    // Flat ends stop each band exactly at the tail's edge; round ones would run out over the
    // outline.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    setColour(cr, p.dark);
    cairo_set_line_width(cr, wd * 0.3);
    cairo_stroke(cr);
    circlePath(cr, tx, ty, wd * 0.6);
    ink(cr, p.dark, w);
  } else if (s == Species::Elephant || s == Species::Giraffe || s == Species::Rhino || s == Species::Hippo) {
    // a tuft of hair at the tip
    double ang = std::atan2(ty - my, tx - mx);
    cairo_save(cr);
    cairo_translate(cr, tx, ty);
    cairo_rotate(cr, ang);
    // After the move and turn, positive x points on from the tip. The tuft starts 0.3 wd behind
    // the tip, so it covers the end of the tail, and its point lies 2.2 wd beyond.
    cairo_move_to(cr, -wd * 0.3, 0);
    cairo_curve_to(cr, wd * 0.6, -wd * 1.4, wd * 2.4, -wd * 0.6, wd * 2.2, 0);
    cairo_curve_to(cr, wd * 2.4, wd * 0.6, wd * 0.6, wd * 1.4, -wd * 0.3, 0);
    cairo_close_path(cr);
    ink(cr, s == Species::Giraffe ? p.accent : p.dark, w);
    cairo_restore(cr);
  }
}

// Fits a standing figure into the box. A tiger in a 200 x 300 box at the origin gets headR =
// min(76.2, 66) = 66, feetY = 291, torso radii of 60 and 60, torsoY = 195 and headY = 98.7. Only
// head, torso and feet are set here; drawFigure also reads neckBaseX, legSpread, legCentreX and
// armRaise, which a caller can set for other poses.
Figure figureInBox(Species s, double x, double y, double w, double h) {
  Figure f;
  double hw = headHalfWidth(s);
  f.headR = std::min(w / (2 * hw) * 0.8, h * 0.22);
  if (s == Species::Giraffe) f.headR *= 0.8;
  f.feetY = y + h * 0.97;
  f.torsoRx = std::min(w * 0.3, f.headR * 1.05);
  f.torsoRy = h * 0.2;
  f.torsoX = x + w / 2;
  f.torsoY = f.feetY - h * 0.12 - f.torsoRy;
  f.headX = x + w / 2;
  // The head's centre lies 0.55 radii above the top of the torso, so a round head overlaps the
  // body by 0.45 radii and no neck is needed.
  f.headY = f.torsoY - f.torsoRy - f.headR * 0.55;
  // The giraffe's head hangs from the top of the box instead, and the neck fills the distance. Its
  // ossicones reach 1.3 + 0.12 = 1.42 radii above the centre, so 1.45 leaves them just inside.
  if (s == Species::Giraffe) f.headY = y + f.headR * 1.45;
  if (s == Species::Duck || s == Species::Hippo) f.torsoRx *= 1.15;
  return f;
}

// The order is tail, neck, legs, torso, arms, head. Each later part hides the joints of the
// earlier ones, so moving a call would bring bare ends into view.
void drawFigure(cairo_t* cr, Species s, const Figure& f, Eyes eyes, Mouth mouth, bool withTail) {
  const Palette& p = paletteOf(s);
  const double legW = f.torsoRx * (s == Species::Giraffe ? 0.26 : 0.42);
  const double legTop = f.torsoY + f.torsoRy * 0.5;
  if (withTail && s != Species::Duck) {
    // The tail's base lies inside the torso's ellipse, which is painted later and covers it.
    double bx = f.torsoX + f.torsoRx * 0.8, by = f.torsoY + f.torsoRy * 0.3;
    drawTail(cr, s, bx, by, bx + f.torsoRx * 0.5, by - f.torsoRy * 0.1, bx + f.torsoRx * 0.55, by - f.torsoRy * 0.7,
             s == Species::Tiger ? f.torsoRx * 0.2 : f.torsoRx * 0.1);
  }
  if (s == Species::Giraffe) {
    // the long neck from the torso up to the head
    double nx0 = f.neckBaseX != 0 ? f.neckBaseX : f.torsoX - f.torsoRx * 0.1, ny0 = f.torsoY;
    // Both ends of the neck are hidden, the lower by the torso and the upper by the head. A
    // neckBaseX of 0 counts as not set and gives a base slightly left of the torso's centre.
    cairo_move_to(cr, nx0 - f.headR * 0.35, ny0);
    cairo_line_to(cr, f.headX - f.headR * 0.3, f.headY + f.headR * 0.4);
    cairo_line_to(cr, f.headX + f.headR * 0.3, f.headY + f.headR * 0.4);
    cairo_line_to(cr, nx0 + f.headR * 0.35, ny0);
    cairo_close_path(cr);
    ink(cr, p.main, lw(f.headR));
    cairo_save(cr);
    cairo_move_to(cr, nx0 - f.headR * 0.35, ny0);
    cairo_line_to(cr, f.headX - f.headR * 0.3, f.headY + f.headR * 0.4);
    cairo_line_to(cr, f.headX + f.headR * 0.3, f.headY + f.headR * 0.4);
    cairo_line_to(cr, nx0 + f.headR * 0.35, ny0);
    cairo_close_path(cr);
    cairo_clip(cr);
    giraffePatches(cr, f.headX - f.headR, f.headY, f.headR * 2, ny0 - f.headY, f.headR * 0.14, p.dark.alpha(0.9), 5);
    cairo_restore(cr);
  }
  // A positive legSpread places the legs around legCentreX, apart from the torso's position;
  // otherwise they are spaced under the torso.
  if (f.legSpread > 0) {
    if (s == Species::Giraffe) {
      // the far pair stands just behind the near one, in the shade of the body
      for (int side = -1; side <= 1; side += 2) {
        // The far legs stand 0.9 leg widths closer to the centre and end 4 units higher. With
        // centre 100, spread 40 and legW 20 the near pair is at 60 and 140 and the far pair at 78
        // and 122.
        double x = f.legCentreX + side * f.legSpread - side * legW * 0.9;
        drawLeg(cr, s, x, legTop, f.feetY - 4, legW);
        roundRectPath(cr, x - legW / 2, legTop, legW, f.feetY - 4 - legTop, legW * 0.4);
        fillOnly(cr, kInk.alpha(0.22));
      }
    }
    for (int side = -1; side <= 1; side += 2) drawLeg(cr, s, f.legCentreX + side * f.legSpread, legTop, f.feetY, legW);
  } else {
    int legs = s == Species::Giraffe ? 4 : 2;
    for (int i = 0; i < legs; ++i) {
      // Two legs stand at 0.45 torso radii to each side; the giraffe's four at -0.7, -0.23, 0.24
      // and 0.71.
      double t = legs == 2 ? (i == 0 ? -0.45 : 0.45) : (-0.7 + i * 0.47);
      drawLeg(cr, s, f.torsoX + t * f.torsoRx, legTop, f.feetY, legW);
    }
  }
  drawTorso(cr, s, f.torsoX, f.torsoY, f.torsoRx, f.torsoRy);
  double shoulderY = f.torsoY - f.torsoRy * 0.45;
  double armW = std::max(f.torsoRx * 0.28, 6.0);
  if (s != Species::Giraffe) {
    drawArm(cr, s, f.torsoX - f.torsoRx * 0.8, shoulderY, f.torsoX - f.torsoRx * 1.15, f.torsoY + f.torsoRy * 0.35,
            armW);
    // Only the right arm moves. At armRaise 0 its hand mirrors the left one; at 1 it is 1.25
    // torsoRy above the torso's centre and 1.4 torsoRx out to the side.
    double ry = f.torsoY + f.torsoRy * 0.35 - f.armRaise * (f.torsoRy * 1.6);
    double rx = f.torsoX + f.torsoRx * (1.15 + 0.25 * f.armRaise);
    drawArm(cr, s, f.torsoX + f.torsoRx * 0.8, shoulderY, rx, ry, armW);
  }
  drawHead(cr, s, f.headX, f.headY, f.headR, eyes, mouth);
}

}  // namespace assetgen
