// SPDX-License-Identifier: GPL-3.0-or-later
#include "fighters/fight_sounds.h"

#include <cstring>

#include "fighters/roster.h"
#include "present/catalogue.h"
#include "present/sound.h"
#include "session/players.h"

// Kirr Li's cross, side kick and two flying kicks; Rkirr's hopping punch
// and flying knee; Zang'kirr's double-fist smash; Bob's haymaker and kick.
const char *const blow_moves[ROSTER_SIZE] = {"JKNP", "IJ", "N", "JN"};

namespace {

bool is_blow(int player, char move)
{
    return move != '\0' && std::strchr(blow_moves[chosen_character[player] & 3], move) != nullptr;
}

}  // namespace

int attack_sound(int mover, int position)
{
    const char *moves = move_sequence[mover];
    if (is_blow(mover, moves[position])) return IMPACT_SOUND;
    int next = moves[position + 1] == '\0' ? 0 : position + 1;
    return is_blow(mover, moves[next]) ? WHOOSH_SOUND : -1;
}

void play_attack_sound(int mover, int position)
{
    int sound = attack_sound(mover, position);
    if (sound >= 0) play_effect(sound, sound == IMPACT_SOUND ? IMPACT_VOLUME : WHOOSH_VOLUME, voice_pitch[mover]);
}

void play_knock_down_sound(int player) { play_effect(THUMP_SOUND, THUMP_VOLUME, voice_pitch[player]); }
