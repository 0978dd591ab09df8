// SPDX-License-Identifier: GPL-3.0-or-later
// The one place the game includes Allegro. Allegro 4.4 marks its old text
// calls (text_mode, textout, textout_centre) deprecated; the game is written
// for that interface, so the deprecation markers are turned into plain
// declarations here, once.
#pragma once

#define AL_FUNC_DEPRECATED(type, name, args) AL_FUNC(type, name, args)
#define AL_PRINTFUNC_DEPRECATED(type, name, args, a, b) AL_PRINTFUNC(type, name, args, a, b)
#define AL_INLINE_DEPRECATED(type, name, args, code) AL_INLINE(type, name, args, code)

#include <allegro.h>

// Allegro's screen is the scaled display, which only the display step
// touches; every screen of the game draws on game_screen (present/display.h).
#ifndef KIRR_DISPLAY_OWNER
#define screen game_screen_not_allegros_screen
#endif
