#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The fast tier: builds the unit and integration tests (and the programs they start) and runs the
# tests labelled unit: no browser, end-to-end or package tests, no benchmarks, no sanitizer build.
# scripts/test-all.sh runs everything.
set -euo pipefail
cd "$(dirname "$0")/.."

# A few tests start the real programs, which want a display: without one, a virtual display serves.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi

build=${KOBBLE_BUILD_DIR:-build}
jobs=$(nproc)
if [ ! -f "$build/CMakeCache.txt" ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOBBLE_WERROR=ON "${launcher[@]}"
fi
cmake --build "$build" -j "$jobs" --target kobble_tests kobble_window_tests
# The unit tier (README): unit and integration tests; no browser, end-to-end or package tests.
ctest --test-dir "$build" --output-on-failure -j "$jobs" -L '^unit$'
echo "test-quick: every unit and integration test passed"
