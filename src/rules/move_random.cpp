// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/move_random.h"

namespace {

// SplitMix64: a 64-bit counter stepped by an odd constant and mixed; every
// seed gives a full-period stream of well-spread numbers.
std::uint64_t next_mixed(std::uint64_t &state)
{
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

move_random seeded_move_random(std::uint64_t seed) { return {seed}; }

move_random move_random_for(std::uint64_t match_seed, int move_number)
{
    std::uint64_t mixer = match_seed ^ (0xd1b54a32d192ed03ULL * static_cast<std::uint64_t>(move_number + 1));
    return {next_mixed(mixer)};
}

long draw_number(move_random &r) { return static_cast<long>(next_mixed(r.state) >> 33); }
