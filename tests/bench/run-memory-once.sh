#!/usr/bin/env bash
# Runs the resident-memory benchmark once under an Xvfb of its own, with a
# short session (a pile of 10 D/d values, 30 presses), to show that it still
# drives the program, reads its resident set and reports its goal. A run
# this short judges no memory: a goal reported as missed (exit status 1) is
# accepted, a crash, a hang, a press that changed no pixel or a missing goal
# line is not.
#   run-memory-once.sh PROBE TARVEX
set -uo pipefail

probe=$1
tarvex=$2
source "$(dirname "$0")/../e2e/session.sh"
start_xvfb
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME"

"$probe" 30 10 20 64 "$tarvex" >"$work/log" 2>&1
status=$?
((status == 0 || status == 1)) || fail "bench_press_memory ended with status $status: $(cat "$work/log")"
grep -qE '^after 30 presses +[0-9]+ ' "$work/log" || fail "no reading after the last press: $(cat "$work/log")"
grep -qE '^goal: resident growth over 20 presses beyond the first 10: [+-][0-9]+ KiB .* (met|NOT MET)$' \
  "$work/log" || fail "no measured goal line: $(cat "$work/log")"
cat "$work/log"
