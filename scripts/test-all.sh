#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test: the normal build (unit, integration
# and Xvfb end-to-end tests, benchmarks), a second build under ASan+UBSan, and the fuzzers for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
fuzz_seconds=${KOBBLE_FUZZ_SECONDS:-60}

echo "=== normal build and tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOBBLE_WERROR=ON
cmake --build build -j "$jobs"
# The tiers by ctest label (README): unit, browser and package together, under Xvfb for the window
# tests and the programs the unit tests start.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  ctest --test-dir build --output-on-failure -j "$jobs" -L '^(unit|browser|package)$'
# The end-to-end tests run on their own: they play in real time and must not share the cores with
# the rest of the suite. A rare start-up stall of the real window under load (its diagnostics are
# printed) gets one more try; a real fault fails both.
ctest --test-dir build --output-on-failure -L '^e2e$' --repeat until-pass:2

echo "=== benchmarks"
for b in build/bench/*; do
  [ -x "$b" ] && [ -f "$b" ] || continue
  "$b" --benchmark_min_time=0.05
done
for s in bench/*.sh; do bash "$s" build; done

echo "=== AddressSanitizer + UndefinedBehaviorSanitizer build and tests"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOBBLE_WERROR=ON -DKOBBLE_SANITIZE=ON -DKOBBLE_BENCH=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -L '^(unit|browser)$'

echo "=== fuzzers (${fuzz_seconds}s each)"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOBBLE_WERROR=ON -DKOBBLE_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz -j "$jobs"
for f in build-fuzz/fuzz/fuzz_*; do
  [ -x "$f" ] && [ -f "$f" ] || continue
  name=$(basename "$f")
  work=$(mktemp -d)
  cp -r "fuzz/corpus/$name/." "$work/" 2>/dev/null || true
  echo "--- $name"
  log="$work.log"
  if ! "$f" -max_total_time="$fuzz_seconds" -print_final_stats=1 "$work" >"$log" 2>&1; then
    tail -n 60 "$log"; echo "FUZZER $name FOUND A CRASH"; exit 1
  fi
  grep -E 'stat::number_of_executed_units' "$log" | sed "s/^/$name /"
  rm -rf "$work"
done
echo "All tests passed"
