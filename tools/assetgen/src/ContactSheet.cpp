/*
 * Lays finished PNG pictures out on labelled grids so that they can be looked over together.
 * Picture assets are first grouped by sheet name, then each group becomes one image: a title, rows
 * of cells, and under each cell the asset's name and size. The pictures are read back from disk,
 * so they must have been built before this runs. A failed read or write throws and ends the run,
 * and sheets written before that stay on disk.
 */
#include "ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "Draw.h"

namespace assetgen {

namespace {

// Pixels: a sheet is 8 * 170 = 1360 wide, and a row takes 170 + 34 = 204. The 34 has to hold both
// text lines, whose baselines lie 12 and 27 below the cell.
constexpr int kCell = 170, kLabel = 34, kCols = 8;

// Tiles are 10 pixels wide and cut off at the far edges, so the pattern never spills past the
// picture: a width of 25 gives tiles of 10, 10 and 5.
void checker(cairo_t* cr, double x, double y, double w, double h) {
  for (int j = 0; j * 10 < h; ++j)
    for (int i = 0; i * 10 < w; ++i) {
      cairo_rectangle(cr, x + i * 10, y + j * 10, std::min(10.0, w - i * 10), std::min(10.0, h - j * 10));
      setColour(cr, (i + j) % 2 ? hex("#d8d8d8") : hex("#f4f4f4"));
      cairo_fill(cr);
    }
}

// Measures the text at the wanted size and shrinks the font in proportion if it is too wide: 300
// wide at size 11 with maxW 150 becomes size 5.5. The y is the baseline, and the text takes
// whatever source colour is current.
void label(cairo_t* cr, const std::string& text, double x, double y, double maxW, double size) {
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  if (ext.width > maxW) cairo_set_font_size(cr, size * maxW / ext.width);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

}  // namespace

int writeContactSheets(const std::vector<Asset>& assets, const std::string& assetsDir, const std::string& sheetsDir) {
  std::map<std::string, std::vector<const Asset*>> sheets;
  std::vector<std::string> order;
  for (const auto& a : assets) {
    if (a.kind != AssetKind::Picture) continue;
    // The map sorts by name, so the order of first appearance is kept separately. This test must
    // come before the push below, which creates the key.
    if (!sheets.count(a.sheet)) order.push_back(a.sheet);
    sheets[a.sheet].push_back(&a);
  }
  for (const auto& name : order) {
    const auto& list = sheets[name];
    // Rounds up: 9 pictures give (9 + 7) / 8 = 2 rows, and so a height of 50 + 2 * 204 = 458.
    const int rows = static_cast<int>((list.size() + kCols - 1) / kCols);
    const int W = kCols * kCell, H = 50 + rows * (kCell + kLabel);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* cr = cairo_create(sheet);
    setColour(cr, hex("#ffffff"));
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    setColour(cr, kInk);
    label(cr, name, 12, 34, W - 24, 26);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    for (std::size_t k = 0; k < list.size(); ++k) {
      const Asset& a = *list[k];
      const double x = static_cast<double>(k % kCols) * kCell,
                   y = 50 + static_cast<double>(k / kCols) * (kCell + kLabel);
      const std::string path = assetsDir + "/" + a.name;
      cairo_surface_t* pic = cairo_image_surface_create_from_png(path.c_str());
      // Cairo reports a failed load through the status of the surface it returns, not a null
      // pointer. Nothing here frees itself, so all three objects are released before the throw.
      if (cairo_surface_status(pic) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(pic);
        cairo_destroy(cr);
        cairo_surface_destroy(sheet);
        throw std::runtime_error("cannot read " + path);
      }
      const double pw = cairo_image_surface_get_width(pic), ph = cairo_image_surface_get_height(pic);
      // Only ever shrinks, leaving a margin of at least 5 on each side. A 320x160 picture gets s =
      // 0.5 and is drawn 160x80, at 5 across and 45 down in its cell.
      const double s = std::min(1.0, std::min((kCell - 10) / pw, (kCell - 10) / ph));
      const double ox = x + (kCell - pw * s) / 2, oy = y + (kCell - ph * s) / 2;
      checker(cr, ox, oy, pw * s, ph * s);
      cairo_save(cr);
      cairo_translate(cr, ox, oy);
      cairo_scale(cr, s, s);
      cairo_set_source_surface(cr, pic, 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
      cairo_surface_destroy(pic);
      // The checker and the picture have both replaced the source, so the ink colour is set again
      // for the labels.
      setColour(cr, kInk);
      label(cr, a.name, x + 4, y + kCell + 12, kCell - 8, 11);
      label(cr, std::to_string(a.width) + "x" + std::to_string(a.height), x + 4, y + kCell + 27, kCell - 8, 11);
    }
    cairo_destroy(cr);
    const std::string out = sheetsDir + "/" + name + ".png";
    // The status is kept so that the surface can be freed before a failure is thrown.
    cairo_status_t st = cairo_surface_write_to_png(sheet, out.c_str());
    cairo_surface_destroy(sheet);
    if (st != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + out);
  }
  return static_cast<int>(order.size());
}

}  // namespace assetgen
