// Character select: the portraits and the pictures shown once chosen.
#include "assets.h"
#include "palette.h"

image make_portrait(int character, int side)
{
    (void)side;
    return image(54, 120, uint8_t(pal::ramp(pal::GREY, 4 + character)));
}

image make_chosen_picture(int character, int side)
{
    (void)side;
    return image(54, 120, uint8_t(pal::ramp(pal::GOLD, 8 + character)));
}
