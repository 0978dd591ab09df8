// SPDX-License-Identifier: GPL-3.0-or-later
#include "fighters/roster.h"

// Each move string and its height string have one character per attack step and the same length.
// The last field is the highest move letter minus 'A': 'P' gives 15 for Kirr Li.
const character roster[ROSTER_SIZE] = {
    {"Kirr Li", "kirrli.dat", "kirrli2.dat", 8, 1200,
     "GGIJKIJKIJKIJKLMNOPMNOPMNOPMNOPMNOPMNOPMNOP",
     "000000000000000hhhhhhhhhhhhhhhhhhhhhhhhhhhh", 15},
    {"Rkirr", "rkirr.dat", "rkirr2.dat", 8, 1000,
     "GGHIJHIJHIJHIJHIJHIJGGKLKKLLKKKLLL",
     "00hhhhhhhhhhhhhhhhhh00phpxphpx\x7fxph", 11},
    {"Zang'kirr", "zangkirr.dat", "zangkir2.dat", 4, 800,
     "GGHHIAJJJJJKLMNKLMNKLMNKLMNKLMNKLMNKLMNKLMN",
     "000000qvzvq00000000000000000000000000000000", 13},
    {"Bob", "bob.dat", "bob2.dat", 8, 900,
     "GGHHHIJKIJKIJKLMNOLMNOLMNO",
     "00hjh000000000dhjfdhjfdhjf", 14},
};
