#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Each check of include_layers.py fails on a deliberately wrong include, and passes without it.

Two kinds of trees: small ones written here (one wrong thing each), and a copy of the project's own
sources with one wrong include added. usage: include_layers_test.py [--root DIR]
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "include_layers.py")
COPIED = ["app", "rules", "computer", "scores", "email", "collation", "system", "ui", "platform", "cli"]


def write(root, path, text):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def append(root, path, text):
    with open(os.path.join(root, path), "a", encoding="utf-8") as f:
        f.write(text)


def run(root):
    result = subprocess.run([sys.executable, CHECK, "--root", root], capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def small_tree(root):
    """Three tiers that include one way, one screen switch, a two-module cycle outside app/."""
    write(root, "app/core/State.h", "#pragma once\n")
    write(root, "app/core/Table.h", '#pragma once\n#include "app/core/State.h"\n')
    write(root, "app/core/Table.cpp", '#include "app/core/Table.h"\n')
    write(root, "app/screens/menu/Menu.h", '#pragma once\n#include "app/core/Table.h"\n')
    write(root, "app/screens/menu/Menu.cpp", '#include "app/screens/menu/Menu.h"\n')
    write(root, "app/shell/Loop.cpp", '#include "app/screens/menu/Menu.h"\n#include "app/core/State.h"\n'
          "void Pick(ScreenState s) {\n  switch (s) {\n    case ScreenState::MainMenu: break;\n"
          "    default: break;\n  }\n}\n")
    write(root, "app/main/main.cpp", '#include "app/shell/Loop.h"\n')
    write(root, "app/shell/Loop.h", "#pragma once\n")
    write(root, "platform/A.h", '#pragma once\n#include "platform/B.h"\n')
    write(root, "platform/B.h", '#pragma once\n#include "platform/A.h"\n')
    write(root, "rules/R.h", "#pragma once\n// #include \"app/shell/Loop.h\" in a comment is no include\n")


# Each case: what is added to the small tree, and the check that must fail because of it.
SMALL_CASES = [
    ("core includes a screen", "tiers", lambda r: append(r, "app/core/Table.cpp", '#include "app/screens/menu/Menu.h"\n')),
    ("core includes the shell", "tiers", lambda r: append(r, "app/core/State.h", '#include "app/shell/Loop.h"\n')),
    ("a screen includes the shell", "tiers", lambda r: append(r, "app/screens/menu/Menu.cpp", '#include "app/shell/Loop.h"\n')),
    ("the shell includes the program", "tiers", lambda r: append(r, "app/shell/Loop.h", '#include "app/main/main.cpp"\n')),
    ("a source of app/ in no tier", "tiers", lambda r: write(r, "app/Loose.cpp", '#include "app/core/State.h"\n')),
    ("two core modules include each other", "cycles",
     lambda r: (write(r, "app/core/Other.h", '#pragma once\n#include "app/core/Table.h"\n'),
                append(r, "app/core/Table.cpp", '#include "app/core/Other.h"\n'))),
    ("a header reaches itself through a source of app/", "cycles",
     lambda r: append(r, "app/core/State.h", '#include "app/core/Table.h"\n')),
    ("three modules in a cycle outside app/", "largest",
     lambda r: (write(r, "platform/C.h", '#pragma once\n#include "platform/A.h"\n'),
                write(r, "platform/B.h", '#pragma once\n#include "platform/C.h"\n'))),
    ("a second switch on the screen", "switch",
     lambda r: write(r, "app/screens/menu/Again.cpp", "int F(int state) {\n  switch (app.screen) {\n"
                     "    default: return 0;\n  }\n}\n")),
    ("a switch whose cases are the screen's, on a plain name", "switch",
     lambda r: write(r, "app/core/Again.cpp", "int F(ScreenState x) {\n  switch (x) {\n"
                     "    case ScreenState::Demo: { return 1; }\n    default: return 0;\n  }\n}\n")),
]


def real_tree(root, source):
    for folder in COPIED:
        if os.path.isdir(os.path.join(source, folder)):
            shutil.copytree(os.path.join(source, folder), os.path.join(root, folder))


# Each case: a wrong include added to the project's own sources.
REAL_CASES = [
    ("Timers includes the Level screen", "tiers",
     lambda r: append(r, "app/core/Timers.cpp", '#include "app/screens/level/LevelScreen.h"\n')),
    ("the Level screen includes the dispatch", "tiers",
     lambda r: append(r, "app/screens/level/LevelScreen.cpp", '#include "app/shell/Dispatch.h"\n')),
    ("the state includes the App that holds it", "cycles",
     lambda r: append(r, "app/core/AppState.h", '#include "app/core/App.h"\n')),
    ("the rules include a score panel that reaches them", "largest",
     lambda r: append(r, "rules/Board.h", '#include "ui/GameScreens.h"\n')),
    ("a switch on the screen in two screens", "switch",
     lambda r: [append(r, path, "namespace kobble {\nint Code(const App& app) {\n  switch (app.screen) {\n"
                       "    default: return 0;\n  }\n}\n}  // namespace kobble\n")
                for path in ("app/screens/notice/SplitScreenNotice.cpp", "app/screens/credits/CreditsScreen.cpp")]),
]


def check_cases(make, cases, failures):
    with tempfile.TemporaryDirectory() as clean:
        make(clean)
        status, output = run(clean)
        if status != 0:
            failures.append(f"the tree without a wrong include fails:\n{output}")
            return
    for name, check, spoil in cases:
        with tempfile.TemporaryDirectory() as root:
            make(root)
            spoil(root)
            status, output = run(root)
            lines = [line for line in output.splitlines() if line.startswith(check + ":")]
            if status != 1 or not lines:
                failures.append(f"{name}: the {check} check did not fail (status {status}):\n{output}")


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=os.path.join(HERE, "..", ".."))
    args = parser.parse_args(argv)
    failures = []
    check_cases(small_tree, SMALL_CASES, failures)
    check_cases(lambda r: real_tree(r, os.path.abspath(args.root)), REAL_CASES, failures)
    for failure in failures:
        print(failure)
    print(f"{len(SMALL_CASES) + len(REAL_CASES) - len(failures)} of {len(SMALL_CASES) + len(REAL_CASES)} "
          "wrong includes caught")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
