// SPDX-License-Identifier: GPL-3.0-or-later
// The dressing of the characters' spoken names into shouts.
#pragma once
#include "sounds/synth.h"

// How long the room echo rings on after the speech, in samples at
// effect_rate: the shout is that much longer than the speech.
constexpr size_t room_echo_tail = effect_rate / 10;

// Speech at effect_rate made a shout: doubled by a copy 1.5 % higher and
// 17 ms late, given a short room echo (reflections 23 to 89 ms late), then
// scaled to a peak of 1 and soft-clipped. Empty or silent speech stays so.
wave shouted(const wave &speech);
