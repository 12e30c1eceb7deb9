# Helpers for end-to-end tests: a private Xvfb display, temporary home folders, the game's window,
# screenshots and pixels. Source it; it cleans up after itself on exit.
set -euo pipefail

E2E_TMP=$(mktemp -d)
E2E_PIDS=()
e2e_cleanup() {
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Every file the game writes stays in the temporary folder.
export HOME="$E2E_TMP/home" KOBBLE_DATA_DIR="$E2E_TMP/data" XDG_DATA_HOME="$E2E_TMP/xdg-data" \
       XDG_CONFIG_HOME="$E2E_TMP/xdg-config" XDG_CACHE_HOME="$E2E_TMP/xdg-cache" \
       KOBBLE_COLLATION_DIR="$E2E_TMP/collation" SDL_AUDIODRIVER=dummy
mkdir -p "$HOME" "$KOBBLE_DATA_DIR" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$KOBBLE_COLLATION_DIR"

# Starts Xvfb on the first free display number from 90.
start_xvfb() {
  local n=90
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$E2E_TMP/xvfb.log" 2>&1 &
  E2E_PIDS+=($!)
  export DISPLAY=":$n"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  fail "Xvfb did not start"
}

# Waits until a window named "ZORTA Kobble PC" is mapped; prints its id.
wait_window() {
  local id=""
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name '^ZORTA Kobble PC$' 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  fail "the game's window did not appear"
}

# screenshot WINDOW FILE: the window's content as PNG.
screenshot() { import -window "$1" "$2"; }

# pixel FILE X Y: "r,g,b" of one pixel of a screenshot.
pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# wait_lit WINDOW X Y SECONDS: waits until the pixel at (X, Y) of the window is not black.
wait_lit() {
  local win=$1 x=$2 y=$3 limit=$4
  for _ in $(seq $((limit * 4))); do
    screenshot "$win" "$E2E_TMP/poll.png"
    [ "$(pixel "$E2E_TMP/poll.png" "$x" "$y")" != "0,0,0" ] && return 0
    sleep 0.25
  done
  fail "nothing was drawn at ($x, $y) within ${limit}s"
}

# click WINDOW X Y: a left click at window-relative physical pixels.
click() {
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.1
  xdotool click 1
}

# wait_exit PID SECONDS: waits for the process (a child of this shell) to end; sets EXIT_STATUS.
wait_exit() {
  local pid=$1 limit=$2
  for _ in $(seq $((limit * 10))); do
    if ! kill -0 "$pid" 2>/dev/null || [ "$(ps -o stat= -p "$pid" 2>/dev/null | cut -c1)" = "Z" ]; then
      EXIT_STATUS=0
      wait "$pid" || EXIT_STATUS=$?
      return 0
    fi
    sleep 0.1
  done
  fail "process $pid did not end within ${limit}s"
}
