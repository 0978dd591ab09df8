// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the console greeting. Each entry is one line of output; a
// leading "\n" adds an empty line before it.
#include "shell/greeting_pages.h"

// Each entry is printed with a bare %s, so its own "\n" is the only line break. The last entry
// asks for a key because greeting_mode waits for one after this page.
const char *const GREETING_PAGE_1[] = {
    "\nHello, and welcome to Kirr!\n",
    "\n",
    "This is a letter from the people who made the game, for whoever typed\n",
    "'kirr -greet' to see what the babble is about. Here it is.\n",
    "\n",
    "Kirr! began as a board game played with buttons on a kitchen table: a\n",
    "grid, two colours of buttons and one rule. Drop a button in a square;\n",
    "when a square holds as many buttons as it has neighbours, it bursts and\n",
    "throws one button to each of them, and every button it throws is yours.\n",
    "One drop can set off a whole chain of bursts across the board, and the\n",
    "board changes hands in a second. It is easy to learn and hard to put down.\n",
    "\n",
    "The computer version keeps the table small, six squares by four, so that\n",
    "a game lasts a few minutes and a chain can still surprise you. We added\n",
    "walls, which soak up three pieces each before they crumble, so that you\n",
    "have something to do when the board turns against you.\n",
    "\n",
    "And since watching numbers change is no fun, two fighters brawl at the\n",
    "foot of the screen while the chains run. They never change the game.\n",
    "Press any key for more...\n",
};
// The count is taken with sizeof here, where the array's full size is visible. The header declares
// the arrays without a size, so other files get the count only from these constants. Page 1 has 20
// entries, so this is 20.
const int GREETING_PAGE_1_LINES = sizeof GREETING_PAGE_1 / sizeof GREETING_PAGE_1[0];

// The leading "\n" of the first entry leaves an empty line between the prompt that ended page 1
// and this page. Like page 1, this page closes with a prompt, which the second wait in
// greeting_mode answers.
const char *const GREETING_PAGE_2[] = {
    "\nThank you for playing!\n",
    "\n",
    "A few words on the fighters. There are four of them: Kirr Li, quick\n",
    "and light on her feet; Rkirr, who likes to jump; Zang'kirr, the heavy\n",
    "one, who flies higher than you would think; and Bob, who is just Bob.\n",
    "Each of them has a voice and a pitch of their own, so with a little\n",
    "practice you can hear whose chain is running with your eyes closed.\n",
    "\n",
    "Every picture, tune and sound in the game was made for it by program:\n",
    "the fighters are drawn pose by pose from stick figures, the music is\n",
    "written note by note for General MIDI and played with the freepats\n",
    "instruments, and the letters come from the Terminus and DejaVu fonts.\n",
    "The game itself is built on the Allegro game programming library.\n",
    "\n",
    "Some advice for your first games. Corners burst after two pieces, edges\n",
    "after three, the middle after four. A square that is one piece short\n",
    "flashes red and blue: drop there and it bursts at once. Keep your\n",
    "squares apart from your opponent's full ones, and save a wall for the\n",
    "moment a chain is about to roll over you. Hold Shift after a move if\n",
    "you just want to watch your fighter show off.\n",
    "Press any key for the last page...\n",
};
// This page has 21 entries, counted the same way, so adding or removing a line needs no other
// edit.
const int GREETING_PAGE_2_LINES = sizeof GREETING_PAGE_2 / sizeof GREETING_PAGE_2[0];

// The last page has no prompt, because greeting_mode prints it, puts the terminal back and exits
// with status 0. The kirr.ini it names is SETTINGS_FILE in settings.h, and the two must be kept
// alike.
const char *const GREETING_PAGE_3[] = {
    "\nThe keys, once more: the arrow keys move your cursor, Enter or Space\n",
    "drops a piece, W drops a wall, ESC opens the options (music and effect\n",
    "volumes, back to the menu, or quit), and F1 saves a picture of the\n",
    "screen as kirr_pic.pcx in the folder you started the game from.\n",
    "\n",
    "Your volume settings are kept in kirr.ini in that same folder. Delete\n",
    "it to go back to the defaults.\n",
    "\n",
    "If the game has no sound on your machine, start it with 'kirr !' and\n",
    "it will play in silence, at exactly the same speed.\n",
    "\n",
    "That is all. Go and play a game, and may your chains be long.\n",
    "\n",
    "Thank you again for giving it a try.\n",
    "Best wishes,\n",
    "\n\n   -- The Kirr! team, 13 December 2026\n",
};
// This page has 16 entries. The final one begins with two "\n", so two empty lines come before the
// signature.
const int GREETING_PAGE_3_LINES = sizeof GREETING_PAGE_3 / sizeof GREETING_PAGE_3[0];
