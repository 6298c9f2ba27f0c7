// Buttons: a bright rounded tile (round, pill or tall tile) with a drawn icon on it.
#include <algorithm>

#include "Art.h"
#include "Icons.h"

namespace assetgen {

void drawButton(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height;
  const Rgb c = hex(a.params.str("colour", "#ffb030"));
  const std::string shape = a.params.str("shape", "round");
  // The outline is 5% of the shorter side but at least 3, so a 200 by 100 button gets 5.
  const double lw = std::max(3.0, std::min(w, h) * 0.05);
  // A stroke straddles its path, so insetting by a full line width keeps its outer half inside the
  // picture.
  const double m = lw;
  auto outline = [&] {
    if (shape == "round")
      ellipsePath(cr, w / 2, h / 2, w / 2 - m, h / 2 - m);
    else if (shape == "pill")
      roundRectPath(cr, m, m, w - 2 * m, h - 2 * m, (h - 2 * m) / 2);
    else
      roundRectPath(cr, m, m, w - 2 * m, h - 2 * m, std::min(w, h) * 0.22);
  };
  // drop shadow, body, glossy top
  cairo_save(cr);
  cairo_translate(cr, 0, lw * 0.6);
  outline();
  fillOnly(cr, c.darker(0.45));
  cairo_restore(cr);
  cairo_save(cr);
  // Squashes everything up to the restore, icon included, towards the top edge: at 200 by 100 the
  // body's path ends at 91.2 while the shadow reaches 98, leaving a lip below.
  cairo_scale(cr, 1, 0.96);
  outline();
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  Rgb t = c.lighter(0.35);
  cairo_pattern_add_color_stop_rgb(p, 0, t.r, t.g, t.b);
  cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
  cairo_set_source(cr, p);
  // Keeps the path so the ink stroke below can reuse it.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  setColour(cr, kInk);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  ellipsePath(cr, w / 2, h * 0.26, w * 0.3, h * 0.1);
  fillOnly(cr, hex("#ffffff").alpha(0.35));
  const std::string icon = a.params.str("icon", "none");
  // Only "tile" sizes its icon from the width alone, whatever the height.
  const double s = shape == "tile" ? w * 0.8 : std::min(w, h) * 0.62;
  drawIcon(cr, icon, w / 2, h * 0.49, s);
  cairo_restore(cr);
}

}  // namespace assetgen
