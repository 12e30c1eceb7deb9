#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The fast tier: builds the unit and integration test binary (and the programs it starts) and runs it
# alone, in parallel shards: no end-to-end tests, no benchmarks, no sanitizer build. About a minute on
# a warm build; scripts/test-all.sh runs everything.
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
cmake --build "$build" -j "$jobs" --target kobble_tests

# One shard per core, each in its own process with its own log; a failing shard's log is shown whole.
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
pids=()
for ((shard = 0; shard < jobs; shard++)); do
  GTEST_TOTAL_SHARDS=$jobs GTEST_SHARD_INDEX=$shard KOBBLE_RESOURCES="$PWD/$build/resources" \
    "$build/tests/kobble_tests" --gtest_brief=1 >"$logs/$shard.log" 2>&1 &
  pids+=($!)
done
failed=0
for ((shard = 0; shard < jobs; shard++)); do
  if ! wait "${pids[$shard]}"; then
    failed=1
    cat "$logs/$shard.log"
  fi
done
[ "$failed" = 0 ] || { echo "test-quick: tests failed (above)"; exit 1; }
echo "test-quick: every unit and integration test passed"
