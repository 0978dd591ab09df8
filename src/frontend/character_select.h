// SPDX-License-Identifier: GPL-3.0-or-later
// Character select: each player in turn picks one of the four characters.
#pragma once

// Sets both chosen characters (and both display names when its pictures load).
void character_select();
