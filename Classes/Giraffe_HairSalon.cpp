#include "Giraffe_HairSalon.h"

Giraffe_HairSalon::Giraffe_HairSalon()
    : FramedScene(PlaceholderLook{"Giraffe_HairSalon", "bath_bg.png", "bath_button_home.png", true,
                                  SoundFamily::BathSalon, 0}) {}
