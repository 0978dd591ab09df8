// SPDX-License-Identifier: GPL-3.0-or-later
// The recorded matches this run plays instead of the menu, given with
// -replay; empty when the run is an ordinary one.
#pragma once
#include <vector>

#include "rules/recording.h"

extern std::vector<match_record> matches_to_replay;
