// SPDX-License-Identifier: GPL-3.0-or-later
// Throw-away folders for the tests of the files the game writes.
#pragma once
#include <set>
#include <string>

// A new empty folder under /tmp; its path.
std::string make_folder();
// Removes the folder and everything in it, whatever the permissions.
void remove_folder(const std::string &folder);
// The whole content of a file ("" when it cannot be read).
std::string file_text(const std::string &path);
// Writes a file with exactly this content.
void put_file(const std::string &path, const std::string &text);
// The names in a folder, without "." and "..".
std::set<std::string> folder_entries(const std::string &folder);
