#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""check_includes.py on small trees: a clean one passes, and each kind of fault (an include cycle too) is found
and named."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).with_name("check_includes.py")

# Three layers as the game has them: rules below, a files layer with an inner order, a view on top.
MAP = """layer low
rank rules
rank computer
layer platform
rank platform
layer files
rank scores
rank system email
rank collation
uses low
uses platform
layer view
rank ui
uses files
"""

CLEAN = {
    "rules/Board.h": '#include <array>\n',
    "rules/Board.cpp": '#include "rules/Board.h"\n',
    "computer/Replay.cpp": '#include "rules/Board.h"\n',
    "platform/Sdl.cpp": '#include <SDL.h>\n#include "platform/Sdl.h"\n',
    "platform/Sdl.h": '',
    "scores/File.cpp": '#include "platform/Sdl.h"\n#include "rules/Board.h"\n',
    "system/Site.cpp": '#include "email/Address.h"\n',
    "email/Address.h": '',
    "system/Site.h": '',
    "collation/Run.cpp": '#include "email/Address.h"\n#include "scores/File.h"\n',
    "scores/File.h": '',
    "ui/Draw.cpp": '#include "collation/Run.h"\n#include "computer/Replay.h"\n',
    "collation/Run.h": '',
    "computer/Replay.h": '',
    "computer/Score.h": '#include "computer/Replay.h"\n',
    "platform/Font.h": '#include "platform/Sdl.h"\n',
}


def run(files, built=None):
    with tempfile.TemporaryDirectory() as temp:
        root = Path(temp)
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)
        sources = built if built is not None else [n for n in files if n.endswith(".cpp")]
        (root / "map.txt").write_text(MAP + "".join(f"source {root / n}\n" for n in sources))
        done = subprocess.run([sys.executable, str(CHECK), "--map", str(root / "map.txt"), "--root", str(root)],
                              capture_output=True, text=True)
        return done.returncode, done.stdout


class IncludeCheck(unittest.TestCase):
    def test_a_tree_whose_includes_point_down_passes(self):
        self.assertEqual(run(CLEAN), (0, ""))

    def test_each_fault_fails_the_check_and_names_its_line(self):
        cases = [
            # (what, file, its text, words of the report)
            ("rules reaching up a layer", "rules/Board.cpp", '#include "email/Address.h"\n',
             "rules/Board.cpp:1: #include \"email/Address.h\": rules/ may not include email/"),
            ("rules reaching the platform beside it", "rules/Board.h", '#include "platform/Sdl.h"\n',
             "rules/ may not include platform/"),
            ("rules reaching up inside its layer", "rules/Board.h", '#include <array>\n#include "computer/Replay.h"\n',
             "rules/Board.h:2:"),
            ("scores reaching a higher rank", "scores/File.h", '#include "email/Address.h"\n',
             "scores/ may not include email/"),
            ("collation reaching the view", "collation/Run.h", '#include "ui/Draw.h"\n',
             "collation/ may not include ui/"),
            ("SDL outside the platform", "ui/Draw.cpp", '#include <SDL_ttf.h>\n', "only platform/*.cpp may see SDL"),
            ("SDL in a platform header", "platform/Sdl.h", '#include <SDL.h>\n', "only platform/*.cpp may see SDL"),
            ("an include by ..", "ui/Draw.cpp", '#include "../app/App.h"\n', "never by .."),
            # Inside a folder, or between the folders of one rank, no order is written down: a cycle
            # is how an include that points back up shows.
            ("two headers of a folder including each other", "computer/Replay.h", '#include "computer/Score.h"\n',
             "include cycle: computer/Replay <-> computer/Score"),
            ("a source including a header that includes its own", "platform/Sdl.cpp",
             '#include <SDL.h>\n#include "platform/Sdl.h"\n#include "platform/Font.h"\n',
             "platform/Font.h:1 includes platform/Sdl.h; platform/Sdl.cpp:3 includes platform/Font.h"),
            ("a cycle across two folders of one rank", "email/Address.h", '#include "system/Site.h"\n',
             "include cycle: email/Address <-> system/Site"),
        ]
        for what, name, text, words in cases:
            with self.subTest(what):
                code, report = run({**CLEAN, name: text})
                self.assertEqual(code, 1, report)
                self.assertIn(words, report)

    def test_a_source_no_target_builds_fails(self):
        built = [n for n in CLEAN if n.endswith(".cpp") and n != "scores/File.cpp"]
        code, report = run(CLEAN, built)
        self.assertEqual(code, 1)
        self.assertIn("scores/File.cpp: no target builds it", report)


if __name__ == "__main__":
    unittest.main()
