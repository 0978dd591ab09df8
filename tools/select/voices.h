// SPDX-License-Identifier: GPL-3.0-or-later
// The characters' shouts: their synthesised calls and the dressing that
// makes them shouts.
#pragma once
#include "sounds/synth.h"

// How long the room echo rings on after the speech, in samples at
// effect_rate: the shout is that much longer than the speech.
constexpr size_t room_echo_tail = effect_rate / 10;

// The play_sample volume character select plays a voice at.
constexpr int voice_volume = 80;
// The loudness every voice is set to as the game plays it (mean of the
// plain and the weighted level of the loudest 50 ms, dB of full scale).
constexpr double voice_loudness = -18.0;

// Speech at effect_rate made a shout: doubled by a copy 1.5 % higher and
// 17 ms late, given a short room echo (reflections 23 to 89 ms late) and
// tilted 4 dB down above 2.5 kHz. Empty or silent speech stays so.
wave shouted(const wave &speech);

// The shout pressed for loudness: its pulses spread over their periods by
// all-pass filters, `push` times its own peak into a look-ahead limiter with
// a ceiling of 1. Never clipped: a pure tone stays a pure tone. Silence
// stays silent.
wave pressed(const wave &shout, double push);

// The bare call of character 0..3 as the synthesiser speaks it, before the
// dressing.
wave spoken_call(int character);
