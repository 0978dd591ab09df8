// SPDX-License-Identifier: GPL-3.0-or-later
// One match frame as the player sees it.
#pragma once

// Board layer to composite, fighters on top, the marks that help read the
// board over them, composite to the screen.
void present_frame();

// The two halves of it, for frames with effects between: the composite
// made up, and the composite put on the screen moved by (dx, dy), the
// strip it uncovers black.
void compose_frame();
void show_composite(int dx, int dy);
