#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The include layering of the project, read from its own #include lines.

A module is a header with its source (app/core/Timers.h and app/core/Timers.cpp). The checks:
  tiers    app/core includes nothing of app/screens, app/shell or app/main; app/screens nothing of
           app/shell or app/main; app/shell nothing of app/main; every source of app/ lies in one of
           them.
  cycles   no module of app/ reaches itself through includes.
  largest  the project's largest include cycle spans at most two modules.
  switch   app/ holds at most one switch on the screen (a switch whose condition names the screen, or
           whose cases are ScreenState's).

usage: include_layers.py [--root DIR] [--report] [--skip CHECK ...]
Exit status 0 when every check passes, 1 when one fails (each failure on its own line), 2 on bad use.
"""

import argparse
import os
import re
import sys
from collections import defaultdict

SOURCE_EXTENSIONS = (".h", ".hpp", ".cpp", ".cc")
SKIPPED_DIRECTORIES = {".git", "resources", "fixtures"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
TIERS = ["app/core", "app/screens", "app/shell", "app/main"]  # lowest first
MAX_CYCLE_MODULES = 2
MAX_SCREEN_SWITCHES = 1


def source_files(root):
    for directory, subdirectories, files in os.walk(root):
        relative = os.path.relpath(directory, root)
        subdirectories[:] = sorted(
            d for d in subdirectories
            if d not in SKIPPED_DIRECTORIES and not d.startswith(".") and
            not (relative == "." and d.startswith("build")))
        for name in sorted(files):
            if name.endswith(SOURCE_EXTENSIONS):
                yield os.path.normpath(os.path.join(relative, name)).replace(os.sep, "/")


def module_of(path):
    return os.path.splitext(path)[0]


def resolve(root, including, written):
    for base in ("", os.path.dirname(including)):
        candidate = os.path.normpath(os.path.join(base, written)).replace(os.sep, "/")
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None  # the standard library, a system or a generated header


def read(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        return f.read()


def file_includes(root, files):
    """(including file, included file) for every quoted include that names a file of the tree."""
    edges = []
    for path in files:
        for written in INCLUDE.findall(read(root, path)):
            target = resolve(root, path, written)
            if target is not None:
                edges.append((path, target))
    return edges


def module_graph(edges):
    graph = defaultdict(set)
    for source, target in edges:
        a, b = module_of(source), module_of(target)
        graph[a]
        graph[b]
        if a != b:
            graph[a].add(b)
    return graph


def strongly_connected(graph):
    """Tarjan's components, iteratively; each a sorted list of modules."""
    index, low, on_stack, stack, components = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, successors = work[-1]
            advanced = False
            for successor in successors:
                if successor not in index:
                    index[successor] = low[successor] = counter
                    counter += 1
                    stack.append(successor)
                    on_stack.add(successor)
                    work.append((successor, iter(sorted(graph[successor]))))
                    advanced = True
                    break
                if successor in on_stack:
                    low[node] = min(low[node], index[successor])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                components.append(sorted(component))
    return components


def tier_of(path):
    for rank, tier in enumerate(TIERS):
        if path == tier or path.startswith(tier + "/"):
            return rank
    return None


def tier_failures(files, edges):
    failures = []
    for path in files:
        if path.startswith("app/") and tier_of(path) is None:
            failures.append(f"tiers: {path} lies in no tier of app/ ({', '.join(TIERS)})")
    for source, target in edges:
        a, b = tier_of(source), tier_of(target)
        if a is not None and b is not None and b > a:
            failures.append(f"tiers: {source} ({TIERS[a]}) includes {target} ({TIERS[b]})")
    return failures


def strip_comments_and_strings(text):
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.DOTALL)
    return pattern.sub(lambda m: " " if m.group(0).startswith("/") else '""', text)


