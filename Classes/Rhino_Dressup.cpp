#include "Rhino_Dressup.h"

Rhino_Dressup::Rhino_Dressup()
    : FramedScene(
          PlaceholderLook{"Rhino_Dressup", "dressup_bg.png", "dressup_home.png", true, SoundFamily::Dressup, 4}) {}
