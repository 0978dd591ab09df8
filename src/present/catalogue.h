// SPDX-License-Identifier: GPL-3.0-or-later
// Positions of the objects in the game's datafiles. Objects are used in
// place, by number, as the files are laid out.
#pragma once

// images.dat
enum images_object {
    PLACE_SOUND = 0,
    PIECE_PICTURE_2 = 1,
    STATUS_FONT = 2,
    MAIN_FONT = 3,
    MATCH_MUSIC = 4,
    MENU_MUSIC = 5,
    VICTORY_MUSIC = 6,
    REFUSAL_SOUND = 7,
    GAME_PALETTE = 8,
    CLICK_SOUND = 9,
    PIECE_PICTURE_1 = 10,
    FRAME_TILE = 11,
    WALL_PICTURE_3 = 12,
    WALL_PICTURE_2 = 13,
    WALL_PICTURE_1 = 14,
    EXPLOSION_SOUND = 15,
    HELP_PICTURE = 16,
    MENU_PICTURE = 17,
    SELECT_MUSIC = 18,
    WHOOSH_SOUND = 19,
    IMPACT_SOUND = 20,
    THUMP_SOUND = 21,
    CHAIN_TONE = 22,
    IMAGES_OBJECT_COUNT = 23,
    // Objects 0 to 18 are the ones every images.dat must hold; the fight
    // sounds and the chain tone after them are ours, and a file without
    // them plays without those sounds.
    IMAGES_REQUIRED_COUNT = 19
};

// The wall picture for a wall cell's value (-3, -2 or -1).
constexpr int wall_picture(int cell_value) { return cell_value + 15; }

// select.dat, for character i (0..3)
constexpr int left_portrait(int i) { return 2 * i; }
constexpr int left_chosen_picture(int i) { return 2 * i + 1; }
constexpr int right_portrait(int i) { return 2 * i + 8; }
constexpr int right_chosen_picture(int i) { return 2 * i + 9; }
constexpr int character_voice(int i) { return 16 + i; }
constexpr int SELECT_OBJECT_COUNT = 20;

// Character datafiles: object n is fighter frame n.
enum fighter_pose {
    STANCE_FRAME_A = 0,
    STANCE_FRAME_B = 1,
    STRUCK_FRAME = 2,
    REELING_FRAME = 3,
    KNOCKED_DOWN_FRAME = 4,
    VICTORY_FRAME = 5
};
