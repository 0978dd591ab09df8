# SPDX-License-Identifier: GPL-3.0-or-later
"""Playing Kirr! from the end-to-end tests: reading the game's own data files,
walking the menu and character select with real keys, taking the game's F1
screenshot, and recognising what the screen shows (menu, overlay, banner).

Builds on harness.py.  Standard library only.
"""

import contextlib
import os
import struct
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402

# ---------------------------------------------------------------- datafiles

# images.dat objects the tests look at.
PIECE_PICTURE_2 = 1
STATUS_FONT = 2
MAIN_FONT = 3
GAME_PALETTE = 8
PIECE_PICTURE_1 = 10
FRAME_TILE = 11
WALL_PICTURE_3 = 12
HELP_PICTURE = 16
MENU_PICTURE = 17

# Palette roles of our game palette.
INK = 0
BLACK = 1
WHITE = 253
CYCLED = 254
BANNER = 255

ROSTER_NAMES = ["Kirr Li", "Rkirr", "Zang'kirr", "Bob"]
# Each character's datafile for the left (player 1) and right (player 2) fighter.
ROSTER_FILES = [("kirrli.dat", "kirrli2.dat"), ("rkirr.dat", "rkirr2.dat"),
                ("zangkirr.dat", "zangkir2.dat"), ("bob.dat", "bob2.dat")]

UNPACKED_MAGIC = b"slh."
DATAFILE_MAGIC = b"ALL."


class Bitmap:
    """An 8-bit picture: palette indices, row by row."""

    def __init__(self, width, height, indices):
        self.width, self.height, self.indices = width, height, bytes(indices)

    def index(self, x, y):
        return self.indices[y * self.width + x]


class Font:
    """A monochrome font of one character range, as our datafiles hold it."""

    def __init__(self, first, glyphs):
        self.first = first
        self.glyphs = glyphs          # [(width, height, rows of 0/1)]

    def glyph(self, char):
        return self.glyphs[ord(char) - self.first]

    def text_length(self, text):
        return sum(self.glyph(c)[0] for c in text)

    def height(self):
        return max(g[1] for g in self.glyphs)

    def render(self, text, ink, background):
        """The text as a Bitmap drawn on an opaque background, the way the
        game's textout does with a text background colour."""
        width, height = self.text_length(text), self.height()
        pixels = bytearray([background]) * (width * height)
        x = 0
        for char in text:
            glyph_width, glyph_height, rows = self.glyph(char)
            for y in range(glyph_height):
                for dx in range(glyph_width):
                    if rows[y][dx]:
                        pixels[y * width + x + dx] = ink
            x += glyph_width
        return Bitmap(width, height, pixels)


def _read_bitmap(data):
    bits, width, height = struct.unpack(">hHH", data[:6])
    if bits != 8:
        raise ValueError("bitmap of %d bits, expected 8" % bits)
    return Bitmap(width, height, data[6:6 + width * height])


def _read_palette(data):
    """256 entries on the 0..63 scale."""
    return [tuple(data[4 * i:4 * i + 3]) for i in range(256)]


