# SPDX-License-Identifier: GPL-3.0-or-later
"""Drawing kit for the art generator: supersampled sketches, gradient text, shaded spiral pieces."""
import math
import pathlib

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

FONT_DIR = pathlib.Path(__file__).resolve().parent.parent / 'resources'
DISPLAY_FONT = str(FONT_DIR / 'kobble.ttf')
SCRIPT_FONT = '/usr/share/fonts/opentype/dancingscript/DancingScript-Bold.otf'
SANS_FONT = '/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf'
SANS_BOLD_FONT = '/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf'

# One palette for the whole game: base, deep shade and light tone of each colour.
PALETTE = {
    'orange': ((255, 128, 0), (150, 52, 0), (255, 214, 120)),
    'blue': ((50, 90, 255), (14, 24, 140), (170, 200, 255)),
    'purple': ((160, 40, 200), (70, 8, 96), (235, 170, 255)),
    'green': ((30, 200, 40), (0, 90, 20), (190, 255, 160)),
    'white': ((242, 242, 250), (140, 150, 185), (255, 255, 255)),
    'red': ((235, 30, 30), (120, 0, 0), (255, 170, 150)),
    'magenta': ((255, 0, 255), (110, 0, 120), (255, 190, 255)),
    'yellow': ((255, 230, 0), (150, 110, 0), (255, 255, 190)),
    'cyan': ((0, 220, 255), (0, 90, 140), (200, 255, 255)),
}


def supersampling(scale):
    """Samples per output pixel along each axis, so every scale is drawn at about 8x detail."""
    return max(2, math.ceil(8 / scale))


