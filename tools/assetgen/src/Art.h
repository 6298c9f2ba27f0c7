#pragma once
// Every picture recipe: draws one manifest entry onto a cleared (transparent) canvas of the entry's size.
#include <cairo.h>

#include "Draw.h"
#include "Manifest.h"

namespace assetgen {

using PictureRecipe = void (*)(cairo_t* cr, const Asset& a);

// Looks a recipe up by its manifest name; nullptr when there is none.
PictureRecipe findPictureRecipe(const std::string& name);

// scenery and panels
void drawBackdrop(cairo_t* cr, const Asset& a);
void drawFootpath(cairo_t* cr, const Asset& a);
void drawTub(cairo_t* cr, const Asset& a);
void drawShower(cairo_t* cr, const Asset& a);
void drawValve(cairo_t* cr, const Asset& a);
void drawSurface(cairo_t* cr, const Asset& a);
void drawStand(cairo_t* cr, const Asset& a);
void drawPanelBar(cairo_t* cr, const Asset& a);
void drawPhotoFrame(cairo_t* cr, const Asset& a);
void drawAlertBody(cairo_t* cr, const Asset& a);
void drawTransparent(cairo_t* cr, const Asset& a);
void drawProbe(cairo_t* cr, const Asset& a);
// buttons
void drawButton(cairo_t* cr, const Asset& a);
// animals
void drawPortrait(cairo_t* cr, const Asset& a);
void drawLevel(cairo_t* cr, const Asset& a);
void drawFace(cairo_t* cr, const Asset& a);
void drawBody(cairo_t* cr, const Asset& a);
void drawTailPicture(cairo_t* cr, const Asset& a);
void drawPawZoom(cairo_t* cr, const Asset& a);
void drawNail(cairo_t* cr, const Asset& a);
void drawParticle(cairo_t* cr, const Asset& a);
// bath and salon tools
void drawBubble(cairo_t* cr, const Asset& a);
void drawShampoo(cairo_t* cr, const Asset& a);
void drawDrop(cairo_t* cr, const Asset& a);
void drawBrush(cairo_t* cr, const Asset& a);
void drawTowel(cairo_t* cr, const Asset& a);
void drawPuff(cairo_t* cr, const Asset& a);
void drawDryer(cairo_t* cr, const Asset& a);
void drawBodyDrop(cairo_t* cr, const Asset& a);
void drawComb(cairo_t* cr, const Asset& a);
void drawScissors(cairo_t* cr, const Asset& a);
void drawClipper(cairo_t* cr, const Asset& a);
void drawStar(cairo_t* cr, const Asset& a);
// dress-up
void drawDressBody(cairo_t* cr, const Asset& a);
void drawAccessory(cairo_t* cr, const Asset& a);
void drawPanelItem(cairo_t* cr, const Asset& a);
// paint
void drawStamp(cairo_t* cr, const Asset& a);
void drawPencil(cairo_t* cr, const Asset& a);
void drawClipArt(cairo_t* cr, const Asset& a);
void drawTab(cairo_t* cr, const Asset& a);

}  // namespace assetgen
