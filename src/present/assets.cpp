// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/assets.h"

DATAFILE *images = nullptr;
