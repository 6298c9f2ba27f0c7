/*
 * Composes built pictures into full-screen previews, one PNG per scene. Fixed tables of points are
 * first expanded into a list of scenes, each an ordered list of placed pictures. The writer then
 * draws each list onto its own canvas, back to front, so the order of the nodes decides what
 * covers what. Points are in a 768 by 1024 space with y up, and are flipped to cairo's y-down
 * canvas only at drawing time.
 */
#include "ScenePreview.h"

#include <cairo.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "Draw.h"
#include "Params.h"

namespace assetgen {

namespace {

// The anchor is the fraction of the picture, from its left and bottom edges, that lands on the
// point. The defaults centre it; (1, 0) puts the bottom right corner there.
struct Placed {
  std::string picture;
  double x, y;                // design point, y up
  double ax = 0.5, ay = 0.5;  // anchor
  double rotation = 0;        // degrees, clockwise
};

struct Scene {
  std::string name;
  std::vector<Placed> nodes;
};

// Draws one picture and leaves the context's transform and source as it found them, so nodes don't
// affect each other.
void place(cairo_t* cr, const std::string& dir, const Placed& p) {
  const std::string path = dir + "/" + p.picture;
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  // Cairo reports a failed load through the status of a surface object, not a null pointer, and
  // that object is released before throwing.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    throw std::runtime_error("cannot read " + path);
  }
  double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  cairo_save(cr);
  // Moves the origin to the point, flipping y: (384, 242) becomes (384, 782) on the canvas.
  // Translating before rotating makes the picture turn about its anchor.
  cairo_translate(cr, p.x, 1024 - p.y);
  cairo_rotate(cr, p.rotation * kPi / 180);
  // Shifts the picture so its anchor sits on the origin. With w = 100, h = 60 and anchor (1, 0)
  // the top left goes to (-100, -60), so the bottom right corner meets the point. The 1 - ay is
  // there because ay counts from the bottom and cairo from the top.
  cairo_set_source_surface(cr, s, -p.ax * w, -(1 - p.ay) * h);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(s);
}

// A null tail means no tail is drawn and tailAt is ignored. Otherwise tailAt supplies the point
// and anchor, and its empty picture name is filled in later.
struct BathAnimal {
  const char* name;
  const char* tail;
  Placed tailAt;
  Point body, face;
};

// Builds the scenes in four groups: bath, salon, nails and dress-up. Nodes are pushed in drawing
// order, so moving a push changes what is hidden.
std::vector<Scene> scenes() {
  std::vector<Scene> out;
  const BathAnimal bath[] = {
      {"duck", nullptr, {}, {377, 360}, {359, 471}},
      {"elephant", "elephant_tail.png", {"", 317, 272, 1, 0}, {395, 287}, {375, 356}},
      {"giraffe", "giraffe_tail.png", {"", 493, 330, 0, 0}, {400, 315}, {415, 435}},
      {"hippo", "hippo_tail.png", {"", 275, 353, 1, 1}, {385, 341}, {372, 447}},
      {"rhino", "rhino_tail.png", {"", 266, 410, 1, 1}, {396, 302}, {436, 307}},
      {"tiger", "tiger_tail.png", {"", 363, 268, 1, 0}, {418, 287}, {411, 345}},
  };
  for (const auto& b : bath) {
    Scene s{std::string("bath-") + b.name, {}};
    s.nodes.push_back({"bath_bg.png", 384, 512});
    s.nodes.push_back({"bath_tub2.png", 384, 242});
    s.nodes.push_back({"bath_water_tub_2.png", 386, 209});
    s.nodes.push_back({"bath_shower.png", 393, 923});
    s.nodes.push_back({"bath_shower_valve.png", 212, 864});
    if (b.tail) {
      // The table is const, so the tail is copied before its picture name is set.
      Placed t = b.tailAt;
      t.picture = b.tail;
      s.nodes.push_back(t);
    }
    s.nodes.push_back({std::string(b.name) + "_body.png", b.body.x, b.body.y});
    // Anchor (0.5, 0) makes the face point the middle of the picture's bottom edge, unlike the
    // body, which is placed by its centre.
    s.nodes.push_back({std::string(b.name) + "_normal.png", b.face.x, b.face.y, 0.5, 0});
    // Same point as bath_tub2.png, but drawn after the animal, which puts the animal between the
    // two tub pictures.
    s.nodes.push_back({"bath_tub1.png", 384, 242});
    s.nodes.push_back({"bath_button_option.png", 710, 812});
    const char* tools[] = {"bath_button_shampoo.png", "bath_button_soap.png", "bath_button_napkin.png",
                           "bath_button_dryer.png"};
    const double ty[] = {783, 593, 405, 215};
    for (int i = 0; i < 4; ++i) s.nodes.push_back({tools[i], 48, ty[i]});
    out.push_back(s);
  }
  struct Salon {
    const char* file;
    const char* tail;
    Placed tailAt;
    Point body, face;
  };
  // The last row must stay last, because the tufts below are added to whichever scene was pushed
  // last. Its file part is spelled "tigar" and goes into the picture and scene names, while its
  // tail uses "tiger".
  const Salon salon[] = {
      {"giraffe", "giraffe_tail.png", {"", 482, 336, 0, 0}, {386, 329}, {411, 446}},
      {"duck", nullptr, {}, {375, 354}, {357, 470}},
      {"elephant", "elephant_tail.png", {"", 311, 305, 1, 0}, {381, 305}, {364, 386}},
      {"hippo", "hippo_tail.png", {"", 284, 327, 1, 1}, {376, 369}, {366, 482}},
      {"rhino", "rhino_tail.png", {"", 254, 441, 1, 1}, {381, 323}, {457, 326}},
      {"tigar", "tiger_tail.png", {"", 306, 284, 1, 0}, {388, 314}, {380, 405}},
  };
  for (const auto& a : salon) {
    Scene s{std::string("salon-") + a.file, {}};
    s.nodes.push_back({"bath_bg.png", 384, 512});
    s.nodes.push_back({"hairview_bath_surface.png", 379, 193});
    s.nodes.push_back({"hairview_button_stand.png", 170, 94});
    if (a.tail) {
      Placed t = a.tailAt;
      t.picture = a.tail;
      s.nodes.push_back(t);
    }
    s.nodes.push_back({std::string("hairview_") + a.file + "_body.png", a.body.x, a.body.y});
    s.nodes.push_back({std::string("hairview_") + a.file + "_normal.png", a.face.x, a.face.y, 0.5, 0});
    s.nodes.push_back({"hairview_cutter.png", 171, 185});
    s.nodes.push_back({"hairview_hair_brush.png", 286, 73, 0.5, 0.5, 45});
    s.nodes.push_back({"hairview_nailcutter.png", 58, 273});
    out.push_back(s);
  }
  // the tiger's tufts, to see them on the animal
  const Point tufts[] = {{354, 724}, {482, 628}, {280, 616}, {312, 302}, {462, 228}, {369, 352}, {452, 316},
                         {273, 521}, {484, 524}, {472, 405}, {336, 437}, {377, 604}, {311, 195}};
  // Adds to the last salon scene, on top of its tools. The pictures cycle through 1 to 5: i = 4
  // gives 5, i = 5 gives 1 and i = 12 gives 3. The bound must match the number of tufts.
  for (int i = 0; i < 13; ++i)
    out.back().nodes.push_back(
        {"bath_dryer_ani" + std::to_string(i % 5 + 1) + "_ipad.png", tufts[i].x, tufts[i].y, 0.5, 0.5, 90});
  // The nail pattern must contain %d. Positions are listed in picture-number order, starting at 1.
  struct Zoom {
    const char* animal;
    const char* nail;
    Point at;
    std::vector<Point> nails;
  };
  const Zoom zooms[] = {
      {"giraffe",
       "giraffe_nail%d.png",
       {426, 701},
       {{577, 339},
        {542, 325},
        {504, 329},
        {467, 361},
        {433, 362},
        {401, 366},
        {200, 457},
        {182, 424},
        {160, 394},
        {267, 318},
        {303, 318},
        {336, 323}}},
      {"tiger",
       "tiger_nail_%d.png",
       {326, 701},
       {{163, 455},
        {178, 358},
        {224, 347},
        {283, 345},
        {460, 393},
        {511, 400},
        {549, 408},
        {435, 488},
        {487, 493},
        {528, 501}}},
      {"hippo", "hippo_nail%d.png", {384, 660}, {{679, 291}, {292, 315}, {239, 325}, {651, 281}}},
  };
  for (const auto& z : zooms) {
    Scene s{std::string("nails-") + z.animal, {}};
    s.nodes.push_back({"nail_zoom_bg.png", 384, 512});
    s.nodes.push_back({std::string("nail_") + z.animal + "_zoom.png", z.at.x, z.at.y});
    for (std::size_t k = 0; k < z.nails.size(); ++k) {
      std::string n = z.nail;
      // Index 0 becomes number 1, so the giraffe's first point gets giraffe_nail1.png at (577,
      // 339).
      n.replace(n.find("%d"), 2, std::to_string(k + 1));
      s.nodes.push_back({n, z.nails[k].x, z.nails[k].y});
    }
    // The point lies 30% in from the picture's left edge and 20% up from its bottom.
    s.nodes.push_back({"nailview_nailcutter_1.png", 337, 100, 0.3, 0.2});
    out.push_back(s);
  }
  // The order of worn sets both the stacking and the number in each file name.
  struct Dress {
    const char* animal;
    const char* tail;
    Placed tailAt;
    Point body;
    std::vector<std::pair<const char*, Point>> worn;
  };
  const Dress dress[] = {
      {"tiger",
       "tiger_tail.png",
       {"", 318, 217, 1, 0},
       {375, 385},
       {{"dress", {401, 266}},
        {"earing", {396, 550}},
        {"shoes", {397, 173}},
        {"necklash", {392, 284}},
        {"gogles", {395, 519}},
        {"cap", {396, 677}}}},
      {"duck",
       nullptr,
       {},
       {378, 437},
       {{"dress", {395, 335}},
        {"shoes", {384, 154}},
        {"necklash", {371, 432}},
        {"gogles", {372, 627}},
        {"cap", {359, 700}}}},
      {"elephant",
       "elephant_tail.png",
       {"", 305, 270, 1, 0},
       {386, 374},
       {{"dress", {398, 452}},
        {"earing", {378, 347}},
        {"shoes", {382, 165}},
        {"necklash", {398, 312}},
        {"gogles", {407, 488}},
        {"cap", {371, 605}}}},
      {"giraffe",
       "giraffe_tail.png",
       {"", 524, 331, 0, 0},
       {389, 465},
       {{"dress", {505, 307}},
        {"earing", {372, 677}},
        {"shoes", {399, 167}},
        {"necklash", {355, 445}},
        {"gogles", {353, 686}},
        {"cap", {349, 794}}}},
      {"hippo",
       "hippo_tail.png",
       {"", 242, 306, 1, 1},
       {354, 446},
       {{"dress", {355, 336}}, {"shoes", {384, 136}}, {"gogles", {350, 675}}, {"cap", {338, 780}}}},
      {"rhino",
       "rhino_tail.png",
       {"", 201, 395, 1, 1},
       {387, 423},
       {{"dress", {361, 306}},
        {"shoes", {342, 154}},
        {"necklash", {473, 266}},
        {"gogles", {438, 481}},
        {"cap", {406, 619}}}},
  };
  for (const auto& d : dress) {
    Scene s{std::string("dressup-") + d.animal, {}};
    s.nodes.push_back({"dressup_bg.png", 384, 512});
    if (d.tail) {
      Placed t = d.tailAt;
      t.picture = d.tail;
      s.nodes.push_back(t);
    }
    s.nodes.push_back({std::string(d.animal) + "_normal_1.png", d.body.x, d.body.y});
    // Counts the clothes this animal has, not fixed categories. The hippo has no earing or
    // necklash, so its gogles are item 3, giving dressup_hippo_gogles_3.png, while the tiger's are
    // item 5.
    int item = 1;
    for (const auto& [cat, at] : d.worn)
      s.nodes.push_back(
          {std::string("dressup_") + d.animal + "_" + cat + "_" + std::to_string(item++) + ".png", at.x, at.y});
    // Drawn last so the frame lies over the animal and its clothes.
    s.nodes.push_back({"Main_Photo_Frame.png", 384, 512});
    out.push_back(s);
  }
  return out;
}

}  // namespace

// Stops at the first failure; previews written before it stay on disk.
int writeScenePreviews(const std::string& assetsDir, const std::string& sheetsDir) {
  int n = 0;
  for (const auto& scene : scenes()) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 768, 1024);
    cairo_t* cr = cairo_create(surface);
    // Cairo objects are not freed by stack unwinding, so a picture that fails to load must release
    // both here before the error goes on.
    try {
      for (const auto& p : scene.nodes) place(cr, assetsDir, p);
    } catch (...) {
      cairo_destroy(cr);
      cairo_surface_destroy(surface);
      throw;
    }
    cairo_destroy(cr);
    const std::string out = sheetsDir + "/preview-" + scene.name + ".png";
    // The status is kept so the surface can be released before a failed write throws.
    cairo_status_t st = cairo_surface_write_to_png(surface, out.c_str());
    cairo_surface_destroy(surface);
    if (st != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + out);
    ++n;
  }
  return n;
}

}  // namespace assetgen
