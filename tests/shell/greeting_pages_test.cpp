// SPDX-License-Identifier: GPL-3.0-or-later
// The three console greeting pages: their length on the console, how they
// begin and end, and that every line fits an 80-column text screen.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "shell/greeting_pages.h"

namespace {

// One greeting page as the tests see it: its number for messages, its array of strings and how
// many strings there are; a string may hold more than one line feed, so text_lines need not equal
// the number of console lines.
struct page {
    int number;
    const char *const *lines;
    int text_lines;
};

// The console lines a page prints, in order (each entry ends in a line feed).
std::vector<std::string> console_lines(const page &p)
{
    // Splits the page's strings at every line feed, so a string holding "a\nb\n" gives two console
    // lines; characters after the last line feed stay in current.
    std::vector<std::string> out;
    std::string current;
    for (int i = 0; i < p.text_lines; ++i)
        for (const char *c = p.lines[i]; *c; ++c) {
            if (*c == '\n') {
                out.push_back(current);
                current.clear();
            } else {
                current += *c;
            }
        }
    // Text left in current after the last string was never pushed, so a page whose last string
    // lacks its line feed fails here instead of silently losing its last line.
    EXPECT_EQ(current, "") << "page " << p.number << " must end with a line feed";
    return out;
}

const page pages[3] = {{1, GREETING_PAGE_1, GREETING_PAGE_1_LINES},
                       {2, GREETING_PAGE_2, GREETING_PAGE_2_LINES},
                       {3, GREETING_PAGE_3, GREETING_PAGE_3_LINES}};

TEST(greeting_pages, have_their_text_and_console_line_counts)
{
    // Shown counts exceed text counts where strings hold extra line feeds: page 3's 16 strings
    // print 19 console lines.
    const int text_lines[3] = {20, 21, 16}, shown_lines[3] = {21, 22, 19};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pages[i].text_lines, text_lines[i]) << "page " << i + 1;
        EXPECT_EQ(console_lines(pages[i]).size(), size_t(shown_lines[i])) << "page " << i + 1;
    }
}

TEST(greeting_pages, every_text_line_is_one_line_of_at_most_77_characters)
{
    for (const page &p : pages) {
        for (int i = 0; i < p.text_lines; ++i) {
            std::string line = p.lines[i];
            ASSERT_FALSE(line.empty());
            EXPECT_EQ(line.back(), '\n') << "page " << p.number << " line " << i;
            // A tab's width on the console is not one character, so it would slip past the length
            // check below.
            EXPECT_EQ(line.find('\t'), std::string::npos) << "page " << p.number << " line " << i;
        }
        // The length limit is checked on the split console lines, since one string may print
        // several lines.
        for (const std::string &shown : console_lines(p))
            EXPECT_LE(shown.size(), 77u) << "page " << p.number << ": \"" << shown << "\"";
    }
}

TEST(greeting_pages, begin_and_end_as_the_reader_expects)
{
    std::vector<std::string> one = console_lines(pages[0]), two = console_lines(pages[1]),
                             three = console_lines(pages[2]);
    // Matches "Press any key" or "press a key" and whatever follows; regex_search also allows text
    // before it on the line.
    const std::regex asks_for_a_key("[Pp]ress (any|a) key.*");

    EXPECT_EQ(one.front(), "");
    EXPECT_TRUE(std::regex_search(one.back(), asks_for_a_key)) << one.back();

    EXPECT_EQ(two[0], "");
    EXPECT_NE(two[1].find("Thank"), std::string::npos) << two[1];
    EXPECT_LE(two[1].size(), 40u) << "a short thank-you line";
    EXPECT_TRUE(std::regex_search(two.back(), asks_for_a_key)) << two.back();

    EXPECT_EQ(three.front(), "");
    // Stops the test before the indexing from the end when page 3 has fewer than three lines.
    ASSERT_GE(three.size(), 3u);
    // For a page of 19 console lines, indices 16 and 17 must be empty and index 18 must hold a run
    // of four digits.
    EXPECT_EQ(three[three.size() - 3], "");
    EXPECT_EQ(three[three.size() - 2], "");
    EXPECT_TRUE(std::regex_search(three.back(), std::regex("[0-9]{4}"))) << "signed with a date: " << three.back();
    EXPECT_NE(three[three.size() - 4], "") << "exactly two empty lines before the signature";
}

}  // namespace
