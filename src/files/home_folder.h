// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own folder among the user's files, for a game started from the
// desktop menu, whose current folder is the home folder itself: kirr.ini
// and kirr_pic.pcx then go to $XDG_DATA_HOME/kirr, by default
// ~/.local/share/kirr.
#pragma once
#include <string>

struct home_folder_choice {
    std::string path;     // the folder, or empty when there is none
    std::string message;  // why there is none, or what was ignored; may be empty
};

// The folder for the given values of XDG_DATA_HOME and HOME (null when not
// set). An empty XDG_DATA_HOME counts as not set; a relative one is ignored,
// as the XDG base directory rules say, and the message says so. With no
// usable XDG_DATA_HOME, HOME must be an absolute path.
home_folder_choice choose_home_folder(const char *xdg_data_home, const char *home);

// Makes `path` a folder, with its missing parents, each with mode 0700.
// Returns 0, or the errno value of the first step that failed together with
// the folder it failed on in `failed_at`.
int make_folders(const std::string &path, std::string &failed_at);

struct home_folder_entry {
    bool entered;
    std::string message;  // one line, without a line break; may be empty
};

// Makes the game's folder from the environment (see choose_home_folder) and
// changes into it. When that cannot be done, the current folder stays and
// the message says why.
home_folder_entry enter_home_folder();
