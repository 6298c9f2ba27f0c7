// Animal pictures: portraits for the menus, the parts the bath and salon move, paws and nails.
#include <algorithm>
#include <cmath>
#include <functional>

#include "AnimalArt.h"
#include "Art.h"
#include "Icons.h"

namespace assetgen {

namespace {

Eyes eyeFrame(const Asset& a) {
  // frame 1 open, 2 half, 3 closed, 4 squeezed happy; a two-frame family goes open -> closed
  if (a.index <= 1) return Eyes::Open;
  if (a.index == 2) return a.last == 2 ? Eyes::Closed : Eyes::Half;
  if (a.index == 3) return Eyes::Closed;
  return Eyes::Happy;
}

Mouth lipsFrame(const Asset& a) {
  static const Mouth m[] = {Mouth::Oh, Mouth::Open, Mouth::Laugh, Mouth::Tongue};
  return m[std::clamp(a.index, 1, 4) - 1];
}

// Picture coordinates (y down) of a design offset (y up) from the picture centre.
Point fromCentre(const Asset& a, Point d) { return {a.width / 2.0 + d.x, a.height / 2.0 - d.y}; }

void card(cairo_t* cr, double w, double h, const Rgb& c) {
  roundRectPath(cr, 8, 8, w - 16, h - 16, 40);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  Rgb t = c.lighter(0.45), b = c;
  cairo_pattern_add_color_stop_rgb(p, 0, t.r, t.g, t.b);
  cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  strokeOnly(cr, kInk, 6);
  roundRectPath(cr, 20, 20, w - 40, h - 40, 30);
  strokeOnly(cr, hex("#ffffff").alpha(0.6), 4);
}

// Fur that the salon's tufts grow from: "hair=dx,dy;dx,dy" in design units from the picture's anchor (y up).
// Each point gets a lock of fur from the head or torso (centre (fx, fy); `edge` tells how far its rim lies
// along a unit direction, and the head or torso drawn later hides the lock's root): wide where it grows,
// tapering to a round tip over the point, with a soft scalloped rim and strands along it, so it reads as
// a mane, not a stalk. The tip reaches past the point by a margin, so the tuft always sits on fur.
void drawHairLocks(cairo_t* cr, const Asset& a, double ax, double ay, double fx, double fy, const Rgb& fur,
                   const std::function<double(double dx, double dy)>& edge) {
  struct Lock {
    double bx, by, tx, ty;  // root and tip centres
  };
  constexpr double kTip = 16, kRoot = 27;
  std::vector<Lock> locks;
  const std::string list = a.params.str("hair");
  for (std::size_t at = 0; at < list.size();) {
    std::size_t end = list.find(';', at);
    if (end == std::string::npos) end = list.size();
    const std::string one = list.substr(at, end - at);
    at = end + 1;
    const std::size_t comma = one.find(',');
    if (comma == std::string::npos) continue;
    const double px = ax + std::stod(one.substr(0, comma)), py = ay - std::stod(one.substr(comma + 1));
    const double len = std::hypot(px - fx, py - fy);
    if (len < 1) continue;
    const double ux = (px - fx) / len, uy = (py - fy) / len;
    const double tx = std::clamp(px - ux * 6, kTip + 4, a.width - kTip - 4);
    const double ty = std::clamp(py - uy * 6, kTip + 4, a.height - kTip - 4);
    const double root = std::min(edge(ux, uy) * 0.75, std::hypot(tx - fx, ty - fy));
    locks.push_back({fx + ux * root, fy + uy * root, tx, ty});
  }
  // the lock as round dabs along its length (radius tapering root to tip) and small bumps along its rim
  auto dabs = [&](const Lock& l, double grow) {
    const double len = std::hypot(l.tx - l.bx, l.ty - l.by);
    const int n = std::max(1, static_cast<int>(len / 4));
    const double nx = len > 0 ? -(l.ty - l.by) / len : 0, ny = len > 0 ? (l.tx - l.bx) / len : 0;
    for (int k = 0; k <= n; ++k) {
      const double t = static_cast<double>(k) / n, r = kRoot + (kTip - kRoot) * t;
      const double x = l.bx + (l.tx - l.bx) * t, y = l.by + (l.ty - l.by) * t;
      circlePath(cr, x, y, r + grow);
      if (k % 3 == 0)
        for (int side = -1; side <= 1; side += 2)
          circlePath(cr, x + side * nx * (r - 4), y + side * ny * (r - 4), 7 + grow);
    }
    for (int k = 0; k < 5; ++k) {
      const double ang = std::atan2(l.ty - l.by, l.tx - l.bx) + (k - 2) * 0.55;
      circlePath(cr, l.tx + std::cos(ang) * (kTip - 4), l.ty + std::sin(ang) * (kTip - 4), 7 + grow);
    }
  };
  for (const Lock& l : locks) {
    dabs(l, 3.5);
    fillOnly(cr, kInk);
  }
  for (const Lock& l : locks) {
    dabs(l, 0);
    fillOnly(cr, fur);
  }
  // strands run from the root out to the tip
  for (const Lock& l : locks) {
    const double len = std::hypot(l.tx - l.bx, l.ty - l.by);
    if (len < 1) continue;
    const double nx = -(l.ty - l.by) / len, ny = (l.tx - l.bx) / len;
    for (int k = -1; k <= 1; ++k) {
      const double off = k * kTip * 0.45;
      cairo_move_to(cr, l.bx + nx * off * 1.4, l.by + ny * off * 1.4);
      cairo_curve_to(cr, l.bx + (l.tx - l.bx) * 0.5 + nx * (off + 5), l.by + (l.ty - l.by) * 0.5 + ny * (off + 5),
                     l.tx + nx * off * 0.6, l.ty + ny * off * 0.6, l.tx + (l.tx - l.bx) / len * 6 + nx * off * 0.5,
                     l.ty + (l.ty - l.by) / len * 6 + ny * off * 0.5);
      strokeOnly(cr, fur.darker(0.22).alpha(0.75), 2.2);
    }
  }
}

Rgb cardColour(Species s) {
  static const char* c[] = {"#7fd37f", "#ffc06a", "#7fc8ff", "#ffa0a0", "#b0e070", "#ffd24a"};
  return hex(c[static_cast<int>(s)]);
}

}  // namespace

void drawPortrait(cairo_t* cr, const Asset& a) {
  Species s = speciesOf(a.params.str("animal"));
  const double w = a.width, h = a.height;
  if (a.params.str("frame") == "card") card(cr, w, h, cardColour(s));
  // a soft shadow to stand on
  ellipsePath(cr, w / 2, h * 0.93, w * 0.28, h * 0.035);
  fillOnly(cr, hex("#000000").alpha(0.18));
  double pad = a.params.str("frame") == "card" ? 40 : 10;
  Figure f = figureInBox(s, pad, pad, w - 2 * pad, h * 0.95 - pad);
  if (a.params.str("pose") == "wave") f.armRaise = 1;
  drawFigure(cr, s, f, Eyes::Open, a.params.str("pose") == "wave" ? Mouth::Laugh : Mouth::Smile);
}

void drawLevel(cairo_t* cr, const Asset& a) {
  Species s = speciesOf(a.params.str("animal"));
  const std::string act = a.params.str("activity");
  const double w = a.width, h = a.height;
  card(cr, w, h, act == "bath" ? hex("#7fc8ff") : act == "hair" ? hex("#ff9ad0") : hex("#c8a0ff"));
  const double r = w * 0.2;
  if (act == "bath") {
    drawHead(cr, s, w / 2, h * 0.42, r, Eyes::Happy, Mouth::Laugh);
    // the animal sits in a tub full of bubbles
    Rand rnd(a.name);
    for (int i = 0; i < 9; ++i) {
      circlePath(cr, w * 0.2 + i * w * 0.075, h * 0.6 + rnd.uniform(-10, 10), rnd.uniform(18, 30));
      ink(cr, hex("#ffffff"), 3);
    }
    roundRectPath(cr, w * 0.12, h * 0.6, w * 0.76, h * 0.22, 30);
    ink(cr, hex("#ffffff"), 6);
    roundRectPath(cr, w * 0.12, h * 0.6, w * 0.76, h * 0.06, 12);
    ink(cr, hex("#e0f0ff"), 5);
    for (int side = -1; side <= 1; side += 2) {
      roundRectPath(cr, w / 2 + side * w * 0.28 - 10, h * 0.8, 20, h * 0.06, 6);
      ink(cr, hex("#c0c8d0"), 4);
    }
    drawIcon(cr, "shampoo", w * 0.82, h * 0.28, w * 0.16);
  } else if (act == "hair") {
    drawHead(cr, s, w / 2, h * 0.5, r * 1.15, Eyes::Open, Mouth::Smile);
    drawIcon(cr, "scissors", w * 0.8, h * 0.24, w * 0.3);
    drawIcon(cr, "comb", w * 0.24, h * 0.82, w * 0.3);
  } else {
    Figure f = figureInBox(s, w * 0.15, h * 0.1, w * 0.7, h * 0.82);
    drawFigure(cr, s, f, Eyes::Open, Mouth::Laugh, false);
    drawIcon(cr, "cap", f.headX, f.headY - f.headR * 1.05, f.headR * 1.3);
    drawIcon(cr, "dress", w * 0.82, h * 0.75, w * 0.18);
  }
}

void drawFace(cairo_t* cr, const Asset& a) {
  Species s = speciesOf(a.params.str("animal"));
  const Palette& p = paletteOf(s);
  const double w = a.width, h = a.height;
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Smile;
  if (a.params.str("frames") == "eye") eyes = eyeFrame(a);
  if (a.params.str("frames") == "lips") mouth = lipsFrame(a);
  // a picture grown for fur locks keeps the head, in size and height, of the picture size it names
  const Point box = a.params.point("headbox", {w, h});
  const double r = std::min(box.x / (2 * headHalfWidth(s)), box.y * 0.34) * 0.95;
  // the head sits where the scene expects it: "lift" above the picture's bottom-centre anchor
  const double reach = s == Species::Giraffe ? 1.5 : s == Species::Duck ? 1.52 : 1.36;  // ears, horns, feathers
  double cy = std::clamp(box.y - a.params.num("lift", box.y * 0.6), r * reach, box.y - r - 10) + (h - box.y);
  const double cx = w / 2;
  // the neck runs down to the anchor, where the body picture carries it on at the same width; its outline fades
  // out over the last stretch, so it melts into the chest wherever the torso lies under it
  const double j = neckJointHalfWidth(s), jt = j * (s == Species::Giraffe ? 0.85 : 0.92), top = cy + r * 0.4;
  // the fill stops inside the outline, so where the outline fades the body's own outline shows through
  auto neckPath = [&] {
    const double fj = j - 2.5, fjt = jt - 2.5;
    cairo_move_to(cr, cx - fjt, top);
    cairo_curve_to(cr, cx - fjt, (top + h) / 2, cx - fj, (top + h) / 2, cx - fj, h - 30);
    cairo_line_to(cr, cx - fj, h + 2);
    cairo_line_to(cr, cx + fj, h + 2);
    cairo_line_to(cr, cx + fj, h - 30);
    cairo_curve_to(cr, cx + fj, (top + h) / 2, cx + fjt, (top + h) / 2, cx + fjt, top);
    cairo_close_path(cr);
  };
  neckPath();
  fillOnly(cr, p.main);
  cairo_save(cr);
  neckPath();
  cairo_clip(cr);
  if (s == Species::Tiger) {
    for (int k = 0; k < 2; ++k) {
      double y = top + (h - top) * (0.35 + 0.3 * k);
      for (int side = -1; side <= 1; side += 2) stripePath(cr, cx + side * (j + 2), y, -side * j * 0.6, 4, 12);
    }
    fillOnly(cr, p.dark);
  } else if (s == Species::Giraffe) {
    for (int k = 0; k < 4; ++k)
      circlePath(cr, cx + ((k % 2) ? 0.4 : -0.45) * j, top + (h - top) * (0.15 + 0.24 * k), j * 0.42);
    fillOnly(cr, p.dark.alpha(0.9));
  }
  cairo_restore(cr);
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, h - 12, 0, h);
  cairo_pattern_add_color_stop_rgba(fade, 0, kInk.r, kInk.g, kInk.b, 1);
  cairo_pattern_add_color_stop_rgba(fade, 1, kInk.r, kInk.g, kInk.b, 0);
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, cx + side * jt, top);
    cairo_curve_to(cr, cx + side * jt, (top + h) / 2, cx + side * j, (top + h) / 2, cx + side * j, h - 30);
    cairo_line_to(cr, cx + side * j, h + 2);
  }
  cairo_set_source(cr, fade);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_pattern_destroy(fade);
  drawHairLocks(cr, a, w / 2, h, cx, cy, p.main, [r](double, double) { return r; });
  drawHead(cr, s, cx, cy, r, eyes, mouth);
}

