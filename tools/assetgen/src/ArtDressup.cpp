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
    // side-on body between its blanket and its feet, the long neck rising to the head on the left
    l.torso = {(dress.x + 2 * shoes.x) / 3, dress.y};
    l.torsoRx = 135;
    l.torsoRy = 78;
  } else {
    double top = l.head.y - l.headR * 0.8, bottom = shoes.y + 30;
    l.torso = {dress.x, (top + bottom) / 2};
    l.torsoRy = (top - bottom) / 2;
    l.torsoRx = std::clamp(l.headR * 0.85, 80.0, 135.0);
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
  f.legSpread = 60 * std::clamp(l.torsoRx / 100, 0.8, 1.3) * (l.s == Species::Giraffe ? 80.0 / 60 : 1);
  if (l.s == Species::Giraffe) f.neckBaseX = px({l.neck.x + 20, 0}).x;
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
void wornItem(cairo_t* cr, const std::string& cat, int i, double x, double y, double scale, Species s) {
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
      double ex = side * 110;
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

// Where an item is drawn, in design units: at its own place, except where the body it dresses stands apart
// from that place (a dress goes on the torso, earrings hang at the sides of the head).
Point layoutPart(const DressLayout& l, const std::string& cat, Point place) {
  if (cat == "dress") return l.torso;
  if (cat == "earing") return {l.head.x, place.y};
  if (cat == "cap") return {l.head.x, place.y - 0.1 * l.headR};
  return place;
}

double partScale(const DressLayout& l, const std::string& cat) {
  if (cat == "dress") return std::clamp(l.torsoRy / 90, 0.7, 1.3) * (l.s == Species::Giraffe ? 0.9 : 1.0);
  if (cat == "earing") return l.headR / 130 * headHalfWidth(l.s) / 1.05;
  if (cat == "shoes") return std::clamp(l.torsoRx / 100, 0.8, 1.3);
  if (cat == "necklash") return std::clamp(l.headR / 120, 0.7, 1.2);
  if (cat == "gogles") return l.headR / 120;
  return l.headR / 120;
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
  Pose p = poses[std::clamp(a.index, 1, 7) - 1];
  if (l.s == Species::Giraffe && a.index == a.last) p = poses[0];  // the giraffe rests on its last frame
  f.armRaise = p.arm;
  drawFigure(cr, l.s, f, p.e, p.m, false);
}

void drawAccessory(cairo_t* cr, const Asset& a) {
  DressLayout l = layoutFor(a.params);
  const std::string cat = a.params.str("cat");
  Point place = a.params.point("place");
  Point part = layoutPart(l, cat, place);
  // drawn where the animal's part is, relative to where the scene puts this picture
  double x = a.width / 2.0 + (part.x - place.x), y = a.height / 2.0 - (part.y - place.y);
  double sc = partScale(l, cat);
  if (cat == "dress" && l.s == Species::Giraffe) {
    // the giraffe wears a blanket over its back
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.4, 0.75);
    wornItem(cr, cat, a.index, 0, 0, sc, l.s);
    cairo_restore(cr);
    return;
  }
  wornItem(cr, cat, a.index, x, y, sc, l.s);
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
  wornItem(cr, cat, a.index, w / 2, y, scale, s);
}

}  // namespace assetgen
