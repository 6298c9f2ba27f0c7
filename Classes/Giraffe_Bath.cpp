#include "Giraffe_Bath.h"

Giraffe_Bath::Giraffe_Bath()
    : FramedScene(
          PlaceholderLook{"Giraffe_Bath", "bath_bg.png", "bath_button_home.png", true, SoundFamily::BathSalon, 0}) {}
