#include "Elephant_HairSalon.h"

Elephant_HairSalon::Elephant_HairSalon()
    : FramedScene(PlaceholderLook{"Elephant_HairSalon", "bath_bg.png", "bath_button_home.png", true,
                                  SoundFamily::BathSalon, 0}) {}
