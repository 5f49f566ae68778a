#!/usr/bin/env bash
# Runs one benchmark program once, with a single short repetition, to show
# that it still runs to the end and reports every one of its goals. A run
# this short judges no time: a goal reported as missed (exit status 1) is
# accepted, a crash, a hang or a missing or unmeasured goal line is not.
#   run-once.sh BENCHMARK_BINARY NUMBER_OF_GOALS
set -uo pipefail

binary=$1
goals=$2
log=$(mktemp)
trap 'rm -f "$log"' EXIT

"$binary" --benchmark_repetitions=1 --benchmark_min_time=0.001 --benchmark_color=false \
  >"$log" 2>&1
status=$?
fail() {
  echo "FAIL: $*" >&2
  cat "$log" >&2
  exit 1
}
((status == 0 || status == 1)) || fail "$(basename "$binary") ended with status $status"

# The goal table: its header, then one line per goal with a measured ratio
# (a goal whose benchmark did not run says "(not run)").
table=$(sed -n '/^goal: /,$p' "$log")
[[ -n "$table" ]] || fail "no goal table"
rows=$(tail -n +2 <<<"$table" | grep -cE '[0-9]+\.[0-9]{3} +([0-9.]+ +(met|NOT MET)|-)$')
((rows == goals)) || fail "$rows measured goal lines, $goals expected"
echo "$table"
