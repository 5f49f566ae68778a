#!/usr/bin/env bash
# Runs the end-to-end press benchmark once under an Xvfb of its own, with a
# small pile and one round, to show that it still builds both piles, times
# both programs and reports its goal. A run this short judges no time: a
# goal reported as missed (exit status 1) is accepted, a crash, a hang, a
# press that changed no pixel or a missing goal line is not.
#   run-press-once.sh PROBE TARVEX FLOOR
set -uo pipefail

probe=$1
tarvex=$2
floor=$3
source "$(dirname "$0")/../e2e/session.sh"
start_xvfb
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME"

# 3 curves, 1 round, 300 ms of quiet, the goal of a 60-curve pile.
"$probe" 3 1 300 1.5 "$tarvex" "$floor" >"$work/log" 2>&1
status=$?
((status == 0 || status == 1)) || fail "bench_press_pixels ended with status $status: $(cat "$work/log")"
grep -q 'changed no pixel' "$work/log" && fail "a press changed no pixel: $(cat "$work/log")"
grep -qE '^3 curves +[0-9.]+ +[0-9.]+ +[0-9]+\.[0-9]{3} +[0-9.]+ +[0-9.]+ +1\.50 +(met|NOT MET)$' \
  "$work/log" || fail "no measured goal line: $(cat "$work/log")"
cat "$work/log"
