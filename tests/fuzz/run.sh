#!/usr/bin/env bash
# Builds the JSON reader's fuzz target with clang's libFuzzer into build-fuzz/ and runs it for
# 60 seconds over the committed seeds (new finds go to build-fuzz/corpus, crashes to
# build-fuzz/artifacts). Exits non-zero when the target crashes.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/build-fuzz"
seconds="${KL_FUZZ_SECONDS:-60}"

cmake -S "$root/tests/fuzz" -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$out"
mkdir -p "$out/corpus" "$out/artifacts"
"$out/fuzz_json_reader" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$out/artifacts/" "$out/corpus" "$root/tests/fuzz/corpus"
