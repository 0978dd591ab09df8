// SPDX-License-Identifier: GPL-3.0-or-later
// The network screen: host a game and wait for a player, or join one at an
// address; and the plain message that tells why a network game ended.
#pragma once

// Returns true once another game is connected (the link is open), false
// when the player went back to the menu.
bool network_screen();

// Hosting, after a stranger was sent away before it chose a character
// (the link waits again): the waiting screen comes back until a real guest
// is connected (true) or the player stops (false).
bool wait_again_for_guest();

// Shows why the network game ended over the screen as it is, until a key
// or a click or a few seconds have passed, then forgets the link.
void show_network_ending();
