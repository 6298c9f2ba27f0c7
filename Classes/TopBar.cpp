/*
 * Fills the option column: begin() comes first, then the four buttons, and the option button
 * follows in a call of its own.
 */
#include "TopBar.h"

#include "SceneFrame.h"

void TopBar::addColumn(SceneFrame& scene, const Actions& actions, float yOffset) {
  column.begin(&scene, kFoldedIn, scene.designScaleX, scene.designScaleY, yOffset);
  homeMenu = column.addButton("bath_button_home.png", actions.home, kHomeOut, &homeItem);
  levelMenu = column.addButton("bath_button_level.png", actions.level, kLevelOut, &levelItem);
  // The scene makes this item, so it is stored before being handed to the column and before its
  // state is shown.
  soundItem = scene.makeSoundItem(SoundFamily::BathSalon);
  soundMenu = column.addButton(soundItem, kSoundOut);
  scene.showSoundState();
  nextMenu = column.addButton("bath_button_next.png", actions.next, kNextOut, &nextItem);
}

void TopBar::addOptionButton(OptionColumn::Action option) {
  optionMenu = column.addOptionButton("bath_button_option.png", std::move(option), &optionItem);
}
