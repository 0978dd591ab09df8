// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/victory.h"

#include <cstdio>
#include <cstdlib>

#include "fighters/fighters.h"
#include "match/frame.h"
#include "match/match_keys.h"
#include "present/input_events.h"
#include "present/allegro.h"
#include "present/assets.h"
#include "present/cycle254.h"
#include "present/display.h"
#include "present/layers.h"
#include "present/pacing.h"
#include "present/palette_roles.h"
#include "present/sound.h"
#include "session/players.h"

namespace {

constexpr int BANNER_Y = 135;
constexpr int BANNER_W = 400;
constexpr int BANNER_H = 170;
constexpr int BANNER_REST_X = 120;

void (*banner_underlay)(BITMAP *dest) = nullptr;

// Shows the banner over the board and fighters as they stood, then builds
// the next frame's composite; a frame lasts at least one retrace tick.
void show_banner_frame(const victory_banner &banner, banner_place p)
{
    start_step();
    if (banner_underlay) banner_underlay(composite);
    draw_banner(composite, banner, p);
    blit(composite, game_screen, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    blit(board_layer, composite, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    draw_fighters();
    wait_ticks(1);
}

// Red for player 1, blue for player 2.
RGB winner_colour(int winner) { return winner == 1 ? RGB{63, 0, 0, 0} : RGB{0, 0, 63, 0}; }

int glow_until_key(int winner, bool may_take_back, bool replaying)
{
    RGB colour = winner_colour(winner);
    int level = 1, step = +1;
    // Presses made before the glow (the winning drop's among them) do not end it.
    forget_input();
    for (;;) {
        level += step;
        if (level == 63 || level == 0) step = -step;
        colour.g = static_cast<unsigned char>(level);
        // One step per retrace tick: the X11 driver's vsync takes two.
        wait_retrace();
        change_colour(BANNER_COLOUR, colour);
        random();
        glow_press pressed = glow_key_pressed(may_take_back, replaying);
        if (pressed == GLOW_ENDS) return 1;
        if (pressed == GLOW_TAKES_BACK) return VICTORY_TAKE_BACK;
    }
}

}  // namespace

namespace {

// A bitmap as wide and high as the text in the font, the text in the
// colour on index 0, which stretch_sprite leaves out.
BITMAP *banner_letters(FONT *font, const char *text, int colour)
{
    BITMAP *b = create_bitmap(text_length(font, text), text_height(font));
    if (b) {
        text_mode(0);
        textout(b, font, text, 0, 0, colour);
    }
    return b;
}

}  // namespace

victory_banner make_victory_banner(FONT *font, const char *text)
{
    return {banner_letters(font, text, BANNER_COLOUR), banner_letters(font, text, black_index)};
}

void destroy_victory_banner(victory_banner &banner)
{
    if (banner.letters) destroy_bitmap(banner.letters);
    if (banner.shadow) destroy_bitmap(banner.shadow);
    banner = {nullptr, nullptr};
}

// The shadow makes the letters read on any board, bright stone or dark sky.
void draw_banner(BITMAP *dest, const victory_banner &banner, banner_place p)
{
    if (banner.shadow)
        stretch_sprite(dest, banner.shadow, p.x + BANNER_SHADOW_OFFSET, p.y + BANNER_SHADOW_OFFSET, p.w, p.h);
    if (banner.letters) stretch_sprite(dest, banner.letters, p.x, p.y, p.w, p.h);
}

banner_place squeezed_banner(int winner, int s)
{
    return {winner == 1 ? BANNER_REST_X + s : BANNER_REST_X, BANNER_Y - s / 2, BANNER_W - s, BANNER_H + s};
}

void set_banner_underlay(void (*draw)(BITMAP *dest)) { banner_underlay = draw; }

int play_victory(int winner, bool may_take_back, bool replaying)
{
    remove_cycle254();
    play_music(VICTORY_MUSIC, false);

    int loser = other_player(winner);
    char text[32];
    std::snprintf(text, sizeof text, "%s Wins!", display_name[winner]);
    FONT *font = image_font(MAIN_FONT);
    // Without the banner bitmaps the sequence runs on without the banner.
    victory_banner banner = make_victory_banner(font, text);
    RGB colour = winner_colour(winner);
    change_colour(BANNER_COLOUR, colour);

    fighters[loser].frame = REELING_FRAME;
    int x = winner == 1 ? -text_length(font, text) : SCREEN_WIDTH;
    int step = winner == 1 ? +20 : -20;
    while (x < 100 || x > 140) {
        show_banner_frame(banner, {x, BANNER_Y, BANNER_W, BANNER_H});
        x += step;
    }
    banner_underlay = nullptr;

    put_fighters_on_ground();
    knock_down(loser);
    fighters[winner].frame = STANCE_FRAME_A;
    for (int s = 0; s <= 90; s += 10) show_banner_frame(banner, squeezed_banner(winner, s));
    fighters[winner].frame = VICTORY_FRAME;
    for (int s = 90; s >= 10; s -= 10) show_banner_frame(banner, squeezed_banner(winner, s));

    draw_banner(composite, banner, {BANNER_REST_X, BANNER_Y, BANNER_W, BANNER_H});
    draw_frame_caption(composite);  // the running score, or which key goes on
    blit(composite, game_screen, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    int result = glow_until_key(winner, may_take_back, replaying);

    destroy_victory_banner(banner);
    return result;
}
