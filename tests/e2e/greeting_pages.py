# SPDX-License-Identifier: GPL-3.0-or-later
"""What every greeting page must look like, for the tests that see it."""

PAGE_LINES = (21, 22, 19)
MAX_LINE_LENGTH = 77


def split_pages(greeting):
    """Cuts the greeting after 21 and 21 + 22 line feeds."""
    lines = greeting.split("\n")
    first_end, second_end = PAGE_LINES[0], PAGE_LINES[0] + PAGE_LINES[1]
    return ["\n".join(lines[:first_end]) + "\n",
            "\n".join(lines[first_end:second_end]) + "\n",
            "\n".join(lines[second_end:])]


class PageChecks:
    """Checks of one page's shape; the text itself is the author's."""

    def check_page(self, number, page):
        lines = page.split("\n")
        self.assertEqual(page.count("\n"), PAGE_LINES[number - 1],
                         "page %d should have %d lines: %r" % (number, PAGE_LINES[number - 1], page))
        self.assertTrue(page.endswith("\n"), "page %d ends inside a line: %r" % (number, page))
        self.assertEqual(lines[0], "", "page %d should begin with an empty line" % number)
        for line in lines:
            self.assertLessEqual(len(line), MAX_LINE_LENGTH, "page %d line too long: %r"
                                 % (number, line))
        last = lines[-2]
        if number < 3:
            self.assertIn("key", last.lower(), "page %d should end asking for a key: %r"
                          % (number, last))
        if number == 2:
            self.assertTrue(lines[1].strip(), "page 2 should open with a thank-you line")
        if number == 3:
            self.assertEqual(lines[-4:-2], ["", ""],
                             "page 3 should end in two empty lines and the signature: %r" % page)
            self.assertTrue(any(c.isdigit() for c in last),
                            "the signature line should carry a date: %r" % last)
