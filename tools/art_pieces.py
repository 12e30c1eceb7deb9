# SPDX-License-Identifier: GPL-3.0-or-later
"""Pieces, spin frames, the eraser, the Level caption, the summary dash and the seat cursors."""
from PIL import Image, ImageChops, ImageDraw, ImageFilter

import catalogue
from artkit import DISPLAY_FONT, PALETTE, Sketch, fancy_text, piece_layer

PIECE_DIAMETER = 29.5  # logical pixels inside the 32 x 32 cell


def spin_pose(frame):
    """(turn angle, size) of spin frame 1..52: each frame turns further and shrinks; empty from 42."""
    if frame > catalogue.LAST_VISIBLE_FRAME:
        return 0.0, 0.0
    done = (frame - 1) / catalogue.LAST_VISIBLE_FRAME
    return -(frame - 1) * 0.33 * (1 + done), (1 - done) ** 0.85


def piece_icon(scale, colour, frame=1, opaque=False):
    s = Sketch(32, 32, scale)
    angle, size = spin_pose(frame)
    if size > 0:
        off = (32 - PIECE_DIAMETER) / 2
        s.add(piece_layer(s, colour, PIECE_DIAMETER, angle, size), (off, off))
    return s.finish(opaque)


def eraser(scale):
    return Image.new('RGBA', (32 * scale, 32 * scale), (0, 0, 0, 255))


def pieces(scale):
    out = {('icon', i): piece_icon(scale, c, opaque=True) for c, i in catalogue.PIECE_ICONS.items()}
    out[('icon', catalogue.ERASER_ICON)] = eraser(scale)
    return out


def spin_frames(scale, colour):
    blank = Image.new('RGBA', (32 * scale, 32 * scale), (0, 0, 0, 0))
    ids = catalogue.SPIN_FRAMES[colour]
    return {('icon', i): piece_icon(scale, colour, f) if f <= catalogue.LAST_VISIBLE_FRAME else blank
            for f, i in enumerate(ids, start=1)}


def level_tiles(scale):
    """The word Level across three tiles, each letter in one of the piece colours."""
    s = Sketch(96, 32, scale)
    letters = [('L', 'orange'), ('e', 'blue'), ('v', 'purple'), ('e', 'green'), ('l', 'orange')]
    font = s.font(DISPLAY_FONT, 30)
    widths = [font.getlength(ch) / s.k for ch, _ in letters]
    x = (96 - sum(widths) - 1.0 * (len(letters) - 1)) / 2
    for (ch, colour), w in zip(letters, widths):
        base, deep, light = PALETTE[colour]
        fancy_text(s, ch, DISPLAY_FONT, 30, (x + w / 2, 17), light, base, outline=deep, outline_w=0.8)
        x += w + 1.0
    img = s.finish()
    t = 32 * scale
    return {('icon', i): img.crop((n * t, 0, (n + 1) * t, t)) for n, i in enumerate(catalogue.LEVEL_TILES)}


def dash(scale):
    # The bar lies under the goal's sign (drawn at x 8 of the icon, on the text line above): with it,
    # ">" and "<" read as at least and at most, which is what the goals mean.
    s = Sketch(32, 32, scale)
    base, deep, light = PALETTE['blue']
    s.draw().rounded_rectangle(s.box(9, 21.5, 23, 23.5), radius=s.px(0.75), fill=base + (255,))
    return {('icon', catalogue.DASH_ICON): s.finish()}


# ---- cursors --------------------------------------------------------------------------

ARROW = [(0, 0), (0, 17), (4.2, 13.2), (7.2, 20), (10, 18.8), (7.1, 12.2), (12.6, 12.2)]


def cursor(scale, kind):
    """A pointer arrow with its tip on the hot spot, filled in the seat colour, white outlined."""
    s = Sketch(32, 32, scale)
    hx, hy = catalogue.CURSOR_HOT_SPOT
    pts = [((hx + x * 1.05) * s.k, (hy + y * 1.05) * s.k) for x, y in ARROW]
    shadow = [(x + s.px(1.2), y + s.px(1.2)) for x, y in pts]
    d = s.draw()
    d.polygon(shadow, fill=(0, 0, 0, 110))
    d.polygon(pts, fill=(255, 255, 255, 255))
    mask = s.mask()
    ImageDraw.Draw(mask).polygon(pts, fill=255)
    mask = mask.filter(ImageFilter.MinFilter(2 * round(s.px(1.25)) + 1))
    if kind == 'rainbow':
        band = s.mask()
        for n, colour in enumerate(['orange', 'blue', 'purple', 'green']):
            band.paste(0, (0, 0) + band.size)
            ImageDraw.Draw(band).rectangle([0, (hy + 5.5 * n) * s.k, band.size[0], (hy + 5.5 * (n + 1)) * s.k],
                                           fill=255)
            s.fill(ImageChops.multiply(band, mask), PALETTE[colour][2], PALETTE[colour][0])
    else:
        base, deep, light = PALETTE[kind]
        s.fill(mask, light, base, (hx, hy, hx + 13, hy + 21))
    return s.finish()


def cursors(scale):
    return {('cur', i): cursor(scale, kind) for i, kind in catalogue.CURSORS.items()}
