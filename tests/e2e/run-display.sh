#!/usr/bin/env bash
# The program when its X display is lost or cannot be reached: it must end
# with status 1 and exactly one line on stderr, never abort.
#   run-display.sh TARVEX_BINARY SCENARIO
#     lost        the X server is killed under the idle program
#     lost-alert  the X server is killed while an alert is open (its window
#                 thread waits for the GUI thread then)
#     unreachable DISPLAY names a display that no server serves
set -euo pipefail

binary=$1
scenario=$2
source "$(dirname "$0")/session.sh"

# Runs the program to its end (a bounded wait); sets status.
finish() {
  status=0
  wait_exit || fail "the program did not end"
  wait "$app_pid" || status=$?
  app_pid=
}

case "$scenario" in
  lost | lost-alert)
    start_xvfb
    "$binary" 2>"$work/stderr" &
    app_pid=$!
    window=$(wait_window Tarvex) || fail "the Tarvex window did not appear"
    if [[ $scenario == lost-alert ]]; then
      calculate_rd "$window" 0.31
      wait_window 'r/d out of range' >/dev/null || fail "the r/d alert did not appear"
    fi
    kill "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
    finish
    ;;
  unreachable)
    # A display number with neither a socket nor a lock file: nobody serves it.
    number=$((200 + $$ % 600))
    while [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]]; do number=$((number + 1)); done
    export XDG_RUNTIME_DIR="$work" LANGUAGE=en LC_ALL=C.UTF-8
    DISPLAY=":$number" QT_QPA_PLATFORM=xcb "$binary" 2>"$work/stderr" &
    app_pid=$!
    finish
    ;;
  *)
    fail "unknown scenario $scenario"
    ;;
esac

lines=$(wc -l <"$work/stderr")
[[ $status -eq 1 ]] || fail "exit status $status (wanted 1): $(cat "$work/stderr")"
[[ $lines -eq 1 ]] || fail "$lines lines on stderr (wanted 1): $(cat "$work/stderr")"
echo "display $scenario: status 1, stderr: $(cat "$work/stderr")"
