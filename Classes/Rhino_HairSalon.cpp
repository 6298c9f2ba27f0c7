#include "Rhino_HairSalon.h"

Rhino_HairSalon::Rhino_HairSalon()
    : FramedScene(
          PlaceholderLook{"Rhino_HairSalon", "bath_bg.png", "bath_button_home.png", true, SoundFamily::BathSalon, 0}) {}
