#include "Rhino_Bath.h"

Rhino_Bath::Rhino_Bath()
    : FramedScene(
          PlaceholderLook{"Rhino_Bath", "bath_bg.png", "bath_button_home.png", true, SoundFamily::BathSalon, 0}) {}
