# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws every picture of the catalogue at scales 1..4 into <out>/s<N>/ and writes <out>/manifest.txt."""
import argparse
import multiprocessing
import pathlib
import struct
import sys
import zlib

import numpy

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import catalogue  # noqa: E402
import art_menu  # noqa: E402
import art_panel  # noqa: E402
import art_pieces  # noqa: E402
import art_shapes  # noqa: E402

FILE_PREFIX = {'icon': 'icon', 'bmp': 'bmp', 'cur': 'cur'}

# Each job draws a group of pictures at one scale and returns {(kind, id): image}.
JOBS = ([('pieces', art_pieces.pieces), ('cursors', art_pieces.cursors),
         ('level', art_pieces.level_tiles), ('dash', art_pieces.dash)]
        + [('spin-' + c, lambda s, c=c: art_pieces.spin_frames(s, c)) for c in catalogue.SPIN_FRAMES]
        + [('shapes', art_shapes.shape_marks)]
        + [('menu-background', art_menu.menu_background), ('splash', art_menu.splash),
           ('menu-buttons', art_menu.menu_buttons), ('prompt', art_panel.prompt_tiles),
           ('seats', art_panel.seat_pictures), ('panel', art_panel.panel_boxes)])


def png_chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))


def save_plain_rgb(pixels, path):
    """An 8-bit RGB PNG whose rows carry no filter: the quickest form for the game to decode."""
    height, width, _ = pixels.shape
    rows = numpy.zeros((height, 1 + 3 * width), numpy.uint8)  # each row: filter type 0, then RGB
    rows[:, 1:] = pixels.reshape(height, 3 * width)
    header = struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)
    path.write_bytes(b'\x89PNG\r\n\x1a\n' + png_chunk(b'IHDR', header) +
                     png_chunk(b'IDAT', zlib.compress(rows.tobytes(), 6)) + png_chunk(b'IEND', b''))


def save(img, kind, path):
    """Opaque full pictures (the screen-sized splash and menu background among them, decoded at every
    show) as plain RGB rows: half the game's decoding work of RGBA with adaptive filters, for a file
    of about the same size and the same pixels. Icons and cursors keep their alpha channel, opaque or
    not, and every other picture is written as PIL writes it."""
    pixels = numpy.asarray(img.convert('RGBA'))
    if kind == 'bmp' and (pixels[:, :, 3] == 255).all():
        save_plain_rgb(pixels[:, :, :3], path)
    else:
        img.save(path, optimize=False, compress_level=6)


def run_job(task):
    name, scale, out = task
    painter = dict(JOBS)[name]
    written = []
    for (kind, pid), img in painter(scale).items():
        save(img, kind, pathlib.Path(out) / f's{scale}' / f'{FILE_PREFIX[kind]}_{pid}.png')
        written.append((kind, pid, img.size))
    return written


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument('--out', required=True)
    ap.add_argument('--scales', default=','.join(map(str, catalogue.SCALES)))
    args = ap.parse_args()
    out = pathlib.Path(args.out)
    scales = [int(s) for s in args.scales.split(',')]
    for s in scales:
        (out / f's{s}').mkdir(parents=True, exist_ok=True)
    # Freeing one large block raises the allocator's mmap threshold (the workers inherit it);
    # otherwise every temporary array of the piece shader costs page faults and runs 8x slower.
    numpy.ones(1 << 21).sum()
    # Biggest jobs first, so the two workers finish together.
    tasks = [(name, s, str(out)) for s in sorted(scales, reverse=True) for name, _ in JOBS]
    with multiprocessing.Pool() as pool:
        results = pool.map(run_job, tasks, chunksize=1)
    made = {(kind, pid, s): size for (name, s, _), rows in zip(tasks, results) for kind, pid, size in rows}
    missing = []
    for kind, pid, w, h in catalogue.entries():
        for s in scales:
            if made.get((kind, pid, s)) != (w * s, h * s):
                missing.append(f'{kind} {pid} at scale {s}: {made.get((kind, pid, s))}')
    if missing:
        sys.exit('artgen: wrong or missing pictures:\n' + '\n'.join(missing))
    lines = [f'{kind} {pid} {w} {h}' for kind, pid, w, h in catalogue.entries()]
    lines += [f'spin {colour} {f} {pid}' for colour, ids in catalogue.SPIN_FRAMES.items()
              for f, pid in enumerate(ids, start=1)]
    lines.append(f'scales {" ".join(map(str, scales))}')
    lines.append(f'last-visible-frame {catalogue.LAST_VISIBLE_FRAME}')
    (out / 'manifest.txt').write_text('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
