# SPDX-License-Identifier: GPL-3.0-or-later
"""The Debian package: `cmake --build build --target package` makes
build/kirr_<version>_amd64.deb; unpacked into an empty root it holds the
program, data and desktop integration where Debian keeps a game's files, a
copyright file that names every licence, dependencies on the libraries the
program links, and the game in it runs from another folder. lintian finds
nothing that is an error or a warning."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402
from installed_copy import (METAINFO, check_desktop_launch,  # noqa: E402
                            check_desktop_metadata, check_runs_from_another_folder,
                            files_below)

BUILD_DIR = os.path.dirname(h.GAME_DIR)

PACKAGED_FILES = (
    ["usr/games/kirr",
     "usr/share/applications/kirr.desktop",
     "usr/share/icons/hicolor/48x48/apps/kirr.png",
     "usr/share/icons/hicolor/scalable/apps/kirr.svg",
     "usr/share/metainfo/" + METAINFO,
     "usr/share/man/man6/kirr.6.gz",
     "usr/share/doc/kirr/copyright",
     "usr/share/doc/kirr/changelog.gz",
     "usr/share/lintian/overrides/kirr"]
    + ["usr/share/games/kirr/" + name for name in h.DATA_FILES])

# Which licence covers which packaged file, as the copyright file must say.
LICENCES = [
    ("*", "GPL-3+"),
    ("usr/share/games/kirr/patches.dat", "GPL-2+ with Freepats exception"),
    ("usr/share/games/kirr/images.dat", "GPL-3+ and OFL-1.1 and Bitstream-Vera"),
]


def project_version():
    with open(os.path.join(BUILD_DIR, "CMakeCache.txt")) as cache:
        return re.search(r"^CMAKE_PROJECT_VERSION:\w+=(.+)$", cache.read(), re.M).group(1)


def run(*command):
    return subprocess.run(list(command), capture_output=True, text=True)


def paragraphs(text):
    """The paragraphs of a Debian control-style file as lists of
    (field, value) pairs; continuation lines join their field's value."""
    found = []
    for block in re.split(r"\n\s*\n", text.strip()):
        fields = []
        for line in block.splitlines():
            if line.startswith((" ", "\t")):
                field, value = fields[-1]
                fields[-1] = (field, value + "\n" + line.strip())
            else:
                field, _, value = line.partition(":")
                fields.append((field, value.strip()))
        found.append(fields)
    return found


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        built = run("cmake", "--build", BUILD_DIR, "--target", "package")
        if built.returncode != 0:
            raise AssertionError("the package target failed:\n" + built.stdout + built.stderr)
        cls.deb = os.path.join(BUILD_DIR, "kirr_%s_amd64.deb" % project_version())
        if not os.path.isfile(cls.deb):
            raise AssertionError("no %s after the package target:\n%s" % (cls.deb, built.stdout))
        cls.root = tempfile.mkdtemp(prefix="kirr_deb_root_")
        unpacked = run("dpkg-deb", "-x", cls.deb, cls.root)
        if unpacked.returncode != 0:
            raise AssertionError("dpkg-deb -x failed:\n" + unpacked.stderr)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root, ignore_errors=True)

    def test_files_lie_where_debian_keeps_a_games_files(self):
        self.assertEqual(sorted(files_below(self.root)), sorted(PACKAGED_FILES))
        self.assertTrue(os.access(os.path.join(self.root, "usr/games/kirr"), os.X_OK))
        check_desktop_metadata(self, os.path.join(self.root, "usr/share"))
        # Manual page and changelog as Debian keeps them: gzip without a name
        # or time stamp inside (bytes 4..7 are the time).
        for name in ("usr/share/man/man6/kirr.6.gz", "usr/share/doc/kirr/changelog.gz"):
            with open(os.path.join(self.root, name), "rb") as f:
                header = f.read(10)
            self.assertEqual(header[:2], b"\x1f\x8b", name)
            self.assertEqual(header[3] & 0x08, 0, "%s keeps a file name" % name)
            self.assertEqual(header[4:8], b"\0\0\0\0", "%s keeps a time stamp" % name)

    def test_control_names_the_package_and_what_it_needs(self):
        fields = dict(paragraphs(run("dpkg-deb", "-f", self.deb).stdout)[0])
        self.assertEqual(fields["Package"], "kirr")
        self.assertEqual(fields["Version"], project_version())
        self.assertEqual(fields["Architecture"], "amd64")
        self.assertEqual(fields["Section"], "games")
        depends = [d.split()[0] for d in fields["Depends"].split(", ")]
        for needed in ("liballegro4.4", "libc6", "libstdc++6"):
            self.assertIn(needed, depends)

    def test_copyright_names_every_licence_with_its_text(self):
        with open(os.path.join(self.root, "usr/share/doc/kirr/copyright")) as f:
            found = paragraphs(f.read())
        self.assertEqual(found[0][0],
                         ("Format", "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"))
        files = {dict(p)["Files"]: dict(p)["License"] for p in found if "Files" in dict(p)}
        for pattern, licence in LICENCES:
            self.assertEqual(files.get(pattern), licence, pattern)
        # Every licence named has a paragraph of its own with its text, and a
        # text that points to Debian's copy points to one that is there.
        texts = {dict(p)["License"].split("\n")[0]: dict(p)["License"]
                 for p in found if list(dict(p)) == ["License"]}
        for licence in {n for names in files.values() for n in names.split(" and ")}:
            with self.subTest(licence):
                self.assertIn(licence, texts)
                self.assertGreater(len(texts[licence].splitlines()), 5)
                for copy in re.findall(r'"(/usr/share/common-licenses/[^"]+)"', texts[licence]):
                    self.assertTrue(os.path.isfile(copy), copy)

    def test_lintian_finds_no_error_or_warning(self):
        checked = run("lintian", "--fail-on", "error,warning", self.deb)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)

    def test_packaged_game_runs_from_another_folder(self):
        check_runs_from_another_folder(self, os.path.join(self.root, "usr/games/kirr"))

    def test_desktop_launch_leaves_nothing_loose_in_the_home_folder(self):
        check_desktop_launch(self, os.path.join(self.root, "usr/games/kirr"),
                             os.path.join(self.root, "usr/share"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
