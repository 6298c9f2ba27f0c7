#include "Duck_HairSalon.h"

Duck_HairSalon::Duck_HairSalon()
    : FramedScene(
          PlaceholderLook{"Duck_HairSalon", "bath_bg.png", "bath_button_home.png", true, SoundFamily::BathSalon, 0}) {}
