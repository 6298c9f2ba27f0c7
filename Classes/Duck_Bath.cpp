#include "Duck_Bath.h"

Duck_Bath::Duck_Bath()
    : FramedScene(PlaceholderLook{nullptr, "bath_bg.png", "bath_button_home.png", true, SoundFamily::BathSalon, 0}) {}
