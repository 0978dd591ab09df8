// SPDX-License-Identifier: GPL-3.0-or-later
// The presses that take a move back or put it back again, told apart from
// every other press by the key and the modifiers held with it.
#include <gtest/gtest.h>

#include "match/human_source.h"
#include "present/allegro.h"

namespace {

// Builds an input_event from a kind, code and modifier mask. The kind comes in as an int so key
// presses and button presses share one helper.
input_event press(int kind, int code, int modifiers)
{
    input_event event;
    event.kind = static_cast<input_kind>(kind);
    event.code = code;
    event.modifiers = modifiers;
    return event;
}

TEST(take_back_keys, each_press_asks_for_what_it_names)
{
    struct row {
        const char *name;
        input_event event;
        turn_answer request;
    };
    // Ctrl+Z takes back but Ctrl+Shift+Z puts back, so Shift matters only with Ctrl. U takes back
    // with or without Shift. Bare Y or Z, Alt+Y, Ctrl on another letter, and a button held with
    // Ctrl all answer move.
    const row rows[] = {
        {"U", press(KEY_WENT_DOWN, KEY_U, 0), turn_answer::take_back},
        {"Shift+U", press(KEY_WENT_DOWN, KEY_U, SHIFT_HELD), turn_answer::take_back},
        {"Ctrl+Z", press(KEY_WENT_DOWN, KEY_Z, CTRL_HELD), turn_answer::take_back},
        {"Ctrl+Y", press(KEY_WENT_DOWN, KEY_Y, CTRL_HELD), turn_answer::put_back},
        {"Ctrl+Shift+Y", press(KEY_WENT_DOWN, KEY_Y, CTRL_HELD | SHIFT_HELD), turn_answer::put_back},
        {"Ctrl+Shift+Z", press(KEY_WENT_DOWN, KEY_Z, CTRL_HELD | SHIFT_HELD), turn_answer::put_back},
        {"Y", press(KEY_WENT_DOWN, KEY_Y, 0), turn_answer::move},
        {"Z", press(KEY_WENT_DOWN, KEY_Z, 0), turn_answer::move},
        {"Shift+Z", press(KEY_WENT_DOWN, KEY_Z, SHIFT_HELD), turn_answer::move},
        {"Alt+Y", press(KEY_WENT_DOWN, KEY_Y, ALT_HELD), turn_answer::move},
        {"Ctrl+W", press(KEY_WENT_DOWN, KEY_W, CTRL_HELD), turn_answer::move},
        {"the left button", press(BUTTON_WENT_DOWN, 1, CTRL_HELD), turn_answer::move},
    };
    // The row's name is streamed with each check so a failure shows which press was misread.
    for (const row &r : rows) EXPECT_EQ(take_back_request(r.event), r.request) << r.name;
}

}  // namespace
