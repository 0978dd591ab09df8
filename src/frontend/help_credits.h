// SPDX-License-Identifier: GPL-3.0-or-later
// The help picture and the credits page, both left with ESC.
#pragma once

void show_help();
void show_credits();
