// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/cycle254.h"

#include <atomic>
#include <cstdint>

#include "present/allegro.h"
#include "present/display.h"
#include "present/palette_roles.h"
#include "present/exit_hooks.h"

namespace {

// The three values live in one word, so that the main flow's reset and the
// timer thread's step never see each other half done.
std::atomic<uint32_t> packed_state;
bool installed = false;

// Red goes in bits 0-7, blue in bits 8-15 and step as a signed byte in bits 16-23, so {0, 63, +1}
// packs to 0x013F00 and a step of -1 becomes 0xFF in the top byte.
uint32_t pack(cycle254_state s)
{
    return uint32_t(uint8_t(s.red)) | uint32_t(uint8_t(s.blue)) << 8 |
           uint32_t(uint8_t(int8_t(s.step))) << 16;
}

cycle254_state unpack(uint32_t w)
{
    // The step byte is sign-extended through int8_t, so 0xFF comes back as -1.
    return {int(w & 0xff), int((w >> 8) & 0xff), int(int8_t(uint8_t((w >> 16) & 0xff)))};
}

// Stores the start state when this file's statics are initialised.
struct start_state_setter {
    start_state_setter() { packed_state.store(pack(CYCLE254_START)); }
} set_start_state;

}  // namespace

cycle254_state next_cycle254_state(cycle254_state s)
{
    s.red += s.step;
    s.blue -= s.step;
    // From {0, 63, +1} red climbs and blue falls by one a call until blue reaches 0 at red 63,
    // where step turns to -1; at red 0 it turns back to +1.
    if (s.red == 0) s.step = +1;
    if (s.blue == 0) s.step = -1;
    return s;
}

void cycle254()
{
    uint32_t old_word = packed_state.load();
    cycle254_state next;
    // Retries when reset_cycle254 stored a new word between the load and the exchange, so a reset
    // is never overwritten by a step worked out from the old state.
    do {
        next = next_cycle254_state(unpack(old_word));
    } while (!packed_state.compare_exchange_weak(old_word, pack(next)));
    RGB colour = {uint8_t(next.red), 0, uint8_t(next.blue), 0};
    change_colour(CYCLED_COLOUR, colour);
}
END_OF_FUNCTION(cycle254)

cycle254_state current_cycle254_state() { return unpack(packed_state.load()); }

void reset_cycle254() { packed_state.store(pack(CYCLE254_START)); }

void lock_cycle254()
{
    LOCK_VARIABLE(packed_state);
    LOCK_FUNCTION(cycle254);
}

void install_cycle254()
{
    // A second install does nothing, so the routine is never installed twice.
    if (installed) return;
    if (install_int(cycle254, 20) != 0) leave_with_fatal_error("Can not install interrupt routine cycle254()\n");
    installed = true;
}

void remove_cycle254()
{
    if (!installed) return;
    remove_int(cycle254);
    installed = false;
}

bool cycle254_installed() { return installed; }
