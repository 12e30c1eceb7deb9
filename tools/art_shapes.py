# SPDX-License-Identifier: GPL-3.0-or-later
"""Colour-blind shapes: a white symbol with a dark rim for each piece colour, in every spin pose."""
import math

from PIL import Image, ImageDraw, ImageFilter

import catalogue
from art_pieces import spin_pose
from artkit import PALETTE, Sketch

MARK_RADIUS = 7.0  # logical pixels from the centre of the 32 x 32 cell to the symbol's tips
RIM = 1.3          # the dark rim that keeps a white symbol readable on a white (selected) piece


def outline(shape):
    """The symbol's corners on the unit circle's scale, centred on (0, 0), pointing up."""
    if shape == 'triangle':
        return [(math.sin(a), -math.cos(a)) for a in (0, 2 * math.pi / 3, 4 * math.pi / 3)]
    if shape == 'square':
        h = 0.78
        return [(-h, -h), (h, -h), (h, h), (-h, h)]
    if shape == 'plus':
        a, b = 0.95, 0.34
        return [(-b, -a), (b, -a), (b, -b), (a, -b), (a, b), (b, b), (b, a), (-b, a), (-b, b), (-a, b),
                (-a, -b), (-b, -b)]
    # A five-pointed star.
    points = []
    for n in range(10):
        r = 1.05 if n % 2 == 0 else 0.45
        a = n * math.pi / 5
        points.append((r * math.sin(a), -r * math.cos(a)))
    return points


def mark(scale, colour, frame):
    s = Sketch(32, 32, scale)
    angle, size = spin_pose(frame)
    if size <= 0:
        return s.finish()
    radius = MARK_RADIUS * size
    cos, sin = math.cos(angle), math.sin(angle)
    pts = [((16 + radius * (x * cos - y * sin)) * s.k, (16 + radius * (x * sin + y * cos)) * s.k)
           for x, y in outline(catalogue.SHAPES[colour])]
    inner = s.mask()
    ImageDraw.Draw(inner).polygon(pts, fill=255)
    rim = inner.filter(ImageFilter.MaxFilter(2 * round(s.px(RIM * max(size, 0.4))) + 1))
    s.fill(rim, PALETTE[colour][1])
    s.fill(inner, (255, 255, 255), (225, 225, 235), (16 - radius, 16 - radius, 16 + radius, 16 + radius))
    return s.finish()


def shape_marks(scale):
    blank = Image.new('RGBA', (32 * scale, 32 * scale), (0, 0, 0, 0))
    out = {}
    for colour, ids in catalogue.SHAPE_MARKS.items():
        for f, pid in enumerate(ids, start=1):
            out[('icon', pid)] = mark(scale, colour, f) if f <= catalogue.LAST_VISIBLE_FRAME else blank
    return out
