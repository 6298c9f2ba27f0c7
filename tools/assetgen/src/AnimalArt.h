#pragma once
// The six animals, drawn in the parts the scenes move: head (with eyes and mouth states), torso, limbs, tail.
// Every scene draws them with these functions, so an animal has the same proportions everywhere.
#include <cairo.h>

#include <string>

#include "Draw.h"

namespace assetgen {

enum class Species { Tiger, Elephant, Duck, Rhino, Giraffe, Hippo };
enum class Eyes { Open, Half, Closed, Happy };
enum class Mouth { Smile, Open, Laugh, Tongue, Oh };

Species speciesOf(const std::string& name);  // "tiger", "elephant", ... (throws on others)

struct Palette {
  Rgb main;    // fur / skin
  Rgb light;   // muzzle, belly
  Rgb dark;    // stripes, patches, tufts
  Rgb accent;  // inner ears, beak, horn
};
const Palette& paletteOf(Species s);

// Head with its skull centred at (cx, cy), radius r; ears, trunk and horns reach up to about 1.6 r.
void drawHead(cairo_t* cr, Species s, double cx, double cy, double r, Eyes eyes, Mouth mouth);
// How far the head reaches sideways, in units of r (the elephant's ears make it widest).
double headHalfWidth(Species s);
// Half the neck's width, in pixels, where a face picture ends and its body picture carries on: both pictures
// draw the neck this wide there, so the joint does not show.
double neckJointHalfWidth(Species s);

void drawTorso(cairo_t* cr, Species s, double cx, double cy, double rx, double ry);
// A leg standing from (x, top) down to the foot at y = bottom (y grows down), of width w.
void drawLeg(cairo_t* cr, Species s, double x, double top, double bottom, double w);
// An arm from the shoulder (sx, sy) to the paw (px, py).
void drawArm(cairo_t* cr, Species s, double sx, double sy, double px, double py, double w);
// A tail from its base to its tip, bending through the control point, with the species' tuft.
void drawTail(cairo_t* cr, Species s, double bx, double by, double mx, double my, double tx, double ty, double w);

// One stripe: a tapering wedge from (x, y) along (dx, dy), w wide at its root (a path, not yet filled).
void stripePath(cairo_t* cr, double x, double y, double dx, double dy, double w);

void drawEye(cairo_t* cr, double cx, double cy, double size, Eyes e, const Rgb& lid);
void drawMouth(cairo_t* cr, double cx, double cy, double width, Mouth m);

// A whole standing animal in picture space (y down): head centre and radius, torso, and where the feet stand.
struct Figure {
  double headX = 0, headY = 0, headR = 0;
  double torsoX = 0, torsoY = 0, torsoRx = 0, torsoRy = 0;
  double feetY = 0;
  double armRaise = 0;  // 0 arms down .. 1 one arm waving high
  // where the legs stand when a scene needs them somewhere else than under the torso (0 spread: default)
  double legCentreX = 0, legSpread = 0;
  // where the neck leaves the torso (giraffe); 0 means above the torso's centre
  double neckBaseX = 0;
};
void drawFigure(cairo_t* cr, Species s, const Figure& f, Eyes eyes, Mouth mouth, bool withTail = true);
// A figure that fills a w x h box, standing on its lower edge.
Figure figureInBox(Species s, double x, double y, double w, double h);

}  // namespace assetgen
