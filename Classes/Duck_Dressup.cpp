#include "Duck_Dressup.h"

Duck_Dressup::Duck_Dressup()
    : FramedScene(
          PlaceholderLook{"Duck_Dressup", "dressup_bg.png", "dressup_home.png", true, SoundFamily::Dressup, 3}) {}
