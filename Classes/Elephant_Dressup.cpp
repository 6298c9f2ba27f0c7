#include "Elephant_Dressup.h"

Elephant_Dressup::Elephant_Dressup()
    : FramedScene(
          PlaceholderLook{"Elephant_Dressup", "dressup_bg.png", "dressup_home.png", true, SoundFamily::Dressup, 2}) {}
