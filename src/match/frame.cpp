// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/frame.h"

#include "fighters/fighters.h"
#include "match/board_marks.h"
#include "match/status.h"
#include "present/assets.h"
#include "present/display.h"
#include "present/layers.h"
#include "present/palette_roles.h"

namespace {

constexpr int CAPTION_GAP = 4;  // between the second status line and the caption

// The caption stays on every frame until it is set again; empty draws nothing.
std::string caption;

}  // namespace

void set_frame_caption(const std::string &text) { caption = text; }

const std::string &frame_caption() { return caption; }

void draw_frame_caption(BITMAP *picture)
{
    if (caption.empty()) return;
    FONT *font = image_font(STATUS_FONT);
    // One font height plus the gap puts the caption below the second status line.
    int top = STATUS_LINE_2_Y + text_height(font) + CAPTION_GAP;
    // The text mode becomes black for the caption, and the spaces around it widen that black band;
    // the mode is put back afterwards for other text.
    int mode_before = text_mode(black_index);
    textout_centre(picture, font, (" " + caption + " ").c_str(), SCREEN_WIDTH / 2, top, INK_COLOUR);
    text_mode(mode_before);
}

void compose_frame_from(BITMAP *board)
{
    // Each layer covers the one before: board, fighters, marks, then caption.
    blit(board, composite, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    draw_fighters();
    draw_board_marks(composite);
    draw_frame_caption(composite);
}

void compose_frame() { compose_frame_from(board_layer); }

void show_composite(int dx, int dy)
{
    // When the frame is shifted, the unshifted composite goes down first, so the strip the shift
    // uncovers shows the picture rather than an older screen.
    if (dx != 0 || dy != 0) blit(composite, game_screen, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    blit(composite, game_screen, 0, 0, dx, dy, SCREEN_WIDTH, SCREEN_HEIGHT);
}

void present_frame()
{
    compose_frame();
    show_composite(0, 0);
}