class Sketch:
    """A picture of logical size w x h drawn at scale * supersampling pixels per logical pixel."""

    def __init__(self, w, h, scale, background=(0, 0, 0, 0)):
        self.w, self.h, self.scale = w, h, scale
        self.ss = supersampling(scale)
        self.k = scale * self.ss
        self.img = Image.new('RGBA', (w * self.k, h * self.k), background)

    def px(self, v):
        return v * self.k

    def box(self, l, t, r, b):
        return [l * self.k, t * self.k, r * self.k, b * self.k]

    def font(self, path, size):
        return ImageFont.truetype(path, max(1, round(size * self.k)))

    def draw(self):
        return ImageDraw.Draw(self.img)

    def mask(self):
        return Image.new('L', self.img.size, 0)

    def add(self, layer, at=(0, 0)):
        """Composites an RGBA layer (sketch pixels) with its top-left at logical point `at`."""
        self.img.alpha_composite(layer, (round(at[0] * self.k), round(at[1] * self.k)))

    def fill(self, mask, top, bottom=None, box=None):
        """Paints a vertical gradient (top to bottom colour, over the logical rows of box) through a mask."""
        area = mask.getbbox()
        if not area:
            return
        bottom = bottom or top
        l, t, r, b = box or (0, 0, self.w, self.h)
        size = (area[2] - area[0], area[3] - area[1])
        grad = vertical_gradient(size, top, bottom, t * self.k - area[1], b * self.k - area[1])
        grad.putalpha(mask.crop(area))
        self.img.alpha_composite(grad, area[:2])

    def glow(self, mask, colour, radius, strength=1.0, hole=None):
        """A soft halo around a mask, blurred at output resolution (cheap) and laid on smoothly.

        hole: a logical rectangle the halo fades out towards and never enters, for a picture
        that is later copied there on its own black ground.
        """
        area = mask.getbbox()
        if not area:
            return
        pad = int(radius * self.k * 3) + self.ss
        area = (max(0, area[0] - pad) // self.ss * self.ss, max(0, area[1] - pad) // self.ss * self.ss,
                min(self.img.width, area[2] + pad), min(self.img.height, area[3] + pad))
        small = mask.crop(area).reduce(self.ss)
        soft = small.filter(ImageFilter.GaussianBlur(radius * self.scale))
        soft = soft.point(lambda v: min(255, int(v * strength)))
        if hole:
            soft = cut_hole(soft, [v * self.scale for v in hole], (area[0] // self.ss, area[1] // self.ss),
                            3 * self.scale)
        soft = soft.resize((area[2] - area[0], area[3] - area[1]), Image.BILINEAR)
        layer = Image.new('RGBA', soft.size, tuple(colour) + (255,))
        layer.putalpha(soft)
        self.img.alpha_composite(layer, area[:2])

    def finish(self, opaque=False):
        """Downsamples with premultiplied alpha, so transparent edges get no dark fringe."""
        out = self.img.convert('RGBa').reduce(self.ss).convert('RGBA')
        if opaque:
            base = Image.new('RGBA', out.size, (0, 0, 0, 255))
            base.alpha_composite(out)
            out = base
        return out


def cut_hole(mask, rect, origin, ramp):
    """Scales a mask down to zero inside rect (pixels, relative to origin) over a ramp around it."""
    h, w = mask.size[1], mask.size[0]
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    xx += origin[0] + 0.5
    yy += origin[1] + 0.5
    dx = np.maximum(np.maximum(rect[0] - xx, xx - rect[2]), 0)
    dy = np.maximum(np.maximum(rect[1] - yy, yy - rect[3]), 0)
    factor = np.clip(np.hypot(dx, dy) / ramp, 0, 1)
    return Image.fromarray((np.asarray(mask, np.float32) * factor).astype(np.uint8), 'L')


def vertical_gradient(size, top, bottom, y0, y1):
    w, h = size
    ys = np.arange(h, dtype=np.float32)
    t = np.clip((ys - y0) / max(1.0, y1 - y0), 0, 1)[:, None]
    top, bottom = np.array(top[:3], np.float32), np.array(bottom[:3], np.float32)
    rows = (top * (1 - t) + bottom * t).astype(np.uint8)  # h x 3
    arr = np.repeat(rows[:, None, :], w, axis=1)
    return Image.fromarray(arr, 'RGB').convert('RGBA')


def text_mask(sketch, text, font, centre, spacing=0.0, stroke=0.0):
    """The mask of (centred, multi-line) text whose ink box is centred on a logical point.

    A stroke widens the letters around the same placement, which makes an outline underlay.
    """
    m = sketch.mask()
    d = ImageDraw.Draw(m)
    kw = dict(font=font, align='center', spacing=spacing * sketch.k)
    l, t, r, b = d.multiline_textbbox((0, 0), text, **kw)
    x = centre[0] * sketch.k - (l + r) / 2
    y = centre[1] * sketch.k - (t + b) / 2
    d.multiline_text((x, y), text, fill=255, stroke_width=round(stroke * sketch.k), stroke_fill=255, **kw)
    return m


def fancy_text(sketch, text, path, size, centre, top, bottom, outline=(0, 0, 0), outline_w=1.0,
               spacing=0.0, shine=True, glow=None):
    """Gradient-filled text with a dark outline and a soft sheen on its upper half."""
    font = sketch.font(path, size)
    m = text_mask(sketch, text, font, centre, spacing)
    if glow:
        sketch.glow(m, glow, size * 0.12, 1.6)
    if outline_w > 0:
        sketch.fill(text_mask(sketch, text, font, centre, spacing, outline_w), outline)
    bbox = m.getbbox() or (0, 0, 1, 1)
    box = tuple(v / sketch.k for v in bbox)
    sketch.fill(m, top, bottom, box)
    if shine:
        band = Image.new('L', m.size, 0)
        ImageDraw.Draw(band).rectangle([0, bbox[1], m.size[0], (bbox[1] + bbox[3]) * 0.5], fill=70)
        sketch.fill(ImageChops.multiply(band, m), (255, 255, 255))
    return m


# ---- framed plates with a label (menu buttons, Yes / No, Check, Send) ----------------------

def plain_look(colour):
    """(edge, fill top, fill bottom, text top, text bottom, text outline) of a button at rest."""
    base, deep, light = PALETTE[colour]
    return base, tuple(int(c * 0.35) for c in base), (0, 0, 0), light, base, deep


def lit_look(colour):
    """The same button lit up in white (under the pointer, or the current choice)."""
    deep = PALETTE[colour][1]
    return ((255, 255, 255), (90, 90, 100), (0, 0, 0), (255, 255, 255), (225, 225, 235),
            tuple(int(c * 0.6) for c in deep))


def fit_font_size(sketch, text, w, h, start, path=DISPLAY_FONT):
    """The largest size (in half pixels) at which the text fits a logical w x h box."""
    size = start
    probe = ImageDraw.Draw(Image.new('L', (1, 1)))
    while size > 6:
        font = sketch.font(path, size)
        l, t, r, b = probe.multiline_textbbox((0, 0), text, font=font, align='center',
                                              spacing=-size * 0.12 * sketch.k)
        if (r - l) / sketch.k <= w and (b - t) / sketch.k <= h:
            return size
        size -= 0.5
    return size


def plate(sketch, box, look, label, max_size):
    """A rounded, glowing frame filled with a dark gradient, the label fitted and centred on it."""
    edge, fill_top, fill_bottom, text_top, text_bottom, text_outline = look
    l, t, r, b = box
    radius = min(9, (b - t) / 3)
    frame = sketch.mask()
    ImageDraw.Draw(frame).rounded_rectangle(sketch.box(l, t, r, b), radius=sketch.px(radius), fill=255)
    sketch.glow(frame, edge, 0.6, 0.5)
    sketch.fill(frame, edge)
    inner = sketch.mask()
    ImageDraw.Draw(inner).rounded_rectangle(sketch.box(l + 1.6, t + 1.6, r - 1.6, b - 1.6),
                                            radius=sketch.px(radius - 1.5), fill=255)
    sketch.fill(inner, fill_top, fill_bottom, (l, t + 1.6, r, b - 1.6))
    size = fit_font_size(sketch, label, r - l - 8, b - t - 7, max_size)
    fancy_text(sketch, label, DISPLAY_FONT, size, ((l + r) / 2, (t + b) / 2 + 0.5), text_top, text_bottom,
               outline=text_outline, outline_w=1.0, spacing=-size * 0.12)


# ---- shaded spiral pieces -------------------------------------------------------------

def piece_pixels(colour, size_px, radius_px, angle=0.0, shrink=1.0):
    """An RGBA array (size_px square) of a shaded spiral piece centred in it.

    The spiral groove turns with `angle`; `shrink` scales the whole piece (1 full, 0 gone).
    The light stays at the top left whatever the turn, so a spinning piece keeps its sheen.
    """
    base, deep, light = (np.array(c, np.float32) / 255 for c in PALETTE[colour])
    c = (size_px - 1) / 2.0
    yy, xx = np.mgrid[0:size_px, 0:size_px].astype(np.float32)
    x, y = xx - c, yy - c
    radius = radius_px * shrink
    if radius < 0.5:
        return np.zeros((size_px, size_px, 4), np.uint8)
    r = np.hypot(x, y)
    rho = np.clip(r / radius, 0, 1)
    # Dome normal (flattened so the colour stays strong), lit from the top left.
    nz = np.sqrt(np.clip(1 - rho ** 2, 0, 1)) * 1.4 + 0.15
    nx, ny = x / radius, y / radius
    norm = np.sqrt(nx ** 2 + ny ** 2 + nz ** 2)
    lx, ly, lz = -0.45, -0.55, 0.7
    ll = math.sqrt(lx * lx + ly * ly + lz * lz)
    diffuse = np.clip((nx * lx + ny * ly + nz * lz) / (norm * ll), 0, 1)
    # Spiral groove: an Archimedean arm of 2.3 turns.
    phi = np.arctan2(y, x) - angle
    t = rho * 2.3 - phi / (2 * math.pi)
    d = np.abs((t % 1.0) - 0.5)  # 0.5 on the groove's centre line... 0 between arms
    groove = np.clip((d - 0.30) / 0.08, 0, 1) * np.clip(rho * 4, 0, 1)
    ridge = np.clip((0.22 - np.abs(d - 0.16)) / 0.1, 0, 1) * 0.35 * np.clip(rho * 3, 0, 1)
    white = colour == 'white'
    ambient = 0.62 if white else 0.45
    shade = ambient + (1 - ambient) * diffuse
    col = base[None, None, :] * shade[..., None]
    col = col * (1 - groove[..., None]) + deep[None, None, :] * (0.8 + 0.4 * diffuse[..., None]) * groove[..., None]
    col = col + (light - base)[None, None, :] * np.clip(ridge * diffuse, 0, 1)[..., None]
    # Rim shadow and specular highlight.
    rim = np.clip((rho - 0.82) / 0.18, 0, 1) ** 1.5
    col = col * (1 - 0.45 * rim[..., None])
    hx, hy = x / radius + 0.38, y / radius + 0.42
    spec = np.exp(-(hx ** 2 + hy ** 2) / 0.045) * 0.75
    col = col + (1 - col) * spec[..., None]
    alpha = np.clip(radius - r + 0.5, 0, 1)
    rgba = np.concatenate([np.clip(col, 0, 1), alpha[..., None]], axis=2)
    return (rgba * 255 + 0.5).astype(np.uint8)


def piece_layer(sketch, colour, diameter, angle=0.0, shrink=1.0):
    """A piece of the given logical diameter as an RGBA layer at the sketch's resolution."""
    size = int(math.ceil(diameter * sketch.k))
    arr = piece_pixels(colour, size, diameter * sketch.k / 2 - 0.5, angle, shrink)
    return Image.fromarray(arr, 'RGBA')
