#include "Hippo_HairSalon.h"

Hippo_HairSalon::Hippo_HairSalon()
    : FramedScene(
          PlaceholderLook{"Hippo_HairSalon", "bath_bg.png", "bath_button_home.png", true, SoundFamily::BathSalon, 0}) {}
