/*
 * Maps each recipe name to its drawing function, so one name such as "face" serves every animal
 * and the Asset passed in picks the species and frame.
 */
#include "Art.h"

#include <map>

namespace assetgen {

// The match is exact and case-sensitive: "tail" gives drawTailPicture, "Tail" gives nullptr, so
// test the result before calling it.
PictureRecipe findPictureRecipe(const std::string& name) {
  // Built on the first call and only read afterwards. A new recipe needs its row here; if a key is
  // repeated, the first row silently wins.
  static const std::map<std::string, PictureRecipe> recipes = {
      {"backdrop", drawBackdrop},
      {"footpath", drawFootpath},
      {"tub", drawTub},
      {"shower", drawShower},
      {"valve", drawValve},
      {"surface", drawSurface},
      {"stand", drawStand},
      {"panelbar", drawPanelBar},
      {"photoframe", drawPhotoFrame},
      {"alertbody", drawAlertBody},
      {"transparent", drawTransparent},
      {"probe", drawProbe},
      {"button", drawButton},
      {"portrait", drawPortrait},
      {"level", drawLevel},
      {"face", drawFace},
      {"body", drawBody},
      {"tail", drawTailPicture},
      {"pawzoom", drawPawZoom},
      {"nail", drawNail},
      {"particle", drawParticle},
      {"bubble", drawBubble},
      {"shampoo", drawShampoo},
      {"drop", drawDrop},
      {"brush", drawBrush},
      {"towel", drawTowel},
      {"puff", drawPuff},
      {"dryer", drawDryer},
      {"bodydrop", drawBodyDrop},
      {"comb", drawComb},
      {"scissors", drawScissors},
      {"clipper", drawClipper},
      {"star", drawStar},
      {"dressbody", drawDressBody},
      {"accessory", drawAccessory},
      {"panelitem", drawPanelItem},
      {"stamp", drawStamp},
      {"pencil", drawPencil},
      {"clipart", drawClipArt},
      {"tab", drawTab},
  };
  auto it = recipes.find(name);
  return it == recipes.end() ? nullptr : it->second;
}

}  // namespace assetgen
