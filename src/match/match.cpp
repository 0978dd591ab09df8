// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/match.h"

#include "match/board.h"
#include "match/remote.h"
#include "match/resolution.h"
#include "match/status.h"
#include "match/turn.h"
#include "match/victory.h"
#include "match/options_band.h"
#include "present/catalogue.h"
#include "present/sound.h"

namespace {
bool won = false;
}

bool match_was_won() { return won; }

int play_match()
{
    won = false;
    reset_board();
    start_remote_match();
    apply_volumes();
    play_music(MATCH_MUSIC, true);
    draw_status();
    for (;;) {
        for (int player = 1; player <= 2; ++player) {
            int result = play_turn(player);
            if (result == OPTIONS_BACK_TO_MENU) return 1;
            if (result == OPTIONS_QUIT_GAME) return 0;
            if (resolve_explosions(player) == 0) {
                won = true;
                return play_victory();
            }
        }
    }
}
