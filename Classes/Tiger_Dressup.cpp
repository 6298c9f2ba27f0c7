#include "Tiger_Dressup.h"

Tiger_Dressup::Tiger_Dressup()
    : FramedScene(
          PlaceholderLook{"Tiger_Dressup", "dressup_bg.png", "dressup_home.png", true, SoundFamily::Dressup, 1}) {}
