// Dress-up: the whole animal in its animation frames, the clothes it wears, and the panel items.
#include <algorithm>
#include <cmath>

#include "AnimalArt.h"
#include "Art.h"
#include "Icons.h"

namespace assetgen {

namespace {

const char* kItemColours[] = {"#ff5a4a", "#ff8a1e", "#ffd24a", "#8ad84a", "#2fb8a8", "#3c9cff", "#6a6cff",
                              "#9b6cff", "#ff6fa8", "#ff3f8f", "#40c8ff", "#a0683c", "#3cc85a", "#ffb0d0",
                              "#202830", "#ffffff", "#c8a0ff", "#ffe08a", "#e04040"};

// The item's own colour and pattern: every item index of a category looks different.
Rgb itemColour(int i) { return hex(kItemColours[(i * 7 + 3) % 19]); }
int itemPattern(int i) { return i % 4; }  // 0 plain, 1 dots, 2 stripes, 3 stars

void pattern(cairo_t* cr, int kind, double x, double y, double w, double h, const Rgb& base) {
  Rgb c = base.lighter(0.6);
  if (base.r + base.g + base.b > 2.4) c = hex("#ff6fa8");
  if (kind == 1) {
    for (double py = y; py < y + h; py += 16)
      for (double px = x + (int((py - y) / 16) % 2) * 8; px < x + w; px += 16) circlePath(cr, px, py, 3.5);
    fillOnly(cr, c);
  } else if (kind == 2) {
    for (double py = y; py < y + h; py += 18) cairo_rectangle(cr, x, py, w, 7);
    fillOnly(cr, c);
  } else if (kind == 3) {
    for (double py = y + 10; py < y + h; py += 26)
      for (double px = x + 10 + (int((py - y) / 26) % 2) * 13; px < x + w; px += 26) starPath(cr, px, py, 7, 3, 5);
    fillOnly(cr, c);
  }
}

// Where the animal's parts go, in design units (y up), from the places its clothes are worn.
struct DressLayout {
  Species s;
  Point centre;  // body picture centre
  double headR = 0;
  Point head, neck, torso, feet;
  double torsoRx = 0, torsoRy = 0;
  double neckBaseX = 0;  // giraffe: where its neck leaves the torso
};

DressLayout layoutFor(const Params& p) {
  DressLayout l;
  l.s = speciesOf(p.str("animal"));
  l.centre = p.point("centre");
  Point gog = p.point("gogles"), cap = p.point("cap"), shoes = p.point("shoes"), dress = p.point("dress");
  l.headR = std::clamp((cap.y - gog.y) * 0.95, 80.0, 150.0);
  l.head = {gog.x, gog.y - 0.12 * l.headR};
  l.feet = {shoes.x, shoes.y - 18};
  l.neck = p.has("necklash") ? p.point("necklash") : Point{l.head.x, l.head.y - l.headR};
  if (l.s == Species::Giraffe) {
    // side-on body standing over its shoes, the long neck rising through the necklace to the head
    l.torso = {shoes.x, dress.y};
    l.torsoRx = 150;
    l.torsoRy = 78;
    // the neck leaves the torso where a straight line from the head through the necklace meets it
    const double headBase = l.head.y - 0.4 * l.headR;
    const double t = (l.neck.y - l.torso.y) / (headBase - l.torso.y);
    l.neckBaseX = std::clamp((l.neck.x - t * l.head.x) / (1 - t), l.torso.x - l.torsoRx * 0.6, l.torso.x);
  } else {
    double top = l.head.y - l.headR * 0.8, bottom = shoes.y + 30;
    l.torso = {dress.x, (top + bottom) / 2};
    l.torsoRy = (top - bottom) / 2;
    // round animals get round tummies
    const double girth = l.s == Species::Hippo   ? 1.3
                         : l.s == Species::Duck  ? 1.35
                         : l.s == Species::Rhino ? 0.95
                                                 : 0.85;
    l.torsoRx = std::clamp(l.headR * girth, 80.0, 135.0);
  }
  return l;
}

Figure toFigure(const DressLayout& l, const Asset& a) {
  auto px = [&](Point d) { return Point{a.width / 2.0 + d.x - l.centre.x, a.height / 2.0 - (d.y - l.centre.y)}; };
  Figure f;
  Point h = px(l.head), t = px(l.torso), ft = px(l.feet);
  f.headX = h.x;
  f.headY = h.y;
  f.headR = l.headR;
  f.torsoX = t.x;
  f.torsoY = t.y;
  f.torsoRx = l.torsoRx;
  f.torsoRy = l.torsoRy;
  f.feetY = ft.y;
  // the legs stand in the shoes, and the neck rises under the necklace
  f.legCentreX = px({l.feet.x, 0}).x;
  // (the giraffe's shoes keep to its picture: 80 apart at scale 1)
  f.legSpread = l.s == Species::Giraffe ? 80 : 60 * std::clamp(l.torsoRx / 100, 0.8, 1.3);
  if (l.s == Species::Giraffe) f.neckBaseX = px({l.neckBaseX, 0}).x;
  return f;
}

void dressShape(cairo_t* cr, double cx, double top, double bottom, double halfTop, double halfBottom) {
  cairo_move_to(cr, cx - halfTop, top);
  cairo_line_to(cr, cx + halfTop, top);
  cairo_curve_to(cr, cx + halfTop * 1.1, (top + bottom) / 2, cx + halfBottom, bottom - 20, cx + halfBottom, bottom);
  cairo_curve_to(cr, cx + halfBottom * 0.5, bottom + 10, cx - halfBottom * 0.5, bottom + 10, cx - halfBottom, bottom);
  cairo_curve_to(cr, cx - halfBottom, bottom - 20, cx - halfTop * 1.1, (top + bottom) / 2, cx - halfTop, top);
  cairo_close_path(cr);
}

// Draws one worn item of category `cat`, item index i, centred on the part at (x, y) in picture space.
// `spread` (picture pixels, 0 for the usual) sets how far apart a pair of earrings hangs.
void wornItem(cairo_t* cr, const std::string& cat, int i, double x, double y, double scale, Species s,
              double spread = 0) {
  const Rgb c = itemColour(i);
  const int pat = itemPattern(i);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  if (cat == "dress") {
    double top = -80, bottom = 80;
    dressShape(cr, 0, top, bottom, 62, 100 + (i % 3) * 12);
    fillOnly(cr, c);
    cairo_save(cr);
    dressShape(cr, 0, top, bottom, 62, 100 + (i % 3) * 12);
    cairo_clip(cr);
    pattern(cr, pat, -130, top, 260, bottom - top + 20, c);
    cairo_restore(cr);
    dressShape(cr, 0, top, bottom, 62, 100 + (i % 3) * 12);
    strokeOnly(cr, kInk, 5);
    // collar and a bow
    cairo_move_to(cr, -40, top);
    cairo_curve_to(cr, -20, top + 26, 20, top + 26, 40, top);
    strokeOnly(cr, hex("#ffffff"), 6);
    if (i % 2) {
      heartPath(cr, 0, top + 40, 14);
      ink(cr, hex("#ffffff"), 3);
    }
  } else if (cat == "earing") {
    for (int side = -1; side <= 1; side += 2) {
      double ex = side * (spread > 0 ? spread / scale : 110);
      cairo_move_to(cr, ex, -30);
      cairo_line_to(cr, ex, -6);
      strokeOnly(cr, hex("#ffd24a"), 4);
      if (i % 3 == 0) {
        heartPath(cr, ex, 10, 16);
      } else if (i % 3 == 1) {
        starPath(cr, ex, 10, 18, 8, 5);
      } else {
        circlePath(cr, ex, 10, 14);
      }
      ink(cr, c, 3);
      circlePath(cr, ex - 4, 6, 3.5);
      fillOnly(cr, hex("#ffffff").alpha(0.8));
    }
  } else if (cat == "shoes") {
    for (int side = -1; side <= 1; side += 2) {
      double sx = side * (s == Species::Giraffe ? 80 : 60);
      cairo_move_to(cr, sx - 45, 20);
      cairo_line_to(cr, sx - 42, -22);
      cairo_line_to(cr, sx + 10, -22);
      cairo_curve_to(cr, sx + 14, -4, sx + 46, -2, sx + 46, 20);
      cairo_close_path(cr);
      fillOnly(cr, c);
      cairo_save(cr);
      cairo_move_to(cr, sx - 45, 20);
      cairo_line_to(cr, sx - 42, -22);
      cairo_line_to(cr, sx + 10, -22);
      cairo_curve_to(cr, sx + 14, -4, sx + 46, -2, sx + 46, 20);
      cairo_close_path(cr);
      cairo_clip_preserve(cr);
      pattern(cr, pat, sx - 50, -25, 100, 50, c);
      cairo_restore(cr);
      strokeOnly(cr, kInk, 4);
      cairo_rectangle(cr, sx - 46, 12, 93, 9);
      ink(cr, hex("#ffffff"), 3);
    }
  } else if (cat == "necklash") {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -40, 70, 0.35, kPi - 0.35);
    strokeOnly(cr, kInk, 4);
    int beads = 9;
    for (int k = 0; k < beads; ++k) {
      double ang = 0.4 + k * (kPi - 0.8) / (beads - 1);
      circlePath(cr, 70 * std::cos(ang), -40 + 70 * std::sin(ang), 8);
      ink(cr, k % 2 ? c : c.lighter(0.5), 2.5);
    }
    if (i % 3 == 0)
      heartPath(cr, 0, 40, 18);
    else if (i % 3 == 1)
      starPath(cr, 0, 40, 20, 9, 5);
    else
      circlePath(cr, 0, 40, 15);
    ink(cr, c.darker(0.1), 3);
  } else if (cat == "gogles") {
    cairo_move_to(cr, -120, 0);
    cairo_line_to(cr, 120, 0);
    strokeOnly(cr, kInk, 10);
    cairo_move_to(cr, -120, 0);
    cairo_line_to(cr, 120, 0);
    strokeOnly(cr, c, 6);
    for (int side = -1; side <= 1; side += 2) {
      if (i % 3 == 0)
        roundRectPath(cr, side * 48 - 38, -28, 76, 56, 20);
      else if (i % 3 == 1)
        circlePath(cr, side * 48, 0, 34);
      else
        heartPath(cr, side * 48, 2, 34);
      ink(cr, c, 7);
      if (i % 3 == 0)
        roundRectPath(cr, side * 48 - 28, -18, 56, 36, 14);
      else if (i % 3 == 1)
        circlePath(cr, side * 48, 0, 24);
      else
        heartPath(cr, side * 48, 2, 22);
      fillOnly(cr, hex("#a8e0ff").alpha(0.7));
      ellipsePath(cr, side * 48 - 10, -8, 8, 5);
      fillOnly(cr, hex("#ffffff").alpha(0.9));
    }
  } else if (cat == "cap") {
    int style = i % 3;
    if (style == 0) {
      // a baseball cap
      cairo_move_to(cr, -80, 30);
      cairo_curve_to(cr, -80, -60, 80, -60, 80, 30);
      cairo_close_path(cr);
      fillOnly(cr, c);
      ellipsePath(cr, 70, 32, 60, 12);
      ink(cr, c.darker(0.2), 4);
      cairo_move_to(cr, -80, 30);
      cairo_curve_to(cr, -80, -60, 80, -60, 80, 30);
      cairo_close_path(cr);
      cairo_save(cr);
      cairo_clip_preserve(cr);
      pattern(cr, pat, -90, -60, 180, 90, c);
      cairo_restore(cr);
      strokeOnly(cr, kInk, 5);
      circlePath(cr, 0, -38, 8);
      ink(cr, hex("#ffffff"), 3);
    } else if (style == 1) {
      // a party hat
      cairo_move_to(cr, -60, 40);
      cairo_line_to(cr, 0, -70);
      cairo_line_to(cr, 60, 40);
      cairo_close_path(cr);
      fillOnly(cr, c);
      cairo_save(cr);
      cairo_move_to(cr, -60, 40);
      cairo_line_to(cr, 0, -70);
      cairo_line_to(cr, 60, 40);
      cairo_close_path(cr);
      cairo_clip_preserve(cr);
      pattern(cr, pat == 0 ? 1 : pat, -60, -70, 120, 110, c);
      cairo_restore(cr);
      strokeOnly(cr, kInk, 5);
      circlePath(cr, 0, -72, 14);
      ink(cr, hex("#ffffff"), 3);
    } else {
      // a top hat with a band
      ellipsePath(cr, 0, 38, 90, 16);
      ink(cr, c, 5);
      roundRectPath(cr, -55, -60, 110, 100, 10);
      ink(cr, c, 5);
      cairo_rectangle(cr, -55, 10, 110, 18);
      ink(cr, c.lighter(0.6), 3);
      starPath(cr, 30, 19, 12, 5, 5);
      ink(cr, hex("#ffe04a"), 2);
    }
  }
  cairo_restore(cr);
}

double partScale(const DressLayout& l, const std::string& cat) {
  if (cat == "dress") return std::clamp(l.torsoRy / 90, 0.7, 1.3);
  if (cat == "earing") return l.headR / 130 * headHalfWidth(l.s) / 1.05;
  if (cat == "shoes") return l.s == Species::Giraffe ? 1.0 : std::clamp(l.torsoRx / 100, 0.8, 1.3);
  if (cat == "necklash") return std::clamp(l.headR / 120, 0.7, 1.2);
  if (cat == "gogles") return l.headR / 120;
  return l.headR / 120;
}

// Where an item is drawn, in design units: on the body part it dresses, kept inside its own picture (whose
// centre is the item's place, half-size hw x hh).
Point layoutPart(const DressLayout& l, const std::string& cat, Point place, double hw, double hh) {
  if (cat == "dress") return l.torso;
  if (cat == "earing") return {l.head.x, place.y};
  if (cat == "cap") return {l.head.x, place.y - 0.1 * l.headR};
  if (cat == "necklash") {
    // just under the chin; the beads reach 73 to each side, 21 above and 60 below the centre (at scale 1)
    const double sc = partScale(l, cat);
    const double chin = l.head.y - 0.95 * l.headR;
    double x = std::clamp(l.head.x, place.x - (hw - 4 - 73 * sc), place.x + (hw - 4 - 73 * sc));
    double y = std::clamp(chin - 5 - 13 * sc, place.y - hh + 2 + 60 * sc, place.y + hh - 2 - 21 * sc);
    return {x, y};
  }
  return place;
}

// The giraffe's neck at height y (design units): its centre and half width, as the body picture draws it.
Point giraffeNeckAt(const DressLayout& l, double y, double* half) {
  const double headBase = l.head.y - 0.4 * l.headR;
  const double t = std::clamp((y - l.torso.y) / (headBase - l.torso.y), 0.0, 1.0);
  *half = l.headR * (0.35 - 0.05 * t);
  return {l.neckBaseX + (l.head.x - l.neckBaseX) * t, y};
}

// A collar of beads hugging the giraffe's neck, a charm hanging in front (picture space, y down).
void neckCollar(cairo_t* cr, int i, double x, double y, double half) {
  const Rgb c = itemColour(i);
  cairo_move_to(cr, x - half, y - 4);
  cairo_curve_to(cr, x - half * 0.6, y + half * 0.45, x + half * 0.6, y + half * 0.45, x + half, y - 4);
  strokeOnly(cr, kInk, 7);
  const int beads = 7;
  for (int k = 0; k < beads; ++k) {
    double t = static_cast<double>(k) / (beads - 1), u = 1 - t;
    double bx = u * u * u * (x - half) + 3 * u * u * t * (x - half * 0.6) + 3 * u * t * t * (x + half * 0.6) +
                t * t * t * (x + half);
    double by = u * u * u * (y - 4) + 3 * u * t * (y + half * 0.45) + t * t * t * (y - 4);
    circlePath(cr, bx, by, 6.5);
    ink(cr, k % 2 ? c : c.lighter(0.5), 2.5);
  }
  const double py = y + half * 0.34 + 16;
  if (i % 3 == 0)
    heartPath(cr, x, py, 14);
  else if (i % 3 == 1)
    starPath(cr, x, py, 15, 7, 5);
  else
    circlePath(cr, x, py, 11);
  ink(cr, c.darker(0.1), 3);
}

// A blanket over the giraffe's back: its top follows the back from x0 to x1 (picture space), it hangs down to
// `hem`, with a trim and tassels along its lower edge. `backTop(x)` is the back's height at x.
template <typename BackTop>
void blanket(cairo_t* cr, int i, double x0, double x1, double hem, BackTop backTop) {
  const Rgb c = itemColour(i);
  auto shape = [&] {
    const int n = 20;
    cairo_move_to(cr, x0 + 16, hem);
    cairo_curve_to(cr, x0 + 4, hem, x0, hem - 6, x0, hem - 18);
    for (int k = 0; k <= n; ++k) {
      double x = x0 + (x1 - x0) * k / n;
      cairo_line_to(cr, x, std::min(backTop(x) - 7, hem - 18));
    }
    cairo_line_to(cr, x1, hem - 18);
    cairo_curve_to(cr, x1, hem - 6, x1 - 4, hem, x1 - 16, hem);
    cairo_close_path(cr);
  };
  shape();
  fillOnly(cr, c);
  cairo_save(cr);
  shape();
  cairo_clip(cr);
  pattern(cr, itemPattern(i), x0, hem - 200, x1 - x0, 200, c);
  cairo_rectangle(cr, x0, hem - 22, x1 - x0, 22);
  fillOnly(cr, c.lighter(0.55));
  cairo_restore(cr);
  shape();
  strokeOnly(cr, kInk, 5);
  cairo_move_to(cr, x0, hem - 22);
  cairo_line_to(cr, x1, hem - 22);
  strokeOnly(cr, kInk, 3);
  for (double x = x0 + 14; x < x1 - 6; x += 24) {
    circlePath(cr, x, hem + 8, 7);
    ink(cr, hex("#ffd24a"), 2.5);
  }
}

// The tail is a sprite of its own, drawn behind the body with its root at `root` (design units). Where that
// root lies well off the torso, the back leans out behind the torso as far as the root (the rhino's broad
// back), so the tail grows from the animal instead of floating beside it. The back stays inside the picture.
void backToTail(cairo_t* cr, const DressLayout& l, const Figure& f, const Asset& a, Point root) {
  const Point r{a.width / 2.0 + root.x - l.centre.x, a.height / 2.0 - (root.y - l.centre.y)};
  const double dx = (r.x - f.torsoX) / f.torsoRx, dy = (r.y - f.torsoY) / f.torsoRy;
  if (dx * dx + dy * dy < 1.3) return;  // on or just at the torso's edge: the legs and torso meet it
  // an oval along the line from the torso's centre to the root, reaching a little past the root
  const double reach = std::hypot(r.x - f.torsoX, r.y - f.torsoY);
  const double ux = (r.x - f.torsoX) / reach, uy = (r.y - f.torsoY) / reach;
  const Point c{f.torsoX + ux * reach * 0.35, f.torsoY + uy * reach * 0.35};
  const double b = f.torsoRy * 1.25;
  double len = reach * 0.65 + 22;
  const double margin = 6;
  auto halfX = [&](double along) { return std::sqrt(along * along * ux * ux + b * b * uy * uy); };
  auto halfY = [&](double along) { return std::sqrt(along * along * uy * uy + b * b * ux * ux); };
  while (len > b &&
         (halfX(len) > std::min(c.x, a.width - c.x) - margin || halfY(len) > std::min(c.y, a.height - c.y) - margin))
    len -= 1;
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_rotate(cr, std::atan2(uy, ux));
  ellipsePath(cr, 0, 0, len, b);
  ink(cr, paletteOf(l.s).main, 5);
  // folds of thick skin across the back
  for (int k = 0; k < 2; ++k) {
    const double x = len * (0.35 + 0.2 * k);
    cairo_move_to(cr, x, -b * 0.55);
    cairo_curve_to(cr, x + 14, -b * 0.2, x + 14, b * 0.2, x, b * 0.55);
    strokeOnly(cr, paletteOf(l.s).main.darker(0.3), 4);
  }
  cairo_restore(cr);
}

}  // namespace

