#include "Elephant_Bath.h"

Elephant_Bath::Elephant_Bath()
    : FramedScene(
          PlaceholderLook{"Elephant_Bath", "bath_bg.png", "bath_button_home.png", true, SoundFamily::BathSalon, 0}) {}
