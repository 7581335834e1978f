#!/usr/bin/env bash
# Installs what is missing, builds the release and sanitizer presets and runs every test in both.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh

# CMAKE_BUILD_PARALLEL_LEVEL caps the jobs of the builds and the tests; every core otherwise.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
for preset in release asan; do
  echo "=== build: $preset"
  # Warnings fail these builds, so none creeps back in.
  cmake --preset "$preset" -DKL_WERROR=ON >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
done

status=0
for preset in release asan; do
  echo "=== test: $preset"
  ctest --preset "$preset" -j "$jobs" || status=1
done

if [ -x tests/fuzz/run.sh ]; then
  echo "=== fuzz"
  tests/fuzz/run.sh || status=1
fi

exit $status