void drawDressBody(cairo_t* cr, const Asset& a) {
  DressLayout l = layoutFor(a.params);
  Figure f = toFigure(l, a);
  // the animation frames wave, blink and laugh; the last frames ease back
  struct Pose {
    Eyes e;
    Mouth m;
    double arm;
  };
  static const Pose poses[] = {{Eyes::Open, Mouth::Smile, 0},     {Eyes::Open, Mouth::Smile, 0.35},
                               {Eyes::Open, Mouth::Open, 0.7},    {Eyes::Happy, Mouth::Laugh, 1.0},
                               {Eyes::Half, Mouth::Laugh, 0.8},   {Eyes::Closed, Mouth::Open, 0.5},
                               {Eyes::Happy, Mouth::Tongue, 0.25}};
  // the giraffe has no arms to wave: its face does all the moving, and it rests on its last frame, content
  static const Pose giraffePoses[] = {{Eyes::Open, Mouth::Smile, 0},
                                      {Eyes::Open, Mouth::Oh, 0},
                                      {Eyes::Open, Mouth::Open, 0},
                                      {Eyes::Happy, Mouth::Laugh, 0},
                                      {Eyes::Happy, Mouth::Smile, 0}};
  Pose p = l.s == Species::Giraffe ? giraffePoses[std::clamp(a.index, 1, 5) - 1] : poses[std::clamp(a.index, 1, 7) - 1];
  f.armRaise = p.arm;
  if (a.params.has("tailroot")) backToTail(cr, l, f, a, a.params.point("tailroot"));
  drawFigure(cr, l.s, f, p.e, p.m, false);
}

