# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's picture catalogue: every icon, bitmap and cursor id with its logical size."""

SCALES = (1, 2, 3, 4)
FRAME_COUNT = 52
LAST_VISIBLE_FRAME = 41  # frame 42 and later are fully transparent

# Still pieces, opaque on black: cell value colour -> icon id.
PIECE_ICONS = {'orange': 31235, 'blue': 130, 'purple': 245, 'green': 242, 'white': 31238}
ERASER_ICON = 31236


def _ids(first, last):
    return list(range(first, last + 1))


# Spin frames 1..52 of each set, in frame order (index 0 is frame 1).
SPIN_FRAMES = {
    'orange': [31240, 31239] + _ids(31241, 31282) + [31285, 31284] + _ids(31286, 31290) + [31343],
    'blue': [31342] + _ids(31497, 31547),
    'purple': [31548] + _ids(31549, 31599),
    'green': [31396] + _ids(31448, 31496) + [31446, 31447],
    'white': [31344] + _ids(31345, 31395),
}

# "Play Another Game??": two rows of eleven tiles, left to right.
PROMPT_TITLE_TILES = [142] + _ids(31609, 31629)
# 2 x 2 tiles each, in the order top-left, top-right, bottom-left, bottom-right.
YES_TILES = {'red': [134, 31601, 136, 137], 'white': [31600, 135, 31602, 31603]}
NO_TILES = {'red': [138, 139, 140, 141], 'white': [31604, 31605, 31606, 31607]}
LEVEL_TILES = [195, 194, 193]  # the word "Level", left to right
DASH_ICON = 31632

# Colour-blind shapes: a symbol laid over every piece of a colour (still, spinning and selected),
# one transparent mark per spin frame, turning and shrinking with the piece; empty from frame 42.
SHAPES = {'orange': 'triangle', 'blue': 'square', 'purple': 'plus', 'green': 'star'}
SHAPE_MARKS = {colour: _ids(32001 + 100 * n, 32000 + 100 * n + FRAME_COUNT)
               for n, colour in enumerate(SHAPES)}

CURSORS = {143: 'red', 144: 'blue', 146: 'purple', 147: 'green', 148: 'rainbow'}
CURSOR_HOT_SPOT = (6, 7)

# Main-menu buttons: (normal id, white id, bitmap w, h, visible w, h, label, colour).
# The visible size is the part the menu copies (its button rectangle).
MENU_BUTTONS = [
    (201, 203, 76, 67, 74, 65, 'Level\nMode', 'red'),
    (171, 172, 85, 58, 85, 58, 'Versus\nMode', 'green'),
    (158, 159, 89, 69, 83, 62, 'Split\nScreen', 'magenta'),
    (160, 161, 101, 65, 97, 63, 'Practice\nMode', 'blue'),
    (166, 167, 98, 31, 98, 29, 'Options', 'yellow'),
    (173, 174, 68, 59, 68, 58, 'Kobble\nEmail', 'orange'),
    (175, 176, 80, 56, 78, 56, 'Top\nScores', 'orange'),
    (162, 163, 59, 30, 56, 29, 'Quit', 'cyan'),
]
CREDITS_SPIRAL = (164, 165, 23, 24)  # normal, white, w, h
# Where each button sits on the menu (its rectangle's top-left corner), by normal id.
MENU_POSITIONS = {201: (11, 87), 171: (103, 139), 158: (197, 184), 160: (321, 186),
                  166: (425, 139), 173: (34, 229), 175: (482, 229), 164: (328, 22),
                  162: (530, 91)}

SEAT_COLOURS = ['orange', 'blue', 'purple', 'green']
STICK_FIGURES = {'colour': [178, 181, 182, 183], 'white': [199, 196, 197, 198]}
COMPUTERS = [192, 188, 189, 190]
CROSSED_CIRCLES = {'colour': [185, 186], 'white': [193, 194]}  # 3P, 4P
SPARE_FIGURES = {184: 'white figure', 191: 'white computer', 195: 'orange figure'}

# Single bitmaps the game draws by name.
SPLASH = 205
MENU_BACKGROUND = 200
GOALS_BOX = 206
CHECK_BUTTON = {'rest': 207, 'lit': 208}
CONFIRM_BOX = {'rest': 210, 'lit': 211, 'blank': 212}
COMPUTER_SCREEN = (32, 22)  # where the menu draws a piece on a computer picture

BITMAP_SIZES = {
    SPLASH: (600, 350), MENU_BACKGROUND: (600, 350),
    GOALS_BOX: (111, 123), CHECK_BUTTON['rest']: (87, 27), CHECK_BUTTON['lit']: (87, 27),
    CONFIRM_BOX['rest']: (122, 109), CONFIRM_BOX['lit']: (122, 109), CONFIRM_BOX['blank']: (122, 109),
}
for _normal, _white, _w, _h, *_rest in MENU_BUTTONS:
    BITMAP_SIZES[_normal] = BITMAP_SIZES[_white] = (_w, _h)
BITMAP_SIZES[CREDITS_SPIRAL[0]] = BITMAP_SIZES[CREDITS_SPIRAL[1]] = CREDITS_SPIRAL[2:]
for _id in (STICK_FIGURES['colour'] + STICK_FIGURES['white'] + COMPUTERS
            + CROSSED_CIRCLES['colour'] + CROSSED_CIRCLES['white'] + list(SPARE_FIGURES)):
    BITMAP_SIZES[_id] = (96, 96)


def icon_ids():
    ids = list(PIECE_ICONS.values()) + [ERASER_ICON, DASH_ICON]
    for frames in list(SPIN_FRAMES.values()) + list(SHAPE_MARKS.values()):
        ids += frames
    ids += PROMPT_TITLE_TILES + LEVEL_TILES
    for tiles in list(YES_TILES.values()) + list(NO_TILES.values()):
        ids += tiles
    return ids


def entries():
    """Every picture as (kind, id, logical width, logical height)."""
    rows = [('icon', i, 32, 32) for i in icon_ids()]
    rows += [('bmp', i, w, h) for i, (w, h) in sorted(BITMAP_SIZES.items())]
    rows += [('cur', i, 32, 32) for i in sorted(CURSORS)]
    return rows


def check():
    ids = icon_ids()
    assert len(ids) == len(set(ids)), 'an icon id is used twice'
    for name, frames in SPIN_FRAMES.items():
        assert len(frames) == FRAME_COUNT, name
    for name, marks in SHAPE_MARKS.items():
        assert len(marks) == FRAME_COUNT, name


check()
