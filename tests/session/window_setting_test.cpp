// SPDX-License-Identifier: GPL-3.0-or-later
// The Window line of kirr.ini: read from among the other lines, and written
// back as the value the game keeps.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "present/display_mode.h"
#include "session/settings.h"

namespace {

struct window_case {
    const char *name;
    std::string file;
    bool full;
    int scale;
    const char *written;  // the Window line's value written back; "" for none
};

void PrintTo(const window_case &k, std::ostream *out) { *out << k.name; }

class window_line : public ::testing::TestWithParam<window_case> {};

TEST_P(window_line, read_and_written_back)
{
    const window_case &k = GetParam();
    window_scale = LARGEST_FITTING_SCALE;
    full_screen = false;
    std::string copy = k.file;
    FILE *in = fmemopen(copy.data(), copy.size(), "r");
    ASSERT_NE(in, nullptr);
    read_window_setting_from(in);
    std::fclose(in);
    EXPECT_EQ(full_screen, k.full);
    EXPECT_EQ(window_scale, k.scale);
    EXPECT_STREQ(describe_window_setting().text, k.written);
}

const char *const FIVE_LINES = "; Automatically Generated file - Will be overwritten\n\nMIDI = 220\nDIGI = 220\n; EOF\n";

INSTANTIATE_TEST_SUITE_P(
    lines, window_line,
    ::testing::Values(window_case{"no_line_keeps_the_largest", FIVE_LINES, false, LARGEST_FITTING_SCALE, ""},
                      window_case{"a_scale", std::string(FIVE_LINES) + "Window = 2", false, 2, "2"},
                      window_case{"full_screen", std::string(FIVE_LINES) + "Window = full", true, 0, "full"},
                      // The scale written beside full screen is the window F11 goes back to.
                      window_case{"full_screen_and_a_scale", "Window = full 1\n", true, 1, "full 1"},
                      window_case{"full_after_a_scale_keeps_it", "Window = 3\nWindow = full\n", true, 3, "full 3"},
                      window_case{"full_with_garbage_after", "Window = full banana\n", true, 0, "full"},
                      window_case{"lower_case_no_spaces", "window=FULL\n", true, 0, "full"},
                      window_case{"leading_spaces", "   Window = 3\n", false, 3, "3"},
                      window_case{"blanks_first", "\t Window = 3\n", false, 3, "3"},
                      window_case{"byte_order_mark_first", "\xEF\xBB\xBFWindow = 3\n", false, 3, "3"},
                      // Only the whole word: not another word that begins with W.
                      window_case{"another_word_with_w", "Wallpaper = 1\nwin = 2\nWindows = 3\n", false,
                                  LARGEST_FITTING_SCALE, ""},
                      window_case{"garbage_gives_the_largest", "Window = banana\n", false, LARGEST_FITTING_SCALE, ""},
                      window_case{"zero_gives_the_largest", "Window = 0\n", false, LARGEST_FITTING_SCALE, ""},
                      window_case{"negative_gives_the_largest", "Window = -2\n", false, LARGEST_FITTING_SCALE, ""},
                      window_case{"huge_gives_the_largest", "Window = 99999999999999\n", false,
                                  LARGEST_FITTING_SCALE, ""},
                      window_case{"no_equals_is_ignored", "Window 2\n", false, LARGEST_FITTING_SCALE, ""},
                      window_case{"last_line_wins", "Window = full\nWindow = 2\n", false, 2, "2"},
                      // The volume reader's letters are not a Window line.
                      window_case{"volume_lines_untouched", "MIDI = 2\nDIGI = 3\n", false, LARGEST_FITTING_SCALE,
                                  ""}),
    [](const auto &info) { return std::string(info.param.name); });

// The old reader sees none of the Window line: its first letter is neither
// M nor D.
TEST(window_line, ignored_by_the_volume_reader)
{
    std::string text = "Window = 2\nWindow = full\n";
    FILE *in = fmemopen(text.data(), text.size(), "r");
    ASSERT_NE(in, nullptr);
    int midi = 220, digi = 220;
    char *echo_text = nullptr;
    size_t echo_size = 0;
    FILE *echo = open_memstream(&echo_text, &echo_size);
    read_settings_from(in, midi, digi, echo);
    std::fclose(echo);
    std::fclose(in);
    EXPECT_EQ(midi, 220);
    EXPECT_EQ(digi, 220);
    EXPECT_EQ(echo_size, 0u);
    std::free(echo_text);
}

}  // namespace
