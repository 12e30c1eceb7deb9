#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOBBLE_WERROR=ON -DKOBBLE_TESTS=OFF -DKOBBLE_BENCH=OFF
cmake --build build --target kobble kobble-tool
exec ./build/kobble "$@"
