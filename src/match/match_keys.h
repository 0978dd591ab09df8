// SPDX-License-Identifier: GPL-3.0-or-later
// The keys a match reads while it is not asking a person for a move: ESC
// during a computer's walk, Shift held through a chain reaction, the keys
// that end the victory glow.
#pragma once

// ESC is down.
bool escape_held();
// Shift is held: the fighters keep fighting after a move.
bool shift_held();
// The keys that end the victory glow, as they stood when it began: a key
// still down from the winning drop ends it only once pressed again.
struct glow_keys {
    bool down[4];  // ESC, Space, Enter, the left button on the picture
};
glow_keys watch_glow_keys();
// ESC, Space or Enter went down, or the left button on the picture, since
// the glow began: the glow ends. A click is waited out.
bool glow_end_asked(glow_keys &keys);
