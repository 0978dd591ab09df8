// SPDX-License-Identifier: GPL-3.0-or-later
// Allegro's own dat tool lists every object of every game datafile, each
// with a name.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "present/allegro.h"

namespace {

// Runs Allegro's dat tool with -l on the file, folding its error output into the same stream, and
// keeps only lines starting with "- ", which the test takes as one line per object in load order;
// if the tool cannot be started the list comes back empty.
std::vector<std::string> dat_listing(const std::string &file)
{
    std::vector<std::string> lines;
    std::string command = "dat -l " + file + " 2>&1";
    FILE *p = popen(command.c_str(), "r");
    if (!p) return lines;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) {
        std::string line(buf);
        // rfind from position 0 is a prefix test: it matches only at the start of the line.
        if (line.rfind("- ", 0) == 0) lines.push_back(line);
    }
    pclose(p);
    return lines;
}

TEST(dat_listing, lists_every_object_by_name)
{
    const char *const files[] = {"images.dat", "select.dat", "kirrli.dat", "kirrli2.dat", "rkirr.dat",
                                 "rkirr2.dat", "zangkirr.dat", "zangkir2.dat", "bob.dat", "bob2.dat"};
    for (const char *file : files) {
        DATAFILE *dat = load_datafile(file);
        ASSERT_NE(dat, nullptr) << file;
        std::vector<std::string> lines = dat_listing(file);
        int count = 0;
        // Object count and listing line share an index, so the tool must list objects in the order
        // the loader returns them.
        for (; dat[count].type != DAT_END; ++count) {
            const char *name = get_datafile_property(dat + count, DAT_NAME);
            ASSERT_STRNE(name, "") << file << " object " << count << " has no name";
            ASSERT_LT(size_t(count), lines.size()) << file << ": dat lists fewer objects";
            EXPECT_NE(lines[size_t(count)].find(name), std::string::npos)
                << file << " object " << count << ": " << lines[size_t(count)];
        }
        // Catches a listing with more object lines than the loader returned.
        EXPECT_EQ(lines.size(), size_t(count)) << file;
        unload_datafile(dat);
    }
}

}  // namespace
