#include "Giraffe_Dressup.h"

Giraffe_Dressup::Giraffe_Dressup()
    : FramedScene(
          PlaceholderLook{"Giraffe_Dressup", "dressup_bg.png", "dressup_home.png", true, SoundFamily::Dressup, 5}) {}
