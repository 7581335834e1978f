#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # The picture is taken once the deal has landed, however long past the 120 frames that takes.
  echo "No display found: running headless until the table is dealt and saving build/screenshot.png"
  exec build/klondike --headless --frames 120 --screenshot build/screenshot.png "$@"
fi
exec build/klondike "$@"
