# SPDX-License-Identifier: GPL-3.0-or-later
"""The play-again prompt tiles, the player-type pictures and the side-panel boxes."""
from PIL import Image, ImageDraw

import catalogue
from artkit import DISPLAY_FONT, PALETTE, Sketch, fancy_text, lit_look, piece_layer, plain_look, plate


def tiles(img, ids, columns, scale):
    """Cuts a picture into 32 x 32 tiles, row by row."""
    t = 32 * scale
    return {('icon', pid): img.crop(((n % columns) * t, (n // columns) * t,
                                     (n % columns + 1) * t, (n // columns + 1) * t))
            for n, pid in enumerate(ids)}


# ---- "Play Another Game??" with its Yes and No buttons ------------------------------------

def prompt_tiles(scale):
    s = Sketch(352, 64, scale)
    for text, y in (('Play Another', 17), ('Game??', 48)):
        fancy_text(s, text, DISPLAY_FONT, 29, (176, y), (255, 236, 150), (255, 120, 0),
                   outline=(110, 40, 0), outline_w=1.3, glow=(255, 110, 0))
    out = tiles(s.finish(), catalogue.PROMPT_TITLE_TILES, 11, scale)
    # The click areas lie 10 (Yes) and 7 (No) pixels below the tiles' top edge.
    for word, top, table in (('Yes', 10, catalogue.YES_TILES), ('No', 7, catalogue.NO_TILES)):
        for look, ids in table.items():
            b = Sketch(64, 64, scale)
            plate(b, (1, top, 63, top + 36), lit_look('red') if look == 'white' else plain_look('red'), word, 26)
            out.update(tiles(b.finish(), ids, 2, scale))
    return out


# ---- player types: stick figures, computers, crossed circles --------------------------------

def seat_look(colour):
    base, deep, light = PALETTE[colour]
    return light, base, deep


def stroke_mask(s, lines, width):
    m = s.mask()
    d = ImageDraw.Draw(m)
    for line in lines:
        pts = [(x * s.k, y * s.k) for x, y in line]
        d.line(pts, fill=255, width=round(width * s.k), joint='curve')
        for x, y in (pts[0], pts[-1]):
            r = width * s.k / 2
            d.ellipse([x - r, y - r, x + r, y + r], fill=255)
    return m


def stick_figure(scale, colour, spiral_head=False):
    s = Sketch(96, 96, scale, (0, 0, 0, 255))
    light, base, deep = seat_look(colour)
    body = [[(48, 34), (48, 62)], [(48, 42), (30, 30)], [(48, 42), (68, 54)],
            [(48, 62), (34, 86)], [(48, 62), (63, 86)]]
    s.fill(stroke_mask(s, body, 8.0), deep)
    s.fill(stroke_mask(s, body, 5.5), light, base, (0, 30, 0, 88))
    if spiral_head:
        s.add(piece_layer(s, colour, 25), (35.5, 7))
    else:
        head = s.mask()
        ImageDraw.Draw(head).ellipse(s.box(36, 8, 60, 32), fill=255)
        s.fill(head, deep)
        face = s.mask()
        ImageDraw.Draw(face).ellipse(s.box(38, 10, 58, 30), fill=255)
        s.fill(face, light, base, (0, 10, 0, 30))
    return s.finish(opaque=True)


def computer(scale, colour, spiral_screen=False):
    """A desktop computer whose black screen leaves room for a piece at COMPUTER_SCREEN."""
    s = Sketch(96, 96, scale, (0, 0, 0, 255))
    light, base, deep = seat_look(colour)
    sx, sy = catalogue.COMPUTER_SCREEN
    d = s.draw()
    d.rounded_rectangle(s.box(sx - 8, sy - 8, sx + 40, sy + 41), radius=s.px(5), fill=deep + (255,))
    bezel = s.mask()
    ImageDraw.Draw(bezel).rounded_rectangle(s.box(sx - 6.5, sy - 6.5, sx + 38.5, sy + 39.5),
                                            radius=s.px(4), fill=255)
    s.fill(bezel, light, base, (0, sy - 7, 0, sy + 40))
    d.rounded_rectangle(s.box(sx - 1.5, sy - 1.5, sx + 33.5, sy + 33.5), radius=s.px(2),
                        fill=(0, 0, 0, 255), outline=deep + (255,), width=max(1, round(s.px(0.8))))
    stand = s.mask()
    ImageDraw.Draw(stand).polygon([(x * s.k, y * s.k) for x, y in
                                   [(sx + 11, sy + 40), (sx + 21, sy + 40), (sx + 23, sy + 48), (sx + 9, sy + 48)]],
                                  fill=255)
    s.fill(stand, base, deep)
    d.rounded_rectangle(s.box(sx + 1, sy + 47, sx + 31, sy + 51), radius=s.px(2), fill=base + (255,))
    keyboard = s.mask()
    ImageDraw.Draw(keyboard).polygon([(x * s.k, y * s.k) for x, y in [(22, 78), (74, 78), (82, 91), (14, 91)]],
                                     fill=255)
    s.fill(keyboard, light, base, (0, 78, 0, 91))
    for row in range(3):
        y = 80.5 + row * 3.5
        inset = 8 - row * 2.6
        for n in range(11):
            x = 22 - (3.5 - inset) + n * (52 + 2 * (8 - inset)) / 11 + 1.2
            d.rectangle(s.box(x, y, x + 2.6, y + 2.2), fill=deep + (255,))
    if spiral_screen:
        s.add(piece_layer(s, colour, 29.5), (sx + 1.25, sy + 1.25))
    return s.finish(opaque=True)


def crossed_circle(scale, colour, label):
    s = Sketch(96, 96, scale, (0, 0, 0, 255))
    light, base, deep = seat_look(colour)
    fancy_text(s, label, DISPLAY_FONT, 34, (48, 48), light, base, outline=deep, outline_w=1.2)
    ring = s.mask()
    d = ImageDraw.Draw(ring)
    d.ellipse(s.box(10, 10, 86, 86), fill=255)
    d.ellipse(s.box(17, 17, 79, 79), fill=0)
    d.line([(s.px(24), s.px(24)), (s.px(72), s.px(72))], fill=255, width=round(s.px(7)))
    s.fill(ring, deep)
    s.fill(ring.point(lambda v: v * 220 // 255), light, base, (0, 10, 0, 86))
    return s.finish(opaque=True)


def seat_pictures(scale):
    out = {}
    for n, colour in enumerate(catalogue.SEAT_COLOURS):
        out[('bmp', catalogue.STICK_FIGURES['colour'][n])] = stick_figure(scale, colour)
        out[('bmp', catalogue.COMPUTERS[n])] = computer(scale, colour)
    white_figure = stick_figure(scale, 'white')
    for pid in catalogue.STICK_FIGURES['white']:
        out[('bmp', pid)] = white_figure
    for n, (colour, label) in enumerate((('purple', '3P'), ('green', '4P'))):
        out[('bmp', catalogue.CROSSED_CIRCLES['colour'][n])] = crossed_circle(scale, colour, label)
        out[('bmp', catalogue.CROSSED_CIRCLES['white'][n])] = crossed_circle(scale, 'white', label)
    out[('bmp', 184)] = stick_figure(scale, 'white', spiral_head=True)
    out[('bmp', 191)] = computer(scale, 'white', spiral_screen=True)
    out[('bmp', 195)] = stick_figure(scale, 'orange', spiral_head=True)
    return out


# ---- goals box, Check button, Confirm Move box -------------------------------------------

BLUE_TEXT = (50, 50, 255)
CHECK_AT = (12, 94)  # the Check button's place inside the goals box
SEND_BOX = (14, 70, 108, 106)  # the Send button's area inside the Confirm Move box
CHECK_LOOKS = {
    'rest': ((200, 210, 255), (255, 255, 255), (200, 205, 225), (90, 110, 255), BLUE_TEXT, (255, 255, 255)),
    'lit': ((255, 255, 255), (90, 120, 255), (20, 30, 170), (255, 255, 255), (225, 230, 255), (10, 10, 90)),
}


def check_plate(s, look, at=(0, 0)):
    x, y = at
    plate(s, (x + 0.5, y + 0.5, x + 85.5, y + 25.5), CHECK_LOOKS[look], 'Check', 20)


def check_button(scale, look):
    s = Sketch(87, 27, scale, (0, 0, 0, 255))
    check_plate(s, look)
    return s.finish(opaque=True)


def box_border(s, outer, inner, light, dark):
    """The rounded, shaded rim of the goals and Confirm Move boxes: outer area less inner."""
    frame = s.mask()
    d = ImageDraw.Draw(frame)
    d.rounded_rectangle(s.box(*outer), radius=s.px(10), fill=255)
    d.rounded_rectangle(s.box(*inner), radius=s.px(8.5), fill=0)
    s.fill(frame, light, dark)


def goals_box(scale):
    s = Sketch(111, 123, scale, (0, 0, 0, 255))
    box_border(s, (0.5, 0.5, 109.5, 121.8), (2, 2, 108, 120.6), (120, 140, 255), (30, 40, 160))
    fancy_text(s, 'Goals', DISPLAY_FONT, 27, (55.5, 24), (255, 236, 150), (255, 120, 0),
               outline=(110, 40, 0), outline_w=1.2, glow=(255, 110, 0))
    check_plate(s, 'rest', CHECK_AT)
    return s.finish(opaque=True)


def confirm_box(scale, lit):
    s = Sketch(122, 109, scale, (0, 0, 0, 255))
    box_border(s, (1, 1, 121, 108), (2.5, 2.5, 119.5, 106.5), (255, 140, 255), (140, 0, 150))
    fancy_text(s, 'Confirm\nMove', DISPLAY_FONT, 23, (61, 34), (255, 236, 150), (255, 120, 0),
               outline=(110, 40, 0), outline_w=1.1, spacing=-3)
    plate(s, SEND_BOX, lit_look('magenta') if lit else plain_look('magenta'), 'Send', 24)
    return s.finish(opaque=True)


def panel_boxes(scale):
    return {
        ('bmp', catalogue.GOALS_BOX): goals_box(scale),
        ('bmp', catalogue.CHECK_BUTTON['rest']): check_button(scale, 'rest'),
        ('bmp', catalogue.CHECK_BUTTON['lit']): check_button(scale, 'lit'),
        ('bmp', catalogue.CONFIRM_BOX['rest']): confirm_box(scale, False),
        ('bmp', catalogue.CONFIRM_BOX['lit']): confirm_box(scale, True),
        ('bmp', catalogue.CONFIRM_BOX['blank']): Image.new('RGBA', (122 * scale, 109 * scale), (0, 0, 0, 255)),
    }
