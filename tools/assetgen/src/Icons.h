#pragma once
// Small drawn icons (house, speaker, arrows, gear, tools, clothes) that buttons and tiles put on their face.
#include <cairo.h>

#include <string>

namespace assetgen {

// Draws the icon centred at (cx, cy) fitting a square of side s. Unknown names draw nothing.
void drawIcon(cairo_t* cr, const std::string& name, double cx, double cy, double s);

}  // namespace assetgen
