// SPDX-License-Identifier: GPL-3.0-or-later
// One match frame as the player sees it.
#pragma once

// Board layer to composite, fighters on top, composite to the screen.
void present_frame();
