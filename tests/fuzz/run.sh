#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer into build-fuzz/ and runs them side by side over
# their committed seeds (tests/fuzz/corpus/<target>, and tests/fuzz/<target>.dict as a dictionary
# where there is one): the JSON reader for 60 seconds, the others
# for 30 each (KL_FUZZ_SECONDS and KL_FUZZ_TARGET_SECONDS change that). New finds go to
# build-fuzz/corpus/<target>, crash and hang inputs to build-fuzz/artifacts/<target>/, each
# target's progress lines to build-fuzz/<target>.log; only each target's final figures are
# printed. Exits non-zero when any target crashes or hangs.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/build-fuzz"
json_seconds="${KL_FUZZ_SECONDS:-60}"
target_seconds="${KL_FUZZ_TARGET_SECONDS:-30}"
assets="$root/build/assets"

mkdir -p "$out"
cmake -S "$root/tests/fuzz" -B "$out" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The build's lines go to its own log too; they are shown when it fails.
if ! cmake --build "$out" >"$out/build.log" 2>&1; then
  grep -E 'error|FAILED' "$out/build.log" | head -n 20
  echo "fuzz build failed; log: $out/build.log"
  exit 1
fi
# The saved document is played on the game's built art and data tables.
if [ ! -f "$assets/data/GameData.db" ] || [ ! -d "$assets/CardFace" ]; then
  (cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target assets artgen_assets game_data)
fi

targets=(json_reader saved_document deal_string sdk_message script layout_template scenario)
pids=()
for t in "${targets[@]}"; do
  seconds="$target_seconds"
  [ "$t" = json_reader ] && seconds="$json_seconds"
  # Finds are kept between runs, but every run first replays them all: a folder that has grown
  # past 400 (100 for the saved document, whose runs are slow) starts again from the seeds, so
  # the replay cannot eat the target's time.
  keep=400
  [ "$t" = saved_document ] && keep=100
  if [ -d "$out/corpus/$t" ] && [ "$(find "$out/corpus/$t" -type f | wc -l)" -gt "$keep" ]; then
    rm -rf "$out/corpus/$t"
  fi
  mkdir -p "$out/corpus/$t" "$out/artifacts/$t"
  dict=()
  [ -f "$root/tests/fuzz/$t.dict" ] && dict=(-dict="$root/tests/fuzz/$t.dict")
  # A single input that runs for 10 s is a hang and fails the target like a crash.
  KL_FUZZ_ASSETS="$assets" "$out/fuzz_$t" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 "${dict[@]}" \
    -artifact_prefix="$out/artifacts/$t/" "$out/corpus/$t" "$root/tests/fuzz/corpus/$t" \
    >"$out/$t.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  log="$out/$t.log"
  code=0
  wait "${pids[$i]}" || code=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
  cov=$( (grep -o 'cov: [0-9]*' "$log" || true) | tail -n 1 | cut -d' ' -f2)
  rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log" | tail -n 1)
  printf 'fuzz %-16s runs %-8s exec/s %-6s coverage %-6s peak rss %-5s MB exit %s\n' \
    "$t" "${runs:-?}" "${speed:-?}" "${cov:-?}" "${rss:-?}" "$code"
  if [ "$code" -ne 0 ]; then
    status=1
    grep -m 3 -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error|ALARM)' "$log" | sed 's/^/  /' || true
    echo "  log: $log"
    crash=$(sed -n 's/.*Test unit written to //p' "$log" | tail -n 1)
    echo "  input: ${crash:-none written; see the log}"
    echo "  again: KL_FUZZ_ASSETS=$assets $out/fuzz_$t ${crash:-<input>}"
  fi
done
exit $status
