// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_cycle.h"

#include <cstring>

#include "match/match.h"
#include "match/options_band.h"
#include "fighters/roster.h"
#include "frontend/character_select.h"
#include "frontend/main_menu.h"
#include "frontend/options_overlay.h"
#include "present/cycle254.h"
#include "present/datafile_check.h"
#include "shell/exits.h"
#include "shell/match_setup.h"
#include "session/players.h"

void load_characters()
{
    for (int player = 1; player <= 2; ++player) {
        const character &c = roster[chosen_character[player]];
        if (character_datafile[player]) unload_datafile(character_datafile[player]);
        character_datafile[player] =
            load_character_datafile(player == 1 ? c.player_1_datafile : c.player_2_datafile, c.highest_frame);
        if (!character_datafile[player]) fatal_exit("Cannot load character");
        std::strcpy(move_sequence[player], c.move_sequence);
        std::strcpy(height_sequence[player], c.height_sequence);
        knock_down_offset[player] = c.knock_down_offset;
        voice_pitch[player] = c.voice_pitch;
    }
}

void run_main_cycle()
{
    set_options_band(options_overlay);
    for (;;) {
        if (!main_menu()) normal_exit();
        character_select();
        install_cycle254();
        load_characters();
        setup_match();
        if (play_match() == 0) normal_exit();
    }
}