void drawBody(cairo_t* cr, const Asset& a) {
  Species s = speciesOf(a.params.str("animal"));
  const double w = a.width, h = a.height;
  Point neck = fromCentre(a, a.params.point("neck"));
  double top = std::min(neck.y - 25, h * 0.45);
  if (a.params.has("tailpivot")) top = std::min(top, fromCentre(a, a.params.point("tailpivot")).y - 10);
  top = std::max(top, 8.0);
  double legH = h * 0.16;
  double bottom = h - legH * 0.6;
  double ry = (bottom - top) / 2, cy = top + ry;
  double cx = w / 2 + (neck.x - w / 2) * 0.3;
  double rx = w * 0.34;
  if (a.params.has("tailpivot")) {
    // the tail's pivot lies on the body's edge, so the tail grows out from behind it
    Point t = fromCentre(a, a.params.point("tailpivot"));
    double dx = (t.x - cx) / rx, dy = (t.y - cy) / ry;
    double d = std::sqrt(dx * dx + dy * dy);
    if (d > 0.85) rx = std::min(rx * d / 0.85, w / 2 - 16);
  }
  // the arms hang at the torso's sides, so the torso keeps clear of the picture's edges
  cx = std::clamp(cx, rx + 16, w - rx - 16);
  Figure f;
  f.torsoX = cx;
  f.torsoY = cy;
  f.torsoRx = rx;
  f.torsoRy = ry;
  // the neck carries on from the face picture's lower edge at the same width: behind the torso where it
  // enters the body from above, in front of it as a chest where the face's anchor lies deep on the body
  const Palette& p = paletteOf(s);
  const double j = neckJointHalfWidth(s);
  const double nx = (neck.x - cx) / rx, ny = (neck.y - cy) / ry;
  const bool onChest = nx * nx + ny * ny < 0.5;
  auto neckColumn = [&](double neckEnd, bool closed) {
    cairo_move_to(cr, neck.x - j, neck.y - 16);
    cairo_line_to(cr, neck.x - j, neck.y);
    if (closed) {
      cairo_curve_to(cr, neck.x - j, neckEnd, neck.x + j, neckEnd, neck.x + j, neck.y);
    } else {
      cairo_line_to(cr, neck.x - j, neckEnd);
      cairo_line_to(cr, neck.x + j, neckEnd);
      cairo_line_to(cr, neck.x + j, neck.y);
    }
    cairo_line_to(cr, neck.x + j, neck.y - 16);
    setColour(cr, p.main);
    cairo_fill_preserve(cr);
    // on the chest the neck's lower edge is a soft fold, not a cut
    if (closed)
      strokeOnly(cr, p.dark.alpha(0.55), 4);
    else
      strokeOnly(cr, kInk, 5);
  };
  if (!onChest) neckColumn(cy, false);
  const double legW = rx * 0.36;
  for (int side = -1; side <= 1; side += 2) drawLeg(cr, s, cx + side * rx * 0.5, cy + ry * 0.4, h - 4, legW);
  drawHairLocks(cr, a, w / 2, h / 2, cx, cy, p.main,
                [rx, ry](double dx, double dy) { return 1 / std::sqrt(dx * dx / (rx * rx) + dy * dy / (ry * ry)); });
  drawTorso(cr, s, cx, cy, rx, ry);
  if (onChest) {
    neckColumn(neck.y + j * 1.1, true);
  } else {
    // where the torso is narrower than the neck, its outline would cross the neck: the neck flows in over it
    auto topAt = [&](double x) {
      double dx = std::clamp((x - cx) / rx, -1.0, 1.0);
      return cy - ry * std::sqrt(1 - dx * dx);
    };
    const double stop = std::max(topAt(neck.x - j), topAt(neck.x + j)) + 4;
    if (stop > neck.y - 16) {
      cairo_rectangle(cr, neck.x - j + 2.5, neck.y - 16, 2 * j - 5, stop - (neck.y - 16));
      fillOnly(cr, p.main);
    }
  }
  double armW = std::max(rx * 0.22, 8.0);
  for (int side = -1; side <= 1; side += 2)
    drawArm(cr, s, cx + side * rx * 0.75, cy - ry * 0.35, cx + side * rx * 0.9, cy + ry * 0.45, armW);
}

