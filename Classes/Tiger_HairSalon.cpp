#include "Tiger_HairSalon.h"

Tiger_HairSalon::Tiger_HairSalon()
    : FramedScene(
          PlaceholderLook{"Tiger_HairSalon", "bath_bg.png", "bath_button_home.png", true, SoundFamily::BathSalon, 0}) {}
