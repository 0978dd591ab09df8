// SPDX-License-Identifier: GPL-3.0-or-later
// Before the window opens: the recording to replay is read and checked, the
// file to record into is opened. Anything wrong ends the program with one
// line on standard error and exit status 2.
#pragma once

constexpr int RECORDING_FAULT_STATUS = 2;

void prepare_recordings();
