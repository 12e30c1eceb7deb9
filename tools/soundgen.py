# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesises the game's sound effects as 16-bit mono wave files (standard library only)."""
import argparse
import array
import math
import pathlib
import random
import wave

RATE = 22050

# Timbres: (harmonic, relative level, decay speed-up) of each partial.
BELL = [(1, 1.0, 1.0), (2, 0.45, 1.6), (3, 0.22, 2.2), (4.2, 0.12, 3.0)]  # bright, major combos
REED = [(1, 1.0, 1.0), (3, 0.38, 1.3), (5, 0.2, 1.6), (7, 0.1, 2.0)]  # hollow odd harmonics, the "b" combos
BRASS = [(n, 0.8 / n, 0.6) for n in range(1, 9)]
MAJOR = [0, 4, 7, 12, 16, 19, 24, 28]
MINOR = [0, 3, 7, 12, 15, 19, 24, 27]


def semitone(root, steps):
    return root * 2 ** (steps / 12)


class Track:
    """A buffer of float samples that notes and noises are mixed into."""

    def __init__(self, seconds):
        self.buf = array.array('d', bytes(8 * int(seconds * RATE)))

    def tone(self, start, freq, seconds, level, timbre, decay=4.0, attack=0.005, vibrato=0.0):
        buf = self.buf
        first = int(start * RATE)
        count = min(int(seconds * RATE), len(buf) - first)
        two_pi = 2 * math.pi
        for harmonic, rel, speed in timbre:
            f = freq * harmonic
            if f > RATE / 2.2:
                continue
            amp = level * rel
            k = decay * speed / RATE
            w = two_pi * f / RATE
            phase = 0.0
            for i in range(count):
                t = i / RATE
                env = math.exp(-k * i) * min(1.0, t / attack) * min(1.0, (count - i) / (0.01 * RATE))
                if vibrato:
                    phase += w * (1 + vibrato * math.sin(two_pi * 5.5 * t))
                else:
                    phase += w
                buf[first + i] += amp * env * math.sin(phase)

    def noise(self, start, seconds, level, seed, brightness=0.3, swell=None):
        """Low-passed noise with a slow random shimmer: a crowd heard from afar."""
        rng = random.Random(seed)
        buf = self.buf
        first = int(start * RATE)
        count = min(int(seconds * RATE), len(buf) - first)
        y = 0.0
        wobble = [rng.uniform(0.5, 1.0) for _ in range(int(seconds * 12) + 2)]
        for i in range(count):
            y += brightness * (rng.uniform(-1, 1) - y)
            pos = i / RATE * 12
            n = int(pos)
            shimmer = wobble[n] + (wobble[n + 1] - wobble[n]) * (pos - n)
            t = i / count
            env = swell(t) if swell else min(1.0, t * 8) * min(1.0, (1 - t) * 3)
            buf[first + i] += level * env * shimmer * y * 2.5

    def write(self, path, peak=0.9):
        top = max(1e-9, max(abs(v) for v in self.buf))
        gain = min(1.0, peak / top)
        pcm = array.array('h', (int(max(-1.0, min(1.0, v * gain)) * 32767) for v in self.buf))
        with wave.open(str(path), 'wb') as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(pcm.tobytes())


# ---- combos: class 1..7, "a" major and bright, "b" minor and hollow ---------------------------

def combo(size_class, variant):
    """A rising arpeggio: bigger classes have more notes, start higher, last longer, play louder."""
    notes = size_class + 1
    step = 0.055
    tail = 0.22 + 0.07 * size_class
    seconds = notes * step + tail + 0.1
    track = Track(seconds)
    major = variant == 'a'
    root = semitone(392.0 if major else 349.2, 2 * (size_class - 1))
    scale = MAJOR if major else MINOR
    timbre = BELL if major else REED
    level = 0.3 + 0.1 * size_class
    for n in range(notes):
        last = n == notes - 1
        track.tone(n * step, semitone(root, scale[n]), tail + (0.15 if last else 0.05), level,
                   timbre, decay=5.0 if last else 9.0)
    if size_class >= 5:  # a shimmer of high notes on top of the big ones
        for n in range(size_class - 3):
            track.tone(notes * step + n * 0.04, semitone(root, 24 + scale[n % 4]), 0.2, level * 0.35, BELL, 12)
    # Quieter overall for small classes: write() only normalises down to this peak.
    return track, 0.45 + 0.075 * size_class


