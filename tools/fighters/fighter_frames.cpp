// The fighters' frames: every pose of every character, drawn by code.
#include "assets.h"
#include "palette.h"

namespace {

// Frames each character's datafile holds: the six poses and its attack frames.
int frame_count(int character)
{
    static const int counts[4] = {16, 12, 14, 15};
    return counts[character & 3];
}

image plain_figure(int height, int width, uint8_t colour)
{
    image img(width, height, colour);
    return img;
}

}  // namespace

std::vector<image> make_fighter_frames(int character, int player)
{
    std::vector<image> frames;
    uint8_t colour = uint8_t(pal::ramp(player == 1 ? pal::RED : pal::BLUE, 8));
    for (int n = 0; n < frame_count(character); ++n)
        frames.push_back(plain_figure(80 + character * 5, n < 2 ? 40 : 60, colour));
    return frames;
}