def balanced(text, start, opening, closing):
    """The end (exclusive) of the bracketed text that opens at start."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == opening:
            depth += 1
        elif text[i] == closing:
            depth -= 1
            if depth == 0:
                return i + 1
    return len(text)


def top_level_case_labels(body):
    labels, depth, i = [], 0, 0
    while i < len(body):
        c = body[i]
        if c == "{":
            depth += 1
        elif c == "}":
            depth -= 1
        elif depth == 1 and body.startswith("case", i) and not (body[i - 1].isalnum() or body[i - 1] == "_"):
            end = body.find(":", i + 4)
            while end != -1 and body.startswith("::", end):
                end = body.find(":", end + 2)
            labels.append(body[i + 4:end].strip())
            i = end if end != -1 else len(body)
        i += 1
    return labels


def screen_switches(root, files):
    found = []
    for path in files:
        if not path.startswith("app/"):
            continue
        text = strip_comments_and_strings(read(root, path))
        for match in re.finditer(r"\bswitch\s*\(", text):
            condition_end = balanced(text, match.end() - 1, "(", ")")
            condition = text[match.end():condition_end - 1]
            body_start = text.find("{", condition_end)
            if body_start == -1:
                continue
            body = text[body_start:balanced(text, body_start, "{", "}")]
            on_screen = re.search(r"screen", condition, re.IGNORECASE) or any(
                label.startswith("ScreenState::") for label in top_level_case_labels(body))
            if on_screen:
                line = text.count("\n", 0, match.start()) + 1
                found.append(f"{path}:{line}")
    return found


def layering(graph, inside):
    """Floors of the modules inside (a predicate), from the includes among them. The modules are put
    in one order that few includes run against (the greedy order of Eades, Lin and Smyth: modules that
    include nothing left go last, modules that nothing left includes go first, else the one with the
    most includes out over in); the includes along that order stack the modules (floor 1 includes none
    of the others), and those against it point back up. Returns the depth, the includes that point
    back up, the number of modules and of includes among them."""
    nodes = sorted(m for m in graph if inside(m))
    edges = {m: sorted(t for t in graph[m] if inside(t)) for m in nodes}
    into = {m: set() for m in nodes}
    for a in nodes:
        for b in edges[a]:
            into[b].add(a)
    out = {m: set(edges[m]) for m in nodes}
    left, first, last = set(nodes), [], []
    while left:
        changed = True
        while changed:
            changed = False
            for m in sorted(left):
                if not out[m] & left:
                    last.append(m)
                    left.discard(m)
                    changed = True
            for m in sorted(left):
                if not into[m] & left:
                    first.append(m)
                    left.discard(m)
                    changed = True
        if left:
            m = max(sorted(left), key=lambda n: len(out[n] & left) - len(into[n] & left))
            first.append(m)
            left.discard(m)
    order = first + last[::-1]
    position = {m: i for i, m in enumerate(order)}
    floor = {}
    for m in reversed(order):
        below = [floor[t] for t in edges[m] if position[t] > position[m]]
        floor[m] = 1 + max(below, default=0)
    up = [(a, b) for a in nodes for b in edges[a] if floor[b] >= floor[a]]
    return max(floor.values(), default=0), up, len(nodes), sum(len(v) for v in edges.values())


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    parser.add_argument("--report", action="store_true", help="print the layering of app/ as well")
    parser.add_argument("--skip", nargs="*", default=[], choices=["tiers", "cycles", "largest", "switch"])
    args = parser.parse_args(argv)
    root = os.path.abspath(args.root)
    if not os.path.isdir(os.path.join(root, "app")):
        print(f"include_layers: no app/ under {root}", file=sys.stderr)
        return 2
    files = list(source_files(root))
    edges = file_includes(root, files)
    graph = module_graph(edges)
    components = strongly_connected(graph)
    largest = max(components, key=len)
    switches = screen_switches(root, files)

    failures = []
    if "tiers" not in args.skip:
        failures += tier_failures(files, edges)
    if "cycles" not in args.skip:
        for component in components:
            if len(component) > 1 and any(m.startswith("app/") for m in component):
                failures.append(f"cycles: {len(component)} modules reach each other: {' '.join(component)}")
    if "largest" not in args.skip and len(largest) > MAX_CYCLE_MODULES:
        failures.append(f"largest: an include cycle spans {len(largest)} modules: {' '.join(largest)}")
    if "switch" not in args.skip and len(switches) > MAX_SCREEN_SWITCHES:
        failures.append(f"switch: {len(switches)} switches on the screen in app/: {' '.join(switches)}")

    if args.report:
        depth, up, count, arrows = layering(graph, lambda m: m.startswith("app/"))
        cyclic = sum(len(c) for c in components if len(c) > 1 and any(m.startswith("app/") for m in c))
        print(f"app/: {count} modules, {arrows} includes among them; layers {depth} deep, "
              f"{len(up)} includes pointing back up; {cyclic} modules in include cycles; "
              f"largest cycle of the project: {len(largest)} modules; switches on the screen: {len(switches)}")
        for tier in TIERS:
            tier_depth, tier_up, tier_count, _ = layering(graph, lambda m, t=tier: m.startswith(t + "/"))
            if tier_count:
                print(f"  {tier}: {tier_count} modules, {tier_depth} deep, {len(tier_up)} pointing back up")
        for a, b in up:
            print(f"  back up: {a} -> {b}")
        for where in switches:
            print(f"  switch on the screen: {where}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
