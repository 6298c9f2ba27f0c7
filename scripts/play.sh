#!/usr/bin/env bash
# The play command: builds the game and opens its window; with no display, runs the headless demo
# and writes its screenshots to build/release/demo/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target zumiko_desktop zumiko-headless assets
exec build/release/hosts/desktop/zumiko "$@"