// A hippo's tail is a short stub with a dark bristly tip, close to the body: from the base (x, y) it
// reaches about 50 out along (sx, sy) (each -1 or 1), drooping a little.
void drawHippoStub(cairo_t* cr, double x, double y, double sx, double sy) {
  const Palette& p = paletteOf(Species::Hippo);
  const double tx = x + sx * 40, ty = y + sy * 30;
  const double len = std::hypot(tx - x, ty - y), nx = -(ty - y) / len, ny = (tx - x) / len;
  auto stub = [&] {
    cairo_move_to(cr, x + nx * 14, y + ny * 14);
    cairo_curve_to(cr, x + (tx - x) * 0.5 + nx * 12, y + (ty - y) * 0.5 + ny * 12 + 4, tx + nx * 8, ty + ny * 8,
                   tx + nx * 8, ty + ny * 8);
    cairo_arc_negative(cr, tx, ty, 8, std::atan2(ny, nx), std::atan2(ny, nx) - kPi);
    cairo_curve_to(cr, tx - nx * 8, ty - ny * 8, x + (tx - x) * 0.5 - nx * 12, y + (ty - y) * 0.5 - ny * 12 + 4,
                   x - nx * 14, y - ny * 14);
    cairo_close_path(cr);
  };
  // the bristles first, so the stub's outline runs over their roots
  const double ux = (tx - x) / len, uy = (ty - y) / len;
  for (int k = -2; k <= 2; ++k) {
    const double ang = std::atan2(uy, ux) + k * 0.38;
    cairo_move_to(cr, tx - ux * 3, ty - uy * 3);
    cairo_line_to(cr, tx + std::cos(ang) * 14, ty + std::sin(ang) * 14);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  strokeOnly(cr, kInk, 6.5);
  for (int k = -2; k <= 2; ++k) {
    const double ang = std::atan2(uy, ux) + k * 0.38;
    cairo_move_to(cr, tx - ux * 3, ty - uy * 3);
    cairo_line_to(cr, tx + std::cos(ang) * 13, ty + std::sin(ang) * 13);
  }
  strokeOnly(cr, p.dark.darker(0.35), 3);
  stub();
  ink(cr, p.main, 4);
  // a soft fold where the stub meets the body
  cairo_move_to(cr, x + ux * 10 + nx * 10, y + uy * 10 + ny * 10);
  cairo_line_to(cr, x + ux * 10 - nx * 10, y + uy * 10 - ny * 10);
  strokeOnly(cr, p.dark.alpha(0.5), 2.5);
}

void drawTailPicture(cairo_t* cr, const Asset& a) {
  Species s = speciesOf(a.params.str("animal"));
  const double w = a.width, h = a.height;
  const std::string pivot = a.params.str("pivot", "br");
  // the base sits in the pivot corner, the tip reaches to the opposite side
  double bx = pivot == "bl" ? 10 : w - 10;
  double by = pivot == "tr" ? 10 : h - 10;
  double tx = pivot == "bl" ? w - 26 : pivot == "tr" ? 44 : 26;
  double ty = pivot == "tr" ? h - 30 : 28;
  double mx = pivot == "bl" ? w * 0.25 : w * 0.75, my = pivot == "tr" ? h * 0.75 : h * 0.3;
  if (s == Species::Hippo) {
    drawHippoStub(cr, bx, by, pivot == "bl" ? 1 : -1, pivot == "tr" ? 1 : -1);
    return;
  }
  double wd = s == Species::Tiger ? 22 : 10;
  drawTail(cr, s, bx, by, mx, my, tx, ty, wd);
}

void drawPawZoom(cairo_t* cr, const Asset& a) {
  Species s = speciesOf(a.params.str("animal"));
  const Palette& p = paletteOf(s);
  const double w = a.width, h = a.height;
  const Point c = a.params.point("centre");
  auto toPic = [&](Point d) { return Point{w / 2.0 + d.x - c.x, h / 2.0 - (d.y - c.y)}; };
  // group the nails into paws: a nail closer than 70 to a paw's last toe belongs to that paw
  std::vector<std::vector<Point>> paws;
  for (Point n : a.params.points("nails")) {
    Point q = toPic(n);
    bool placed = false;
    for (auto& paw : paws)
      if (std::hypot(paw.back().x - q.x, paw.back().y - q.y) < 70) {
        paw.push_back(q);
        placed = true;
        break;
      }
    if (!placed) paws.push_back({q});
  }
  // a lone nail is a dew claw on the nearest paw's side
  std::vector<std::vector<Point>> claws(paws.size());
  for (std::size_t i = 0; i < paws.size();) {
    if (paws[i].size() != 1 || paws.size() < 2) {
      ++i;
      continue;
    }
    std::size_t best = i == 0 ? 1 : 0;
    double bestD = 1e9;
    for (std::size_t k = 0; k < paws.size(); ++k)
      if (k != i && paws[k].size() > 1)
        for (Point q : paws[k])
          if (double d = std::hypot(q.x - paws[i][0].x, q.y - paws[i][0].y); d < bestD) bestD = d, best = k;
    claws[best].push_back(paws[i][0]);
    paws.erase(paws.begin() + static_cast<long>(i));
    claws.erase(claws.begin() + static_cast<long>(i));
  }
  struct Foot {
    double x, y, rx, ry;  // the foot's pad, just above its toes
    std::vector<Point> toes, claws;
  };
  std::vector<Foot> feet;
  for (std::size_t i = 0; i < paws.size(); ++i) {
    double x0 = 1e9, x1 = -1e9, ySum = 0;
    for (Point q : paws[i]) x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), ySum += q.y;
    Foot f;
    f.rx = std::max(48.0, (x1 - x0) / 2 + 34);
    f.ry = std::max(44.0, f.rx * 0.62);
    f.x = (x0 + x1) / 2;
    f.y = ySum / static_cast<double>(paws[i].size()) - 14 - f.ry * 0.55;
    f.toes = paws[i];
    f.claws = claws[i];
    feet.push_back(f);
  }
  // the animal sits close up: its tummy fills the top, its legs come down to the feet on the floor
  // (its lower edge just above the highest foot, so the legs stay short)
  double highest = h;
  for (const Foot& f : feet) highest = std::min(highest, f.y - f.ry);
  const double bodyR = w / 2 - 24, bodyRy = bodyR * 1.15, bodyY = highest + 30 - bodyRy;
  ellipsePath(cr, w / 2, bodyY, bodyR, bodyRy);
  ink(cr, p.main, 6);
  cairo_save(cr);
  ellipsePath(cr, w / 2, bodyY, bodyR, bodyRy);
  cairo_clip(cr);
  ellipsePath(cr, w / 2, bodyY + bodyRy * 0.25, bodyR * 0.6, bodyRy * 0.7);
  fillOnly(cr, p.light);
  if (s == Species::Tiger) {
    for (int side = -1; side <= 1; side += 2)
      for (int k = 0; k < 3; ++k)
        stripePath(cr, w / 2 + side * bodyR, bodyY + bodyRy * (0.25 + 0.22 * k), -side * bodyR * 0.36, 12, 30);
    fillOnly(cr, p.dark);
  } else if (s == Species::Giraffe) {
    Rand rnd(a.name);
    for (int k = 0; k < 9; ++k) {
      double ang = kPi * (0.1 + 0.8 * k / 8.0);
      ellipsePath(cr, w / 2 + std::cos(ang) * bodyR * 0.86, bodyY + std::sin(ang) * bodyRy * 0.86, rnd.uniform(26, 36),
                  rnd.uniform(22, 30));
    }
    fillOnly(cr, p.dark.alpha(0.9));
  }
  cairo_restore(cr);
  // legs first, so a foot resting on another leg lies in front of it
  const bool duck = s == Species::Duck;
  for (const Foot& f : feet) {
    double legW = duck ? 26 : std::max(f.rx * 1.3, 96.0);
    cairo_move_to(cr, f.x, bodyY + bodyRy * 0.8);
    cairo_line_to(cr, f.x, f.y);
    strokeOnly(cr, kInk, legW + 12);
    cairo_move_to(cr, f.x, bodyY + bodyRy * 0.8);
    cairo_line_to(cr, f.x, f.y);
    strokeOnly(cr, duck ? p.accent : p.main, legW);
    if (s == Species::Tiger) {
      for (int k = 0; k < 2; ++k) {
        double y = f.y - 60 - 55 * k;
        for (int side = -1; side <= 1; side += 2) stripePath(cr, f.x + side * legW / 2, y, -side * legW * 0.3, 4, 14);
      }
      fillOnly(cr, p.dark);
    } else if (s == Species::Giraffe) {
      for (int k = 0; k < 2; ++k) circlePath(cr, f.x + (k ? 12 : -14), f.y - 70 - 60 * k, 16);
      fillOnly(cr, p.dark.alpha(0.9));
    }
  }
  std::sort(feet.begin(), feet.end(), [](const Foot& l, const Foot& r) { return l.y < r.y; });
  const Rgb footColour = duck ? p.accent : s == Species::Giraffe ? p.dark : p.main;
  for (const Foot& f : feet) {
    for (Point q : f.claws) {
      cairo_move_to(cr, f.x, f.y);
      cairo_line_to(cr, q.x, q.y - 10);
      strokeOnly(cr, kInk, 38);
      cairo_move_to(cr, f.x, f.y);
      cairo_line_to(cr, q.x, q.y - 10);
      strokeOnly(cr, footColour, 28);
    }
    if (duck) {
      // a webbed foot fanning out to its toes
      cairo_move_to(cr, f.x, f.y - f.ry * 1.4);
      for (Point q : f.toes) cairo_line_to(cr, f.x + (q.x - f.x) * 1.25, q.y - 4);
      cairo_close_path(cr);
      ink(cr, footColour, 5);
    } else {
      ellipsePath(cr, f.x, f.y, f.rx, f.ry);
      ink(cr, footColour, 5);
      ellipsePath(cr, f.x, f.y - f.ry * 0.15, f.rx * 0.5, f.ry * 0.4);
      fillOnly(cr, (s == Species::Giraffe ? p.accent : p.light).alpha(0.8));
    }
    for (const auto* list : {&f.toes, &f.claws})
      for (Point q : *list) {
        circlePath(cr, q.x, q.y - 12, duck ? 13 : 18);
        ink(cr, footColour, 4);
      }
  }
}