# ---- the other effects -----------------------------------------------------------------------

def fanfare(track, start, root, level, timbre=BRASS):
    for n, (steps, length) in enumerate([(0, 0.14), (4, 0.14), (7, 0.14), (12, 0.6)]):
        track.tone(start + n * 0.13, semitone(root, steps), length + 0.1, level, timbre, decay=2.5, attack=0.02)


def cheers():
    track = Track(2.6)
    track.noise(0.0, 2.6, 0.55, seed=11)
    fanfare(track, 0.05, 523.3, 0.35)
    return track, 0.8


def cheers2():
    """The Level Mode high score: a longer fanfare in two voices over a bigger crowd."""
    track = Track(3.4)
    track.noise(0.0, 3.4, 0.65, seed=12, brightness=0.4)
    fanfare(track, 0.05, 523.3, 0.32)
    fanfare(track, 0.05, 659.3, 0.22)
    for n, steps in enumerate([7, 12, 16, 19, 24]):
        track.tone(0.75 + n * 0.09, semitone(523.3, steps), 0.5, 0.22, BELL, decay=4)
    track.tone(1.3, 1046.5, 1.6, 0.3, BRASS, decay=1.4, attack=0.05, vibrato=0.006)
    return track, 0.9


def boos():
    """A sad trombone over a grumbling crowd."""
    track = Track(2.6)
    track.noise(0.0, 2.6, 0.5, seed=13, brightness=0.08)
    for n, steps in enumerate([0, -1, -2]):
        track.tone(0.1 + n * 0.42, semitone(233.1, steps), 0.4, 0.45, BRASS, decay=1.5, attack=0.03)
    track.tone(1.36, semitone(233.1, -3), 1.1, 0.5, BRASS, decay=1.2, attack=0.03, vibrato=0.02)
    return track, 0.8


def start():
    """A swell of the four piece colours' chord, then a bright sparkle."""
    track = Track(1.8)
    track.noise(0.0, 0.9, 0.3, seed=14, brightness=0.6, swell=lambda t: t * t * (1 - t) * 4)
    for n, steps in enumerate([0, 7, 12, 16]):
        track.tone(0.3 + n * 0.08, semitone(261.6, steps), 1.4 - n * 0.08, 0.3, BELL, decay=2.2, attack=0.04)
    for n, steps in enumerate([24, 28, 31, 36]):
        track.tone(0.7 + n * 0.05, semitone(261.6, steps), 0.4, 0.15, BELL, decay=8)
    return track, 0.85


def exit_sound():
    """A short falling farewell; the program waits for it, so it stays under a second."""
    track = Track(0.9)
    for n, steps in enumerate([12, 7, 4, 0]):
        track.tone(n * 0.11, semitone(392.0, steps), 0.9 - n * 0.11, 0.4, BELL, decay=5)
    return track, 0.8


def effects():
    yield from ((f'combo{c}{v}', lambda c=c, v=v: combo(c, v)) for v in 'ab' for c in range(1, 8))
    yield from (('cheers', cheers), ('cheers2', cheers2), ('boos', boos), ('start', start), ('exit', exit_sound))


def make(job):
    name, out = job
    track, peak = dict(effects())[name]()
    track.write(pathlib.Path(out) / f'{name}.wav', peak)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument('--out', required=True)
    args = ap.parse_args()
    pathlib.Path(args.out).mkdir(parents=True, exist_ok=True)
    import multiprocessing
    with multiprocessing.Pool() as pool:
        pool.map(make, [(name, args.out) for name, _ in effects()], chunksize=1)


if __name__ == '__main__':
    main()