void drawAccessory(cairo_t* cr, const Asset& a) {
  DressLayout l = layoutFor(a.params);
  const std::string cat = a.params.str("cat");
  const Point place = a.params.point("place");
  const double hw = a.width / 2.0, hh = a.height / 2.0;
  // picture space of a design point, relative to where the scene puts this picture
  auto pic = [&](Point d) { return Point{hw + d.x - place.x, hh - (d.y - place.y)}; };
  const double sc = partScale(l, cat);
  if (l.s == Species::Giraffe && cat == "dress") {
    // a blanket over the back, shifted towards the tail as far as the picture needs
    const double half = 96;
    const double cx = std::clamp(l.torso.x + 20, place.x - hw + half + 8, place.x + hw - half - 8);
    auto backTop = [&](double x) {
      double dx = (x - pic(l.torso).x) / l.torsoRx;
      return pic(l.torso).y - l.torsoRy * std::sqrt(std::max(0.0, 1 - dx * dx));
    };
    blanket(cr, a.index, pic({cx - half, 0}).x, pic({cx + half, 0}).x, pic({0, l.torso.y - 12}).y, backTop);
    return;
  }
  if (l.s == Species::Giraffe && cat == "necklash") {
    double half = 0;
    Point at = pic(giraffeNeckAt(l, place.y, &half));
    neckCollar(cr, a.index, at.x, at.y, half + 3);
    return;
  }
  if (l.s == Species::Elephant && cat == "dress") {
    // a dress from under the chin down to the knees, and a bow to match it on top of the head
    const double top = l.head.y - 0.92 * l.headR, hem = place.y - hh + 10, dsc = (top - hem) / 170;
    Point c = pic({l.torso.x, top - 80 * dsc});
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, l.torsoRx / 100 / dsc * 1.02, 1);
    wornItem(cr, cat, a.index, 0, 0, dsc, l.s);
    cairo_restore(cr);
    Point bow = pic({l.head.x, l.head.y + 0.92 * l.headR});
    const Rgb col = itemColour(a.index);
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, bow.x, bow.y);
      cairo_curve_to(cr, bow.x + side * 30, bow.y - 34, bow.x + side * 62, bow.y - 20, bow.x + side * 56, bow.y);
      cairo_curve_to(cr, bow.x + side * 62, bow.y + 20, bow.x + side * 30, bow.y + 34, bow.x, bow.y);
      cairo_close_path(cr);
      ink(cr, col, 4);
    }
    circlePath(cr, bow.x, bow.y, 12);
    ink(cr, col.lighter(0.5), 4);
    return;
  }
  Point at = pic(layoutPart(l, cat, place, hw, hh));
  if (cat == "dress") {
    // the whole dress stays inside its picture: it reaches 80 above its centre, 90 below and 132 to the side
    const double fit = std::min({sc, (2 * hh - 8) / 170, (hw - 4) / (100 + (a.index % 3) * 12 + 8.0)});
    at.y = std::clamp(at.y, 80 * fit + 4, 2 * hh - 90 * fit - 4);
    wornItem(cr, cat, a.index, at.x, at.y, fit, l.s);
    return;
  }
  double spread = 0;
  if (l.s == Species::Elephant && cat == "earing") {
    // the big ears hang low: the earrings hang from their lobes, as far out as the picture allows
    spread = std::min(0.98 * l.headR, hw - 22 * sc - std::abs(at.x - hw));
  }
  wornItem(cr, cat, a.index, at.x, at.y, sc, l.s, spread);
}

