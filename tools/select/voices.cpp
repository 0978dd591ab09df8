// Character select: the voice of each character.
#include <cmath>

#include "assets.h"

sound_sample make_voice(int character)
{
    sound_sample s;
    for (int i = 0; i < 8000; ++i)
        s.data.push_back(int16_t(8000 * std::sin(i * 0.05 * (character + 2))));
    return s;
}
