# SPDX-License-Identifier: GPL-3.0-or-later
"""Lays generated pictures out on one sheet for review: contact_sheet.py <art dir> <scale> <out.png> [ids]."""
import argparse
import pathlib

from PIL import Image, ImageDraw

CHECKER = ((60, 60, 60), (90, 90, 90))


def checker(size, cell):
    img = Image.new('RGBA', size, CHECKER[0] + (255,))
    d = ImageDraw.Draw(img)
    for y in range(0, size[1], cell):
        for x in range((y // cell) % 2 * cell, size[0], cell * 2):
            d.rectangle([x, y, x + cell - 1, y + cell - 1], fill=CHECKER[1] + (255,))
    return img


def compose_menu(folder, scale, out, hover=None):
    """Background 200 with every button's visible part copied to its place."""
    import sys
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
    import catalogue
    menu = Image.open(folder / 'bmp_200.png').convert('RGBA')
    buttons = [(b[0], b[1], b[4], b[5]) for b in catalogue.MENU_BUTTONS]
    n, w, bw, bh = catalogue.CREDITS_SPIRAL
    buttons.append((n, w, bw - 1, bh - 1))
    for normal, white, vw, vh in buttons:
        img = Image.open(folder / f'bmp_{white if normal == hover else normal}.png').convert('RGBA')
        x, y = catalogue.MENU_POSITIONS[normal]
        menu.paste(img.crop((0, 0, vw * scale, vh * scale)), (x * scale, y * scale))
    menu.save(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument('art')
    ap.add_argument('scale', type=int)
    ap.add_argument('out')
    ap.add_argument('--glob', default='icon_*.png', help='which files, e.g. "bmp_*.png"')
    ap.add_argument('--ids', default='', help='comma-separated ids in the order wanted')
    ap.add_argument('--columns', type=int, default=13)
    ap.add_argument('--width', type=int, default=0, help='sheet width for mixed sizes (row packing)')
    ap.add_argument('--menu', action='store_true', help='compose the main menu as the game draws it')
    args = ap.parse_args()
    if args.menu:
        compose_menu(pathlib.Path(args.art) / f's{args.scale}', args.scale, args.out)
        return
    folder = pathlib.Path(args.art) / f's{args.scale}'
    if args.ids:
        prefix = args.glob.split('_')[0]
        files = [folder / f'{prefix}_{i}.png' for i in args.ids.split(',')]
    else:
        files = sorted(folder.glob(args.glob), key=lambda p: int(p.stem.split('_')[1]))
    images = [Image.open(f).convert('RGBA') for f in files]
    pad = 4
    width = args.width or args.columns * (max(i.width for i in images) + pad)
    x = y = row_h = 0
    places = []
    for img in images:
        if x + img.width > width:
            x, y, row_h = 0, y + row_h + pad, 0
        places.append((x, y))
        x += img.width + pad
        row_h = max(row_h, img.height)
    sheet = checker((width, y + row_h), 8)
    for img, at in zip(images, places):
        sheet.alpha_composite(img, at)
    sheet.save(args.out)


if __name__ == '__main__':
    main()
