#include "Design.h"

Design::Design()
    : FramedScene(PlaceholderLook{"ChooseViewScreen", "Background_Drawing.png", "Home_More.png", false,
                                  SoundFamily::Dressup, 0}) {}
