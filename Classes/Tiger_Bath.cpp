#include "Tiger_Bath.h"

Tiger_Bath::Tiger_Bath()
    : FramedScene(
          PlaceholderLook{"Tiger_Bath", "bath_bg.png", "bath_button_home.png", true, SoundFamily::BathSalon, 0}) {}
