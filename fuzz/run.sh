#!/usr/bin/env bash
# Runs every fuzzer of the tree BUILD for SECONDS each, side by side (JOBS at a time), on the seeds
# of fuzz/seeds.py and the corpus each keeps in BUILD/fuzz-corpus/NAME. A crash, a sanitizer
# report or an input that takes over 2 s fails the run; its input is kept in BUILD/fuzz-findings.
# Prints, per fuzzer, its executions and its outcome.
set -uo pipefail
# Absolute paths: the fuzzers work in a folder of their own.
build=$(cd "$1" && pwd) seconds=$2 jobs=$3
src=$(cd "$(dirname "$0")/.." && pwd)
python3 "$src/fuzz/seeds.py" "$src" "$build/fuzz-seeds"
mkdir -p "$build/fuzz-findings" "$build/fuzz-logs"
run() {
  local name=$1
  mkdir -p "$build/fuzz-corpus/$name"
  ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1 \
    "$build/$name" -max_total_time="$seconds" -timeout=2 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-findings/$name-" "$build/fuzz-corpus/$name" "$build/fuzz-seeds/$name" \
    >"$build/fuzz-logs/$name.log" 2>&1
  local rc=$? runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz-logs/$name.log" | tail -1)
  if [ $rc -eq 0 ]; then echo "$name: ${runs:-?} executions, no finding"
  else echo "$name: ${runs:-?} executions, FAILED (rc $rc, $build/fuzz-logs/$name.log)"; fi
  return $rc
}
export -f run
export build seconds
names=$(cd "$build" && ls *_fuzz 2>/dev/null)
[ -n "$names" ] || { echo "no fuzzers in $build"; exit 1; }
printf '%s\n' $names | xargs -P "$jobs" -I{} bash -c 'run {}'