void drawPanelItem(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height;
  const std::string cat = a.params.str("cat");
  roundRectPath(cr, 6, 6, w - 12, h - 12, 22);
  ink(cr, a.index == 0 ? hex("#ffe0e0") : hex("#fffaf0"), 4);
  if (a.index == 0) {
    // take it off: the category's icon crossed out
    drawIcon(cr,
             cat == "earing"     ? "earring"
             : cat == "necklash" ? "necklace"
             : cat == "gogles"   ? "goggles"
                                 : cat,
             w / 2, h / 2, h * 0.6);
    for (int pass = 0; pass < 2; ++pass) {
      cairo_move_to(cr, w * 0.28, h * 0.22);
      cairo_line_to(cr, w * 0.72, h * 0.78);
      cairo_move_to(cr, w * 0.72, h * 0.22);
      cairo_line_to(cr, w * 0.28, h * 0.78);
      strokeOnly(cr, pass ? hex("#ff3030") : kInk, pass ? 8 : 14);
    }
    return;
  }
  Species s = speciesOf(a.params.str("animal"));
  double scale = cat == "dress"      ? 0.45
                 : cat == "earing"   ? 0.42
                 : cat == "shoes"    ? 0.52
                 : cat == "necklash" ? 0.55
                 : cat == "gogles"   ? 0.42
                                     : 0.5;
  double y = cat == "cap" ? h * 0.58 : cat == "necklash" ? h * 0.5 : h / 2;
  if (s == Species::Giraffe && cat == "dress") {
    // the giraffe's dress is the blanket it wears on its back
    blanket(cr, a.index, w * 0.13, w * 0.87, h * 0.68, [&](double x) {
      double dx = (x - w / 2) / (w * 0.45);
      return h * 0.6 - h * 0.32 * std::sqrt(std::max(0.0, 1 - dx * dx));
    });
    return;
  }
  if (cat == "earing") {
    // a pair close together, big enough to see
    wornItem(cr, cat, a.index, w / 2, h * 0.52, 1.15, s, 26);
    return;
  }
  wornItem(cr, cat, a.index, w / 2, y, scale, cat == "shoes" ? Species::Tiger : s);
}

}  // namespace assetgen
