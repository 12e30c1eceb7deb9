# SPDX-License-Identifier: GPL-3.0-or-later
"""The splash, the main-menu background with its title, and the menu buttons in both looks."""
import math

from PIL import ImageDraw

import catalogue
from artkit import (DISPLAY_FONT, PALETTE, SANS_BOLD_FONT, SANS_FONT, SCRIPT_FONT, Sketch,
                    fancy_text, lit_look, piece_layer, plain_look, plate, text_mask,
                    vertical_gradient)

TITLE_SIZE = 54
SPIRAL_BOX = (22, 23)  # the visible part of the Credits button
SMALL_PRINT = ('Copyright Wobblewing Games. Free software under the GNU GPL, version 3 or later.  '
               'ZORTA Kobble PC version 1.06')
MAKER = 'WOBBLEWING GAMES'


# ---- shared pieces of the title pictures ------------------------------------------------

def credits_spiral(sketch, colour, at):
    """The small spiral that stands for the o of Kobble (the Credits button)."""
    sketch.add(piece_layer(sketch, colour, 21.0, angle=0.6), (at[0] + 0.5, at[1] + 1.0))


def script_title(sketch, size, colours, spiral_at):
    """'ZORTA K', a gap where the spiral stands for the o, then 'bble'.

    Neither the letters nor their glow enter the spiral's square, so the Credits button
    (the spiral on black) can be copied over it without a seam.
    """
    top, bottom, outline = colours
    font = sketch.font(SCRIPT_FONT, size)
    k = sketch.k
    x0, y0 = spiral_at
    hole = (x0, y0, x0 + SPIRAL_BOX[0], y0 + SPIRAL_BOX[1])
    o_box = font.getbbox('o')
    y_origin = y0 + SPIRAL_BOX[1] / 2 - (o_box[1] + o_box[3]) / 2 / k
    for text, x in (('ZORTA K', hole[0] - 3.5 - font.getbbox('ZORTA K')[2] / k),
                    ('bble', hole[2] + 3.0 - font.getbbox('bble')[0] / k)):
        m, rim = sketch.mask(), sketch.mask()
        ImageDraw.Draw(m).text((x * k, y_origin * k), text, font=font, fill=255)
        ImageDraw.Draw(rim).text((x * k, y_origin * k), text, font=font, fill=255,
                                 stroke_width=round(1.5 * k), stroke_fill=255)
        sketch.glow(m, bottom, size * 0.10, 1.2, hole)
        sketch.fill(rim, outline)
        bb = m.getbbox()
        sketch.fill(m, top, bottom, (0, bb[1] / k, 0, bb[3] / k))


def maker_logo(sketch, centre, colour=(150, 160, 190)):
    """The maker's mark: a swirl in a ring, then the name in spaced capitals."""
    cx, cy = centre
    k = sketch.k
    name_font = sketch.font(SANS_BOLD_FONT, 9)
    text = ' '.join(MAKER)
    tw = name_font.getlength(text) / k
    ex = cx - tw / 2 - 12
    ring = sketch.mask()
    d = ImageDraw.Draw(ring)
    d.ellipse(sketch.box(ex - 8.5, cy - 8.5, ex + 8.5, cy + 8.5), fill=255)
    d.ellipse(sketch.box(ex - 7.3, cy - 7.3, ex + 7.3, cy + 7.3), fill=0)
    sketch.fill(ring, colour)
    sketch.add(piece_layer(sketch, 'blue', 12, angle=1.2), (ex - 6, cy - 6))
    sketch.draw().text(((cx - tw / 2) * k, (cy - 5.5) * k), text, font=name_font, fill=colour + (255,))


def small_print(sketch, y, colour=(120, 120, 120)):
    font = sketch.font(SANS_FONT, 8)
    m = text_mask(sketch, SMALL_PRINT, font, (sketch.w / 2, y))
    sketch.fill(m, colour)


# ---- bitmap 200: the main-menu background -------------------------------------------------