void drawNail(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height;
  Rgb c = hex("#fff4f0");
  static const char* polish[] = {"#ff6fa8", "#ffb030", "#3c9cff", "#9b6cff", "#3cc85a", "#ff5a4a"};
  c = hex(polish[a.index % 6]);
  cairo_move_to(cr, w * 0.15, h * 0.2);
  cairo_curve_to(cr, w * 0.1, h * 0.8, w * 0.3, h * 0.96, w * 0.5, h * 0.96);
  cairo_curve_to(cr, w * 0.7, h * 0.96, w * 0.9, h * 0.8, w * 0.85, h * 0.2);
  cairo_close_path(cr);
  ink(cr, c, 3);
  ellipsePath(cr, w * 0.38, h * 0.55, w * 0.09, h * 0.18);
  fillOnly(cr, hex("#ffffff").alpha(0.7));
}

void drawParticle(cairo_t* cr, const Asset& a) {
  Species s = speciesOf(a.params.str("animal"));
  const Palette& p = paletteOf(s);
  const double w = a.width, h = a.height;
  // a lock of the animal's own fur, combed off: a wisp or two in its colours (a feather for the duck), so
  // wherever it falls it reads as the animal's hair; each picture turned its own way, and the lock fills most
  // of the picture, since the particle's size sets how big it shows
  Rand rnd(a.name);
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_rotate(cr, a.index * 2 * kPi / 7 + rnd.uniform(-0.3, 0.3));
  const double u = std::min(w, h) * 0.84;  // turned any way, the lock stays inside the picture
  const double outline = std::max(u * 0.04, 1.5);
  Rgb fur = p.main;
  if (s == Species::Giraffe && a.index % 2) fur = p.dark;
  if (s == Species::Tiger && a.index % 3 == 2) fur = p.dark.lighter(0.1);
  if (s == Species::Duck) {
    auto vane = [&] {
      cairo_move_to(cr, -u * 0.4, 0);
      cairo_curve_to(cr, -u * 0.2, -u * 0.26, u * 0.25, -u * 0.2, u * 0.4, 0);
      cairo_curve_to(cr, u * 0.25, u * 0.2, -u * 0.2, u * 0.26, -u * 0.4, 0);
      cairo_close_path(cr);
    };
    vane();
    ink(cr, fur, outline);
    // the shaft and a notch or two in the vane
    cairo_move_to(cr, -u * 0.46, u * 0.02);
    cairo_curve_to(cr, -u * 0.1, -u * 0.02, u * 0.15, -u * 0.01, u * 0.36, 0);
    strokeOnly(cr, fur.darker(0.3), outline * 0.8);
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, u * 0.05, side * u * 0.17);
      cairo_line_to(cr, -u * 0.04, side * u * 0.06);
    }
    strokeOnly(cr, kInk, outline * 0.7);
    cairo_restore(cr);
    return;
  }
  // one wavy wisp, blunt where the comb pulled it off and tapering to a point, and a thinner one beside it
  auto wisp = [&](double sx, double dy) {
    cairo_move_to(cr, -u * 0.4 * sx, -u * 0.09 + dy);
    cairo_curve_to(cr, -u * 0.12 * sx, -u * 0.3 + dy, u * 0.14 * sx, u * 0.1 + dy, u * 0.44 * sx, -u * 0.1 + dy);
    cairo_curve_to(cr, u * 0.12 * sx, u * 0.24 + dy, -u * 0.14 * sx, dy, -u * 0.4 * sx, u * 0.11 + dy);
    cairo_close_path(cr);
  };
  auto both = [&] {
    wisp(1, -u * 0.06);
    wisp(0.75, u * 0.15);
  };
  both();
  setColour(cr, kInk);
  cairo_set_line_width(cr, outline * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  both();
  fillOnly(cr, fur);
  // a darker strand line along the big wisp
  cairo_move_to(cr, -u * 0.3, -u * 0.07);
  cairo_curve_to(cr, -u * 0.1, -u * 0.16, u * 0.1, u * 0.04, u * 0.3, -u * 0.08);
  strokeOnly(cr, fur.darker(0.3).alpha(0.8), outline * 0.7);
  cairo_restore(cr);
}

}  // namespace assetgen