def _read_font(data):
    old_style, ranges = struct.unpack(">hh", data[:4])
    if old_style != 0 or ranges != 1 or data[4] != 1:
        raise ValueError("not a one-range monochrome font")
    first, last = struct.unpack(">ll", data[5:13])
    position, glyphs = 13, []
    for _ in range(first, last + 1):
        width, height = struct.unpack(">HH", data[position:position + 4])
        position += 4
        row_bytes = (width + 7) // 8
        rows = []
        for _ in range(height):
            row = data[position:position + row_bytes]
            position += row_bytes
            rows.append([(row[x // 8] >> (7 - x % 8)) & 1 for x in range(width)])
        glyphs.append((width, height, rows))
    return Font(first, glyphs)


_READERS = {b"BMP ": _read_bitmap, b"PAL ": _read_palette, b"FONT": _read_font}


def read_datafile(path):
    """The objects of an uncompressed Allegro datafile, in order: a Bitmap,
    a palette (list of (r, g, b) on 0..63) or a Font, or for other kinds the
    raw bytes."""
    with open(path, "rb") as source:
        data = source.read()
    if data[:4] != UNPACKED_MAGIC or data[4:8] != DATAFILE_MAGIC:
        raise ValueError("%s: not an uncompressed datafile" % path)
    count = struct.unpack(">l", data[8:12])[0]
    position, objects = 12, []
    while len(objects) < count:
        kind = data[position:position + 4]
        if kind == b"prop":
            size = struct.unpack(">l", data[position + 8:position + 12])[0]
            position += 12 + size
            continue
        packed, unpacked = struct.unpack(">ll", data[position + 4:position + 12])
        if packed != unpacked:
            raise ValueError("%s: compressed object" % path)
        body = data[position + 12:position + 12 + packed]
        position += 12 + packed
        reader = _READERS.get(kind)
        objects.append(reader(body) if reader else body)
    return objects


_datafiles = {}


def datafile(name):
    """The objects of one of the game's datafiles in KIRR_GAME_DIR (read once)."""
    if name not in _datafiles:
        _datafiles[name] = read_datafile(os.path.join(h.GAME_DIR, name))
    return _datafiles[name]


def images():
    return datafile("images.dat")


def game_palette():
    return images()[GAME_PALETTE]


def screen_colour(index):
    """The 24-bit colour a palette index of the game palette shows on the
    test X server."""
    return h.rgb_8bit(game_palette()[index])


# ---------------------------------------------------------------- board geometry

def cell_origin(column, row):
    return 48 + 96 * column, 31 + 93 * row


QUADRANT_W, QUADRANT_H = 32, 31
CELL_W, CELL_H = 64, 62

# Quadrant offsets within a cell.
BOTTOM_RIGHT = (32, 31)
BOTTOM_LEFT = (0, 31)
TOP_RIGHT = (32, 0)
TOP_LEFT = (0, 0)

STATUS_LINE_1_Y = 440
STATUS_LINE_2_Y = 450


def status_lines(name_1, score_1, name_2, score_2, walls_1, walls_2):
    line_1 = " %9s:  %d                                    %9s: %d      " % (
        name_1, score_1, name_2, score_2)
    line_2 = "     Walls:  %d                                        Walls: %d      " % (
        walls_1, walls_2)
    return line_1, line_2


def centred_text(font, text, ink, background):
    """(left x, Bitmap) of a text drawn centred on x 320."""
    picture = font.render(text, ink, background)
    return 320 - picture.width // 2, picture


# ---------------------------------------------------------------- screen checks

def area_matches(shot, left, top, picture):
    """Whether an F1 screenshot (harness.Pcx) shows the Bitmap at (left, top)
    exactly, index for index."""
    for y in range(picture.height):
        start = (top + y) * shot.width + left
        if shot.indices[start:start + picture.width] != \
                picture.indices[y * picture.width:(y + 1) * picture.width]:
            return False
    return True


def count_colour(image, colour, left=0, top=0, right=None, bottom=None):
    """How many pixels of a rectangle (right, bottom exclusive) show colour."""
    right = image.width if right is None else right
    bottom = image.height if bottom is None else bottom
    wanted = bytes(colour)
    count = 0
    for y in range(top, bottom):
        row = image.rgb[(y * image.width + left) * 3:(y * image.width + right) * 3]
        count += sum(1 for i in range(0, len(row), 3) if row[i:i + 3] == wanted)
    return count


def rows_equal(first, second, top, bottom):
    """Whether two grabs agree on rows top..bottom-1."""
    width = first.width * 3
    return first.rgb[top * width:bottom * width] == second.rgb[top * width:bottom * width]


BANNER_TOP, BANNER_BOTTOM = 135, 305


def banner_extent(image, winner_colour, row_step=1):
    """The victory banner's text in the band it moves in: its letters are
    palette entry 255, pure red (player 1) or pure blue (player 2) with a
    pulsing green.  Returns (pixel count, leftmost x, rightmost x, set of
    green levels seen); the x values are None when there are no pixels.
    A row_step above 1 looks at every so many rows only, for speed."""
    count, left, right, greens = 0, None, None, set()
    wanted_r, wanted_b = (255, 0) if winner_colour == "red" else (0, 255)
    width = image.width
    for y in range(BANNER_TOP, BANNER_BOTTOM, row_step):
        row = image.rgb[y * width * 3:(y + 1) * width * 3]
        for x in range(width):
            if row[3 * x] == wanted_r and row[3 * x + 2] == wanted_b:
                count += 1
                greens.add(row[3 * x + 1])
                left = x if left is None else min(left, x)
                right = x if right is None else max(right, x)
    return count, left, right, greens


def save_picture(image, folder, name):
    """Keeps a grab as a PPM in the given folder; returns its path."""
    path = os.path.join(folder, name + ".ppm")
    image.save_ppm(path)
    return path


def expected_rgb(picture):
    """A Bitmap's pixels as the screen shows them in the game palette: one
    bytes value per row."""
    colours = [bytes(screen_colour(i)) for i in range(256)]
    return [b"".join(colours[i] for i in picture.indices[y * picture.width:(y + 1) * picture.width])
            for y in range(picture.height)]


def shows_picture(image, left, top, picture, rows=None):
    """Whether a grab shows the Bitmap at (left, top) in full colour; rows
    limits the check to those rows of the picture."""
    expected = expected_rgb(picture)
    for y in (range(picture.height) if rows is None else rows):
        start = ((top + y) * image.width + left) * 3
        if image.rgb[start:start + picture.width * 3] != expected[y]:
            return False
    return True


def text_shown(image, font_object, text, centre_x, top, ink, background):
    """Whether a grab shows the text drawn centred on centre_x with the given
    ink on an opaque background."""
    picture = images()[font_object].render(text, ink, background)
    return shows_picture(image, centre_x - picture.width // 2, top, picture)


def text_alone_shown(image, font_object, text, centre_x, top, ink, background, left, right):
    """Whether a grab shows the text centred on centre_x and nothing else on
    its rows between x left and right (exclusive): only the background
    beside it, no piece of an earlier, wider text."""
    picture = images()[font_object].render(text, ink, background)
    start = centre_x - picture.width // 2
    bottom = top + picture.height
    plain = {screen_colour(background)}
    return shows_picture(image, start, top, picture) and \
        image.colours(left, top, start, bottom) <= plain and \
        image.colours(start + picture.width, top, right, bottom) <= plain


# ---------------------------------------------------------------- screens

def menu_shown(image):
    """The main menu, fully faded in: its picture's title art on top (the
    rows above the items) and its first item ("D)emo", which no other
    screen under that picture has there), with nothing written left of the
    items (the credits page, under the same picture, has its lines there)."""
    picture = images()[MENU_PICTURE]
    white = screen_colour(WHITE)
    first_item = images()[MAIN_FONT].render("D)emo", WHITE, picture.index(0, 0))
    return shows_picture(image, 0, 0, picture, rows=range(min(picture.height, 117))) and \
        shows_picture(image, 155, 170, first_item) and \
        count_colour(image, white, 40, 150, 150, 330) == 0


MENU_ITEMS = ["D)emo", "1) Player game", "2) Player game", "N)etwork game", "P)uzzles",
              "H)elp", "A)bout", "O)ptions", "Q)uit to OS"]
MENU_CREDIT_LINE = "Kirr! (c) 2026 the Kirr! team - made with Allegro"


def draw_text(pixels, width, font, text, left, top, ink):
    """Draws a text the way textout does with no text background: only the
    glyphs' set pixels, in ink, into a bytearray of palette indices."""
    x = left
    for char in text:
        glyph_width, glyph_height, rows = font.glyph(char)
        for y in range(glyph_height):
            for dx in range(glyph_width):
                if rows[y][dx]:
                    pixels[(top + y) * width + x + dx] = ink
        x += glyph_width


_whole_menu = []


def whole_menu_rgb():
    """The whole main menu screen as the game draws it, as RGB bytes: the
    screen cleared to the menu picture's top-left colour, the picture on top,
    the nine items at x 155 from y 170, 24 apart, and the credit line
    centred at y 440, all in the white index."""
    if not _whole_menu:
        picture, font = images()[MENU_PICTURE], images()[MAIN_FONT]
        width, height = h.SCREEN_WIDTH, h.SCREEN_HEIGHT
        pixels = bytearray([picture.index(0, 0)]) * (width * height)
        for y in range(min(picture.height, height)):
            pixels[y * width:y * width + width] = picture.indices[y * picture.width:y * picture.width + width]
        for n, text in enumerate(MENU_ITEMS):
            draw_text(pixels, width, font, text, 155, 170 + 24 * n, WHITE)
        draw_text(pixels, width, font, MENU_CREDIT_LINE, 320 - font.text_length(MENU_CREDIT_LINE) // 2, 440, WHITE)
        colours = [bytes(screen_colour(i)) for i in range(256)]
        _whole_menu.append(b"".join(colours[i] for i in pixels))
    return _whole_menu[0]


def whole_menu_shown(image):
    """The main menu fully faded in on every row, pixel for pixel.  A new
    screen reaches the window a band of rows at a time, top first, so a grab
    for which menu_shown holds may still show the last fade step's colours
    further down."""
    return image.rgb == whole_menu_rgb()


def network_screen_shown(image):
    """The network screen's choice: "H)ost a game" where the menu's first
    line stands, over the menu's picture."""
    background = images()[MENU_PICTURE].index(0, 0)
    return shows_picture(image, 155, 170, images()[MAIN_FONT].render("H)ost a game", WHITE, background))


def select_shown(image):
    """Character select: its caption."""
    return text_shown(image, MAIN_FONT, "Character Select", 320, 50, WHITE, BLACK)


def select_name_shown(image, side, name):
    """A name under the left (side 1) or right (side 2) half of character
    select, drawn on the black text background, with nothing of another
    name left beside it on its half (short of the "VS" in the middle)."""
    left, right = (1, 290) if side == 1 else (350, 639)
    return text_alone_shown(image, MAIN_FONT, name, 160 if side == 1 else 480, 390, WHITE, BLACK, left, right)


def board_shown(image):
    """The match screen in full colour: the frame's top-left tile."""
    return shows_picture(image, 16, 0, images()[FRAME_TILE])


def empty_options_band_shown(image):
    """The options band before its texts: rows 96..284 filled with the black
    index inside a frame in ink colour 0."""
    ink, black = screen_colour(INK), screen_colour(BLACK)
    frame = [image.pixel(x, y) for x in range(640) for y in (96, 284)] + \
            [image.pixel(x, y) for x in (0, 639) for y in range(96, 285)]
    return all(colour == ink for colour in frame) and image.colours(1, 97, 639, 284) == {black}


COMPUTER_LINE_Y = 130


def options_band_shown(image, midi, digi, computer="Random", score=None, replay=False):
    """The options band with both volumes and what applies where it is
    opened: over the menu or a match the computer's level and the take-back
    keys; over a network match the running score (`score`) in the level's
    place and no take-back keys; over a replay (`replay`) neither, and no
    way back to the menu.  Filled with the black index, framed and written
    in ink colour 0."""
    ink, black = screen_colour(INK), screen_colour(BLACK)
    frame = [image.pixel(x, y) for x in range(640) for y in (96, 284)] + \
            [image.pixel(x, y) for x in (0, 639) for y in range(96, 285)]
    if any(colour != ink for colour in frame):
        return False
    if image.colours(1, 97, 639, 106) != {black} or image.colours(1, 276, 639, 284) != {black}:
        return False
    plain = score is None and not replay
    lines = [("Options", 106),
             ("<ESC> To Return to the Replay" if replay else "<ESC> To Return to Game", 202),
             ("<Q> To Quit to System", 256)]
    if plain:
        lines.append(("Computer (use C): %s" % computer, COMPUTER_LINE_Y))
    elif score is not None:
        lines.append((score, COMPUTER_LINE_Y))
    if not replay:
        lines.append(("<R> To Return to Menu", 228))
    # The volumes change width as they change: their lines must be wiped
    # whole, with nothing of the number shown before left beside them.
    volumes = [("MIDI Volume (use +/-): %3d" % midi, 154),
               ("DIGI Volume (use </>): %3d" % digi, 178)]
    empty = []                                  # (left, top, right, bottom) left black
    if not plain:
        empty += [(1, 107, 200, 125), (440, 107, 639, 125)]     # no take-back keys
    if replay:
        empty += [(1, COMPUTER_LINE_Y, 639, 150), (1, 228, 639, 250)]
    return all(text_shown(image, MAIN_FONT, text, 320, y, INK, BLACK) for text, y in lines) and \
        all(text_alone_shown(image, MAIN_FONT, text, 320, y, INK, BLACK, 1, 639) for text, y in volumes) and \
        all(image.colours(*box) == {black} for box in empty)


def caption_shown(image, text):
    """The line of words under the status lines (whose turn it is, which
    replay), centred in the status font on a black box."""
    top = STATUS_LINE_2_Y + images()[STATUS_FONT].height() + 4
    return text_shown(image, STATUS_FONT, " %s " % text, 320, top, INK, BLACK)


class Session:
    """One running game under its own X server, in a fresh game folder, with
    the steps a player takes.  Use as a context manager."""

    def __init__(self, args=("!",), data_files=h.DATA_FILES, files=None, preexec=None,
                 prepare=None, screen=None, env=None, wrapper=None, user=None):
        """preexec, env, wrapper and user go to harness.Game; prepare, when
        given, is called with the GameFolder before the game starts (links,
        FIFOs); screen is the X server's size."""
        self.env = env
        self.wrapper = wrapper
        self.user = user
        self.args = list(args)
        self.screen = screen or (h.SCREEN_WIDTH, h.SCREEN_HEIGHT)
        self.data_files = data_files
        self.files = files
        self.preexec = preexec
        self.prepare = prepare
        self._stack = None

    def __enter__(self):
        self._stack = contextlib.ExitStack()
        try:
            self.xvfb = self._stack.enter_context(h.Xvfb(*self.screen))
            self.folder = self._stack.enter_context(
                h.GameFolder(data_files=self.data_files, files=self.files))
            if self.prepare:
                self.prepare(self.folder)
            self.game, self.window = self._stack.enter_context(
                h.started_game(self.folder, self.args, self.xvfb, preexec=self.preexec,
                               env=self.env, wrapper=self.wrapper, user=self.user))
        except BaseException:
            self._stack.close()
            raise
        return self

    def __exit__(self, *exc):
        self._stack.close()
        return False

    # -- keys and screen

    def press(self, key, hold=0.1):
        self.xvfb.press(key, hold)

    def grab(self):
        return self.xvfb.grab()

    def wait_screen(self, predicate, what, timeout=h.START_TIMEOUT):
        return self.xvfb.wait_screen(predicate, what, timeout)

    # -- the way to a match

    def wait_menu(self, timeout=h.START_TIMEOUT):
        return self.wait_screen(menu_shown, "the main menu", timeout)

    def start_two_player_match(self, second_character_steps=1, first_character_steps=0):
        """From the menu: "2", player 1 moves right the given number of times
        from Kirr Li and confirms, player 2 the same; waits for the board."""
        self.choose_two_characters(second_character_steps, first_character_steps)
        self.wait_board()
        return self.wait_turn(1)

    def choose_two_characters(self, second_character_steps=1, first_character_steps=0):
        """The same up to player 2's choice, without waiting for what follows."""
        self.press("2")
        self.wait_screen(lambda i: select_shown(i) and select_name_shown(i, 1, ROSTER_NAMES[0]),
                         "character select waiting for player 1")
        for _ in range(first_character_steps):
            self.press("Right")
        self.press("Return")
        self.wait_screen(lambda i: select_name_shown(i, 2, ROSTER_NAMES[0]),
                         "character select waiting for player 2")
        for _ in range(second_character_steps):
            self.press("Right")
        self.press("Return")

    def wait_board(self, timeout=h.START_TIMEOUT):
        return self.wait_screen(board_shown, "the match screen", timeout)

    def wait_board_noting_select(self, timeout=h.START_TIMEOUT):
        """Waits for the match screen; returns whether character select
        showed on the way there."""
        seen_select = False

        def board(image):
            nonlocal seen_select
            seen_select = seen_select or select_shown(image)
            return board_shown(image)
        self.wait_screen(board, "the match screen", timeout)
        return seen_select

    def wait_turn(self, player, column=0, row=0, timeout=h.START_TIMEOUT):
        """Waits for the player's blinking cursor on the cell: a human turn
        is polling the keys."""
        picture = images()[PIECE_PICTURE_1 if player == 1 else PIECE_PICTURE_2]
        left, top, _, _ = cursor_rectangle(column, row)
        return self.wait_screen(lambda image: shows_picture(image, left, top, picture),
                                "player %d's cursor on (%d, %d)" % (player, column, row), timeout)

    # -- screenshots

    def screenshot(self, timeout=10.0):
        """Holds F1 until the game writes kirr_pic.pcx; returns it read."""
        path = self.folder.file("kirr_pic.pcx")
        if os.path.exists(path):
            os.remove(path)
        self.xvfb.key_down("F1")
        try:
            h.wait_for(lambda: os.path.exists(path), timeout, "the F1 screenshot kirr_pic.pcx")
            time.sleep(0.05)
        finally:
            self.xvfb.key_up("F1")
        time.sleep(0.2)     # the last write started before the release ends

        def readable():
            try:
                return h.Pcx.read(path)
            except (ValueError, IndexError, OSError):
                return None
        return h.wait_for(readable, timeout, "a whole kirr_pic.pcx")

    def quit_from_menu(self):
        """Q in the menu; returns the exit status."""
        self.press("q")
        return self.game.wait()


# ---------------------------------------------------------------- reading an F1 screenshot

def backdrop_of(shot):
    """The background picture (harness.Pcx) a match screenshot shows, found
    by the strips beside the board frame, where only the backdrop lies; None
    when none of back1..back6.pcx fits."""
    columns = list(range(0, 16)) + list(range(624, 640))
    for number in range(1, 7):
        path = os.path.join(h.GAME_DIR, "back%d.pcx" % number)
        if not os.path.exists(path):
            continue
        picture = h.Pcx.read(path)
        if all(shot.index(x, y) == picture.index(x // 2, y // 2)
               for y in range(0, 403, 3) for x in columns):
            return picture
    return None


def frame_tile_places():
    """The top-left corners of the board frame's tiles: 7 vertical bars of
    13 tiles from x 16 + 96k, 5 horizontal bars of 19 tiles from y 93k."""
    places = {(16 + 96 * k, 31 * t) for k in range(7) for t in range(13)}
    places |= {(16 + 32 * t, 93 * k) for k in range(5) for t in range(19)}
    return sorted(places)


def frame_tiles_differing(shot, skip=lambda x, y: False):
    """The frame tiles a screenshot does not show exactly (index for index),
    leaving out those for which skip(x, y) holds."""
    tile = images()[FRAME_TILE]
    return [(x, y) for x, y in frame_tile_places()
            if not skip(x, y) and not area_matches(shot, x, y, tile)]


def cursor_rectangle(column, row):
    """Where the blinking turn cursor lies: (left, top, width, height)."""
    x, y = cell_origin(column, row)
    return x + 16, y + 15, QUADRANT_W, QUADRANT_H


def cursor_shown_on_grab(image, column, row, player):
    """Whether a grab of the screen shows player's cursor on the cell."""
    left, top, _, _ = cursor_rectangle(column, row)
    return shows_picture(image, left, top, images()[PIECE_PICTURE_1 if player == 1 else PIECE_PICTURE_2])


def cursor_shown(shot, column, row, player):
    """Whether the screenshot caught player's cursor on the cell."""
    left, top, _, _ = cursor_rectangle(column, row)
    picture = images()[PIECE_PICTURE_1 if player == 1 else PIECE_PICTURE_2]
    return area_matches(shot, left, top, picture)


# The marks that help read the board: corners on the cell of the last drop
# and a pointer by the status lines for the player to move, drawn in the
# palette entry nearest one of each player's shades of red or blue (the
# dark, middle or pale one, whichever stands out on the backdrop), the
# corners outlined in the black index.
PLAYER_SHADE_WISHES = {1: ((30, 2, 4), (46, 10, 12), (63, 34, 34)), 2: ((4, 6, 34), (16, 30, 63), (40, 52, 63))}
MARK_INSET, MARK_CORNER = 3, 9
TURN_POINTER_W, TURN_POINTER_H, TURN_POINTER_GAP = 6, 9, 4


def player_colours(player):
    """The palette entries of 1..253 nearest the player's shades."""
    palette = game_palette()
    return [min(range(1, 254), key=lambda i: ((palette[i][0] - r) ** 2 + (palette[i][1] - g) ** 2
                                              + (palette[i][2] - b) ** 2, i))
            for r, g, b in PLAYER_SHADE_WISHES[player]]


def drop_mark_pixels():
    """Cell-relative pixels of the last-drop corners: two pixels thick, arms
    MARK_CORNER + 1 long, MARK_INSET inside the cell's edge."""
    x0, y0 = MARK_INSET, MARK_INSET
    x1, y1 = CELL_W - 1 - MARK_INSET, CELL_H - 1 - MARK_INSET
    pixels = set()
    for w in range(2):
        for k in range(MARK_CORNER + 1):
            for x, y in ((x0 + k, y0 + w), (x0 + w, y0 + k), (x1 - k, y0 + w), (x1 - w, y0 + k),
                         (x0 + k, y1 - w), (x0 + w, y1 - k), (x1 - k, y1 - w), (x1 - w, y1 - k)):
                pixels.add((x, y))
    return pixels


def drop_mark_outline_pixels():
    """Cell-relative pixels of the corners' dark outline: one pixel round
    each arm."""
    marks = drop_mark_pixels()
    return {(x + dx, y + dy) for x, y in marks for dx in (-1, 0, 1) for dy in (-1, 0, 1)} - marks


def shows_index(picture, x, y, index):
    """Whether a pixel holds a palette index: exactly in an F1 screenshot,
    by its colour on the screen in a grab."""
    if isinstance(picture, h.Pcx):
        return picture.index(x, y) == index
    return picture.pixel(x, y) == screen_colour(index)


def drop_mark_of(shot, column, row, hidden=frozenset()):
    """The player whose last-drop corners a screenshot (or a grab) shows on
    the cell, or 0; screen pixels in `hidden` (a cursor over them) are left
    out."""
    cell_left, cell_top = cell_origin(column, row)
    pixels = [(cell_left + x, cell_top + y) for x, y in drop_mark_pixels()
              if (cell_left + x, cell_top + y) not in hidden]
    for player in (1, 2):
        for colour in player_colours(player):
            if all(shows_index(shot, x, y, colour) for x, y in pixels):
                return player
    return 0


def turn_pointer_of(shot, line_1):
    """The player whose turn pointer a screenshot (or a grab) shows by the names line
    (the line's text given), or 0 (None when both show)."""
    width = images()[STATUS_FONT].render(line_1, INK, BLACK).width
    left = 320 - width // 2
    shown = []
    for player, x in ((1, left - TURN_POINTER_GAP - TURN_POINTER_W), (2, left + width + TURN_POINTER_GAP)):
        # The triangle's middle column, at half height.
        if any(shows_index(shot, x + TURN_POINTER_W // 2, STATUS_LINE_1_Y + TURN_POINTER_H // 2, colour)
               for colour in player_colours(player)):
            shown.append(player)
    return shown[0] if len(shown) == 1 else (0 if not shown else None)


def cell_differences(shot, column, row, expected):
    """Compares a cell of a screenshot with an expectation: expected(x, y)
    gives the palette index wanted at cell-relative (x, y), or None for
    "don't care".  The cursor's square is left out when the cursor shows,
    and the last-drop corners when they show.
    Returns a list of (x, y, found, wanted), empty when all agree."""
    cell_left, cell_top = cell_origin(column, row)
    hidden = set()
    for player in (1, 2):
        if cursor_shown(shot, column, row, player):
            left, top, width, height = cursor_rectangle(column, row)
            hidden |= {(x, y) for x in range(left, left + width) for y in range(top, top + height)}
    if drop_mark_of(shot, column, row, hidden):
        hidden |= {(cell_left + x, cell_top + y) for x, y in drop_mark_pixels() | drop_mark_outline_pixels()}
    wrong = []
    for y in range(CELL_H):
        for x in range(CELL_W):
            if (cell_left + x, cell_top + y) in hidden:
                continue
            wanted = expected(x, y)
            found = shot.index(cell_left + x, cell_top + y)
            if wanted is not None and found != wanted:
                wrong.append((x, y, found, wanted))
    return wrong


def grabbed_cell_differences(image, column, row, expected):
    """The same comparison for a screen grab, through the game palette;
    colour 254 matches any colour of its blue-red cycle (it stands still at
    its last value once the victory sequence has begun)."""
    cell_left, cell_top = cell_origin(column, row)
    colours = [screen_colour(i) for i in range(256)]
    wrong = []
    for y in range(CELL_H):
        for x in range(CELL_W):
            wanted = expected(x, y)
            found = image.pixel(cell_left + x, cell_top + y)
            if wanted == CYCLED:
                good = found in CYCLE_COLOURS
            else:
                good = wanted is None or found == colours[wanted]
            if not good:
                wrong.append((x, y, found, wanted))
    return wrong


def on_outline(x, y):
    return x in (0, CELL_W - 1) or y in (0, CELL_H - 1)


def cell_expectation(column, row, backdrop, quadrants=(), outline=False, wall=None):
    """What a cell should hold: the backdrop, the given (quadrant offset,
    picture) pairs over it, an optional critical outline in colour 254 and
    an optional wall picture in all four quadrants."""
    cell_left, cell_top = cell_origin(column, row)
    pieces = list(quadrants)
    if wall is not None:
        pieces = [(offset, wall) for offset in (TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT)]

    def expected(x, y):
        if outline and on_outline(x, y):
            return CYCLED
        for (dx, dy), picture in pieces:
            if dx <= x < dx + QUADRANT_W and dy <= y < dy + QUADRANT_H:
                return picture.index(x - dx, y - dy)
        return backdrop.index((cell_left + x) // 2, (cell_top + y) // 2)
    return expected


def status_shown(shot, line_1, line_2):
    """Whether a screenshot shows both status lines exactly: status font,
    ink colour 0 on the black index, centred on x 320 at y 440 and 450."""
    font = images()[STATUS_FONT]
    for text, top in ((line_1, STATUS_LINE_1_Y), (line_2, STATUS_LINE_2_Y)):
        left, picture = centred_text(font, text, INK, BLACK)
        if not area_matches(shot, left, top, picture):
            return False
    return True


def status_line_on_screen(image, text, top):
    """Whether a grab shows one status line at the given y."""
    left, picture = centred_text(images()[STATUS_FONT], text, INK, BLACK)
    return shows_picture(image, left, top, picture)


def status_on_screen(image, line_1, line_2):
    """The same as status_shown, for a screen grab."""
    return status_line_on_screen(image, line_1, STATUS_LINE_1_Y) and \
        status_line_on_screen(image, line_2, STATUS_LINE_2_Y)


def sprite_differences(shot, left, top, picture, covered=lambda x, y: False):
    """Compares a picture drawn as a sprite (index 0 left out) with a
    screenshot; pixels for which covered(x, y) holds (screen coordinates)
    are skipped.  Returns the number of pixels that differ."""
    wrong = 0
    for y in range(picture.height):
        for x in range(picture.width):
            index = picture.index(x, y)
            sx, sy = left + x, top + y
            if index == 0 or not (0 <= sx < shot.width and 0 <= sy < shot.height) or covered(sx, sy):
                continue
            if shot.index(sx, sy) != index:
                wrong += 1
    return wrong


def fighters_shown(shot, character_1, character_2):
    """Whether a screenshot taken in a turn shows the two fighters of these
    characters standing in their stance: the left one from the character's
    player-1 datafile with its left edge at x 248, the right one from the
    player-2 datafile with its right edge at x 392, both on the ground line
    440, in frames 0 and 1 in opposite phase.  The right fighter lies over
    the left one."""
    left_frames = datafile(ROSTER_FILES[character_1][0])
    right_frames = datafile(ROSTER_FILES[character_2][1])
    for frame_1 in (0, 1):
        left, right = left_frames[frame_1], right_frames[1 - frame_1]
        right_x, right_y = 392 - right.width, 440 - right.height

        def under_right(x, y):
            inside = right_x <= x < 392 and right_y <= y < 440
            return inside and right.index(x - right_x, y - right_y) != 0
        if sprite_differences(shot, right_x, right_y, right) == 0 and \
                sprite_differences(shot, 248, 440 - left.height, left, under_right) == 0:
            return True
    return False


def painted_pixels(left, top, picture, bottom=480):
    """The screen pixels a picture drawn as a sprite at (left, top) paints
    above row bottom: {(x, y): palette index}."""
    return {(left + x, top + y): picture.index(x, y)
            for y in range(max(0, min(picture.height, bottom - top)))
            for x in range(picture.width) if picture.index(x, y)}


def sprite_on_screen(image, left, top, picture, bottom=480, hidden=()):
    """Whether a grab shows every pixel a sprite paints above row bottom,
    but those in `hidden` (where something drawn later lies over it)."""
    colours = [screen_colour(i) for i in range(256)]
    return all(image.pixel(x, y) == colours[index]
               for (x, y), index in painted_pixels(left, top, picture, bottom).items()
               if (x, y) not in hidden)


# ---------------------------------------------------------------- character select

def select_layout():
    """The portraits' places from select.dat: for each character the left
    half's (x, top, width) of its portrait, standing on the line y 290, 20
    pixels apart from x 32."""
    layout, x = [], 32
    for character in range(4):
        portrait = datafile("select.dat")[2 * character]
        layout.append((x, 290 - portrait.height, portrait.width))
        x += portrait.width + 20
    return layout


CYCLE_COLOURS = {h.rgb_8bit((level, 0, 63 - level)) for level in range(64)}


def select_box_shown(image, side, character):
    """Whether the cursor box of the left (side 1) or right (side 2) half
    frames the character: a rectangle in colour 254, which cycles between
    blue and red, 5 pixels around the portrait, down to y 295."""
    x, top, width = select_layout()[character]
    dx = 0 if side == 1 else 320
    left, right, upper, lower = x - 5 + dx, x + width + 5 + dx, top - 5, 295
    border = [image.pixel(px, py) for px in range(left, right + 1) for py in (upper, lower)] + \
             [image.pixel(px, py) for px in (left, right) for py in range(upper, lower + 1)]
    return all(colour in CYCLE_COLOURS for colour in border)


def select_box_colour(image, side, character):
    """The colour of the top-left corner of the side's cursor box around the
    character."""
    x, top, _ = select_layout()[character]
    return image.pixel(x - 5 + (0 if side == 1 else 320), top - 5)


def chosen_picture_shown(image, side, character):
    """Whether the half shows the character's chosen picture (select.dat
    2k+1 on the left, 2k+9 on the right) in place of its portrait."""
    x, _, _ = select_layout()[character]
    objects = datafile("select.dat")
    picture = objects[2 * character + 1 if side == 1 else 2 * character + 9]
    top = 290 - objects[2 * character + 1].height
    left = x + (0 if side == 1 else 320)
    colours = [screen_colour(i) for i in range(256)]
    for y in range(picture.height):
        for px in range(picture.width):
            index = picture.index(px, y)
            if index and image.pixel(left + px, top + y) != colours[index]:
                return False
    return True


def banner_mismatch(image, winner_name, winner_colour, left=120, top=BANNER_TOP,
                    width=400, height=170):
    """How far the banner pixels of a grab are from "<name> Wins!" in the
    main font stretched into the banner's resting place (x 120, y 135,
    400x170): the share of pixels, among those that are or should be
    banner-coloured, where the two disagree.  0 is a perfect fit; the
    stretch is sampled the way Allegro steps through its source (16.16
    fixed point), so only rounding at letter edges should differ."""
    text = images()[MAIN_FONT].render("%s Wins!" % winner_name, 1, 0)
    x_step = (text.width << 16) // width
    y_step = (text.height << 16) // height
    wanted_r, wanted_b = (255, 0) if winner_colour == "red" else (0, 255)
    both = either = 0
    for y in range(height):
        source_y = (y * y_step) >> 16
        row = image.rgb[(top + y) * image.width * 3:(top + y + 1) * image.width * 3]
        for x in range(width):
            expected = text.index((x * x_step) >> 16, source_y) != 0
            i = 3 * (left + x)
            found = row[i] == wanted_r and row[i + 2] == wanted_b
            if expected or found:
                either += 1
                both += expected and found
    return 1.0 - both / either if either else 1.0
