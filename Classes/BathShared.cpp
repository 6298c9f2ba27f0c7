// The points every animal's bath shares.
#include "Bath.h"

int I5_Height = 0;

// The holes of the shower head; rain drop i starts at point i mod 27.
const std::array<BathPoint, 27> Bath::sprayPoints = {{
    {309, 849}, {316, 860}, {329, 864}, {340, 871}, {366, 874}, {386, 872}, {411, 872}, {430, 870}, {447, 867},
    {468, 859}, {477, 846}, {318, 836}, {333, 829}, {359, 823}, {387, 821}, {414, 825}, {443, 826}, {466, 833},
    {478, 849}, {322, 849}, {345, 849}, {375, 844}, {401, 846}, {424, 844}, {455, 844}, {429, 861}, {392, 815},
}};

// The water drops on the body: one list for every animal, the elephant uses all forty, the others thirty.
const std::array<BathPoint, 40> Bath::bodyDropPoints = {{
    {324, 550}, {385, 579}, {450, 579}, {496, 522}, {500, 458}, {460, 422}, {414, 523}, {316, 505},
    {311, 445}, {363, 403}, {337, 357}, {371, 385}, {453, 369}, {507, 369}, {496, 338}, {469, 303},
    {471, 263}, {364, 267}, {392, 327}, {404, 286}, {325, 330}, {289, 393}, {353, 528}, {425, 516},
    {470, 528}, {406, 570}, {409, 480}, {442, 474}, {477, 403}, {457, 341}, {381, 313}, {449, 268},
    {343, 383}, {407, 374}, {381, 510}, {517, 512}, {285, 445}, {332, 408}, {498, 420}, {437, 406},
}};

// Where the ten flying bubbles start before their first drift.
const std::array<BathPoint, Bath::kFlyBubbles> Bath::flyBubblePoints = {{
    {238, 603},
    {237, 329},
    {395, 700},
    {578, 323},
    {599, 586},
    {594, 834},
    {221, 924},
    {503, 983},
    {217, 783},
    {711, 460},
}};
