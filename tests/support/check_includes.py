#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every include of the game's code points down its layers, and that every source is built.

The map (written by cmake/Layers.cmake into <build>/layers/map.txt) lists each layer with its folders
lowest first ("rank" lines; folders on one line may include each other), the layers it uses and its
sources. A file may include its own folder, the folders of lower rank in its layer and every folder of
the layers its layer uses, directly or through others. Only platform/*.cpp may include SDL. Every .cpp
under a folder of the map must be a source of some target, or it would silently not be built. No
module (a header with its source) reaches itself through includes, inside one folder or across several:
with no cycle, every folder's files stack with no include pointing back up.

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


def cycles(includes):
    """The groups of modules that reach each other through includes (Tarjan's components of more than
    one module), each a sorted list. includes: {module: {module, ...}}."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(module):
        index[module] = low[module] = len(index)
        stack.append(module)
        on_stack.add(module)
        for other in sorted(includes.get(module, ())):
            if other not in index:
                visit(other)
                low[module] = min(low[module], low[other])
            elif other in on_stack:
                low[module] = min(low[module], index[other])
        if low[module] == index[module]:
            group = []
            while not group or group[-1] != module:
                group.append(stack.pop())
                on_stack.discard(group[-1])
            if len(group) > 1:
                found.append(sorted(group))

    for module in sorted(includes):
        if module not in index:
            visit(module)
    return found


def module(path):
    """A header and its source are one module: the path without its extension."""
    return path.rsplit(".", 1)[0]


def cycle_faults(lines):
    """lines: (including file, where, included file) for each include of a file of the tree."""
    includes = {}
    for path, _, name in lines:
        if module(path) != module(name):
            includes.setdefault(module(path), set()).add(module(name))
    faults = []
    for group in cycles(includes):
        members = set(group)
        hops = [f"{where} includes {name}" for path, where, name in lines
                if module(path) in members and module(name) in members and module(path) != module(name)]
        faults.append(f"include cycle: {' <-> '.join(group)} ({'; '.join(hops)})")
    return faults


def check(root, layers, sources):
    allowed = allowed_folders(layers)
    folders = list(allowed)
    faults = []
    tree_includes = []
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
            if bracket == '"' and (root / name).is_file():
                tree_includes.append((relative, f"{relative}:{number}", name))
    return faults + cycle_faults(tree_includes)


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
