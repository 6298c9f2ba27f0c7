/*
 * Builds a bare activity screen from the values in look_, stopping before any child is added when
 * the frame fails to open.
 */
#include "ActivityPlaceholder.h"

bool ActivityPlaceholder::init() {
  if (!openActivityFrame(look_.screenName)) return false;
  // Zero keeps the animal already chosen.
  if (look_.ownAnimal) animal_global = look_.ownAnimal;
  addSprite(look_.background, 384, 512);
  addButton(makeButton(look_.homePicture, look_.homePicture, [this] { homeAction(); }), 710, 812, 2);
  if (look_.hasSoundButton) {
    addButton(makeSoundItem(look_.soundFamily), 710, 692, 2);
    showSoundState();
  }
  return true;
}

void ActivityPlaceholder::homeAction() { goHome(Effects::StopAll); }
