#include "Hippo_Dressup.h"

Hippo_Dressup::Hippo_Dressup()
    : FramedScene(
          PlaceholderLook{"Hippo_Dressup", "dressup_bg.png", "dressup_home.png", true, SoundFamily::Dressup, 6}) {}
