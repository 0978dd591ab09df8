// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/replays.h"

// Starts empty, so a run given no -replay stays an ordinary one.
std::vector<match_record> matches_to_replay;
