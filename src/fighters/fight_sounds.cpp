// SPDX-License-Identifier: GPL-3.0-or-later
#include "fighters/fight_sounds.h"

#include "fighters/hit_spark.h"
#include "present/catalogue.h"
#include "present/sound.h"
#include "session/players.h"

namespace {

bool is_blow(int player, char move)
{
    return move != '\0' && find_strike_point(chosen_character[player], move) != nullptr;
}

}  // namespace

// For moves "IJ" where only J is a blow, position 0 gives the whoosh and position 1 the impact. At
// the last position, the next move is read from position 0.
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
    // -1 plays nothing. Impacts play at a louder volume than whooshes.
    if (sound >= 0) play_effect(sound, sound == IMPACT_SOUND ? IMPACT_VOLUME : WHOOSH_VOLUME, voice_pitch[mover]);
}

void play_knock_down_sound(int player) { play_effect(THUMP_SOUND, THUMP_VOLUME, voice_pitch[player]); }
