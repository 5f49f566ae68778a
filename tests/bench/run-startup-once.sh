#!/usr/bin/env bash
# Runs the start-up probes of script/bench-startup once under an Xvfb of
# their own, against Tarvex and the bare baseline, to show that both still
# find their windows: the first painted frame with the peak memory, and the
# frames before each window's complete content, the second window opened
# from the Fatigue menu as the script opens it. A run this short judges no
# time; a probe that finds no window, hangs or prints no figures fails.
#   run-startup-once.sh FIRST_FRAME_PROBE WINDOW_FRAMES_PROBE TARVEX BARE
set -uo pipefail

first_frame=$1
window_frames=$2
tarvex=$3
bare=$4
source "$(dirname "$0")/../e2e/session.sh"
start_xvfb
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME"

for program in "$tarvex" "$bare"; do
  line=$(timeout 120 "$first_frame" 381 371 "$program" 2>"$work/err") ||
    fail "$first_frame found no painted frame of $program: $(cat "$work/err")"
  [[ $line =~ first_frame_ms=[0-9.]+\ peak_rss_kib=[0-9]+.*status=0 ]] ||
    fail "no start-up figures for $program: $line"
  echo "$line"
  # The same arguments as script/bench-startup's frames().
  out=$(timeout 120 "$window_frames" 381 371 --open 115 8 380 480 "$program" 2>"$work/err") ||
    fail "$window_frames saw no complete second window of $program: $(cat "$work/err")"
  grep -qE '^open first_ms=[0-9.]+ complete_ms=[0-9.]+ frames=[0-9]+$' <<<"$out" ||
    fail "no frames figures for $program: $out"
  echo "$out"
done
echo PASS
