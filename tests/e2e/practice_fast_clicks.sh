#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Six fast clicks on one cell of a fresh Practice board make exactly one move: the second click,
# made while the selection grows, removes the group; the four after it were made while the pieces
# went and are dropped, not played on the pieces that fell into their place.
source "$E2E_LIB/common.sh"
start_xvfb
shots="$KOBBLE_BUILD_DIR/screenshots"
mkdir -p "$shots"

KOBBLE_SEED=8 launch_menu --scale 1

click "$win" 370 218
wait_lit "$win" 18 324  # the dealt board
wait_settled "$win" "$E2E_TMP/dealt.png"

# board_digits FILE: the board of a screenshot as kobble-tool writes it (rows top to bottom, each
# row's columns left to right, 0 for an empty cell), each cell told by its colour nearest to the
# piece pictures' own.
board_digits() {
  /usr/bin/python3 - "$1" "$KOBBLE_RESOURCES/art/s1" <<'PY'
import sys
from PIL import Image
shot, art = Image.open(sys.argv[1]).convert('RGB'), sys.argv[2]
def mean(image, left, top):
    px = [image.getpixel((left + x, top + y)) for x in range(6, 26) for y in range(6, 26)]
    return [sum(p[k] for p in px) / len(px) for k in range(3)]
pieces = {0: 31236, 1: 31235, 2: 130, 3: 245, 4: 242}  # the still pictures by cell value
colours = {v: mean(Image.open(f'{art}/icon_{i}.png').convert('RGB'), 0, 0) for v, i in pieces.items()}
def value(c, r):
    m = mean(shot, 34 * c - 32, 34 * r - 32)
    return min(colours, key=lambda v: sum((a - b) ** 2 for a, b in zip(m, colours[v])))
print(''.join(str(value(c, r)) for r in range(1, 11) for c in range(1, 11)))
PY
}
before=$(board_digits "$E2E_TMP/dealt.png")

# The first cell of the bottom row whose group has two pieces or more.
target=$(/usr/bin/python3 - "$before" <<'PY'
import sys
d = sys.argv[1]
at = lambda c, r: int(d[(r - 1) * 10 + c - 1])
for c in range(1, 11):
    group, todo = set(), [(c, 10)]
    while todo:
        x, y = todo.pop()
        if (x, y) in group or not (1 <= x <= 10 and 1 <= y <= 10) or at(x, y) != at(c, 10):
            continue
        group.add((x, y))
        todo += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
    if len(group) >= 2:
        print(f'{c},10')
        break
PY
)
[ -n "$target" ] || fail "no group of two on the bottom row of board $before"
column=${target%,*}

xdotool mousemove --sync --window "$win" $((34 * column - 16)) 324
xdotool click --repeat 6 --delay 40 1
wait_settled "$win" "$shots/practice_fast_clicks.png"
after=$(board_digits "$shots/practice_fast_clicks.png")

expected=$("$KOBBLE_TOOL" replay --mode practice --board "$before" --moves "$target" |
  /usr/bin/python3 -c 'import json, sys; print(json.load(sys.stdin)["board"])')
[ "$after" = "$expected" ] || fail "six clicks on $target: board $after, one move gives $expected"
echo "practice_fast_clicks: six fast clicks on $target made exactly one move"
