#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every include of the game's code points down its layers, and that every source is built.

The map (written by cmake/Layers.cmake into <build>/layers/map.txt) lists each layer with its folders
lowest first ("rank" lines; folders on one line may include each other), the layers it uses and its
sources. A file may include its own folder, the folders of lower rank in its layer and every folder of
the layers its layer uses, directly or through others. Only platform/*.cpp may include SDL. Every .cpp
under a folder of the map must be a source of some target, or it would silently not be built.

Exits 1 and names each offending line; 0 when all is well.
"""
import argparse
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SDL_FOLDER = "platform"


def read_map(path):
    layers = {}  # name -> {"ranks": [[folder, ...], ...], "uses": [...]}
    sources = set()
    current = None
    for line in Path(path).read_text().splitlines():
        kind, _, rest = line.partition(" ")
        if kind in ("layer", "program"):
            current = layers.setdefault(rest, {"ranks": [], "uses": []}) if kind == "layer" else None
        elif kind == "rank" and current is not None:
            current["ranks"].append(rest.split())
        elif kind == "uses" and current is not None:
            current["uses"].append(rest)
        elif kind == "source":
            sources.add(Path(rest).resolve())
    return layers, sources


def folder_of(relative, folders):
    """The longest folder of the map that holds this path, or None."""
    best = None
    for folder in folders:
        if relative == folder or relative.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def allowed_folders(layers):
    """For each folder, the folders its code may include."""
    def reachable(name, seen):
        for used in layers[name]["uses"]:
            if used not in seen:
                seen.add(used)
                reachable(used, seen)
        return seen

    allowed = {}
    for name, layer in layers.items():
        below = {f for used in reachable(name, set()) for rank in layers[used]["ranks"] for f in rank}
        lower_ranks = set()
        for rank in layer["ranks"]:
            for folder in rank:
                allowed[folder] = below | lower_ranks | set(rank)
            lower_ranks |= set(rank)
    return allowed


def check(root, layers, sources):
    allowed = allowed_folders(layers)
    folders = list(allowed)
    faults = []
    tops = sorted({folder.split("/")[0] for folder in folders})
    for path in sorted(p for top in tops for p in (root / top).rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        relative = path.relative_to(root).as_posix()
        own = folder_of(relative, folders)
        if own is None:
            continue
        if path.suffix == ".cpp" and path.resolve() not in sources:
            faults.append(f"{relative}: no target builds it (list it in its folder's CMakeLists.txt)")
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            bracket, name = match.groups()
            closing = ">" if bracket == "<" else '"'
            where = f"{relative}:{number}: #include {bracket}{name}{closing}"
            if name.split("/")[0].startswith("SDL"):
                if own != SDL_FOLDER or path.suffix != ".cpp":
                    faults.append(f"{where}: only {SDL_FOLDER}/*.cpp may see SDL")
                continue
            if ".." in name.split("/"):
                faults.append(f"{where}: includes go by folder, never by ..")
                continue
            target = folder_of(name, folders)
            if bracket == '"' and target is not None and target not in allowed[own]:
                faults.append(f"{where}: {own}/ may not include {target}/ (it is not below it)")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--map", required=True, help="the layer map cmake writes")
    parser.add_argument("--root", required=True, help="the source tree")
    parser.add_argument("--only", nargs="*", help="check only these folders")
    args = parser.parse_args()
    layers, sources = read_map(args.map)
    faults = check(Path(args.root).resolve(), layers, sources)
    if args.only:
        faults = [f for f in faults if any(f.startswith(folder + "/") for folder in args.only)]
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) or source(s) out of place", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
