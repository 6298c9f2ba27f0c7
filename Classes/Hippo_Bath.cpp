#include "Hippo_Bath.h"

Hippo_Bath::Hippo_Bath()
    : FramedScene(
          PlaceholderLook{"Hippo_Bath", "bath_bg.png", "bath_button_home.png", true, SoundFamily::BathSalon, 0}) {}