ORANGE_TITLE = ((255, 214, 120), (255, 120, 0), (90, 30, 0))
DECORATION = [('orange', (268, 86)), ('blue', (304, 86)), ('purple', (268, 122)), ('green', (304, 122))]


def menu_background(scale):
    s = Sketch(600, 350, scale, (0, 0, 0, 255))
    spiral_at = catalogue.MENU_POSITIONS[catalogue.CREDITS_SPIRAL[0]]
    script_title(s, TITLE_SIZE, ORANGE_TITLE, spiral_at)
    credits_spiral(s, 'orange', spiral_at)
    # A small square of four pieces in the free middle of the menu.
    for colour, (x, y) in DECORATION:
        s.add(piece_layer(s, colour, 32, angle=x * 0.05), (x, y))
    maker_logo(s, (300, 318))
    small_print(s, 336)
    return {('bmp', catalogue.MENU_BACKGROUND): s.finish(opaque=True)}


# ---- bitmap 205: the splash ------------------------------------------------------------------

def splash(scale):
    s = Sketch(600, 350, scale, (0, 0, 0, 255))
    s.img.paste(vertical_gradient(s.img.size, (10, 8, 40), (0, 0, 0), 0, s.px(350)))
    # A ring of pieces around the name.
    colours = ['orange', 'blue', 'purple', 'green']
    for n in range(24):
        a = n / 24 * 2 * math.pi
        x, y = 300 + 265 * math.cos(a), 150 + 135 * math.sin(a)
        if y > 200 and abs(x - 300) < 250:
            continue  # keep the edition line and the maker's mark clear
        size = 26 + 6 * math.sin(a * 3)
        s.add(piece_layer(s, colours[n % 4], size, angle=a * 2), (x - size / 2, y - size / 2))
    title_font = 92
    fancy_text(s, 'ZORTA', SCRIPT_FONT, title_font * 0.7, (300, 78), (255, 230, 150), (255, 128, 0),
               outline=(80, 25, 0), outline_w=2.0, glow=(255, 120, 0))
    fancy_text(s, 'Kobble', SCRIPT_FONT, title_font * 1.25, (300, 160), (255, 230, 150), (255, 110, 0),
               outline=(80, 25, 0), outline_w=2.4, glow=(255, 120, 0))
    fancy_text(s, 'PC Edition  \u2022  Email Challenge Edition', DISPLAY_FONT, 17, (300, 240),
               (200, 220, 255), (90, 130, 255), outline=(10, 10, 60), outline_w=1.0, shine=False)
    maker_logo(s, (300, 300))
    small_print(s, 330, (140, 140, 150))
    return {('bmp', catalogue.SPLASH): s.finish(opaque=True)}


# ---- menu buttons ---------------------------------------------------------------------------

def menu_button(scale, w, h, vw, vh, label, colour, white):
    """A framed plate with the label; the white look is the same plate lit up in white."""
    s = Sketch(w, h, scale, (0, 0, 0, 255))
    plate(s, (1, 1, vw - 1, vh - 1), lit_look(colour) if white else plain_look(colour), label, 24)
    return s.finish(opaque=True)


def spiral_button(scale, colour):
    normal, white, w, h = catalogue.CREDITS_SPIRAL
    s = Sketch(w, h, scale, (0, 0, 0, 255))
    credits_spiral(s, colour, (0, 0))
    return s.finish(opaque=True)


def menu_buttons(scale):
    out = {}
    for normal, white, w, h, vw, vh, label, colour in catalogue.MENU_BUTTONS:
        out[('bmp', normal)] = menu_button(scale, w, h, vw, vh, label, colour, False)
        out[('bmp', white)] = menu_button(scale, w, h, vw, vh, label, colour, True)
    normal, white, _, _ = catalogue.CREDITS_SPIRAL
    out[('bmp', normal)] = spiral_button(scale, 'orange')
    out[('bmp', white)] = spiral_button(scale, 'white')
    return out
