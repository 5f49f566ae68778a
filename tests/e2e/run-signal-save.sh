#!/usr/bin/env bash
# End to end: SIGTERM, SIGINT or SIGHUP in the middle of a save that would
# replace a file ends the program as its close button does. The program, of
# a build with tests, is started with TARVEX_TEST_PAUSE_SAVE, which holds its
# first save once the temporary file holds the new bytes; the script waits
# for that file, sends the signal and checks: exit status 0, the temporary
# gone, the old file byte for byte, no folder kept. Then a signal to the
# idle program: status 0 too.
#   run-signal-save.sh TARVEX_BINARY
set -euo pipefail

binary=$1
source "$(dirname "$0")/session.sh"
start_xvfb
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
pictures="$HOME/Pictures"
mkdir -p "$pictures"
old="$pictures/kt-shoulder-axial-Dd-1_5.png"
keys() { xdotool key --clearmodifiers --delay 30 "$@"; }
temporaries() { find "$pictures" -maxdepth 1 -name '.tarvex-*.part' | grep -q .; }

# Starts the program with the signal's default action (a shell gives a
# background job SIGINT ignored, which the program keeps ignoring).
start() {
  env --default-signal=INT "$@" "$binary" >"$work/app.log" 2>&1 &
  app_pid=$!
  window=$(wait_window Tarvex) || fail "the Tarvex window did not appear"
  xdotool windowfocus --sync "$window"
}

# Waits for the program to end; checks that it ended with status 0.
expect_clean_exit() {
  wait_exit || fail "the program did not end after SIG$1"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=
  [[ $status -eq 0 ]] || fail "SIG$1: exit status $status: $(cat "$work/app.log")"
}

for signal in TERM INT HUP; do
  printf 'the old chart' >"$old"
  rm -rf "$XDG_CONFIG_HOME"
  start TARVEX_TEST_PAUSE_SAVE=1
  # D/d 1.5 and Return calculate; Ctrl+S proposes the old file's name.
  keys ctrl+a 0 period 1 Tab ctrl+a 1 period 5 Return
  keys ctrl+s
  panel=$(wait_window 'Save chart as') || fail "Ctrl+S opened no save panel"
  xdotool windowfocus --sync "$panel"
  keys Return
  # "... already exists. Do you want to replace it?" is answered Yes (Alt+Y)
  # once it has the keyboard; then the paused save's temporary appears.
  answer_yes() { temporaries || { keys alt+y; sleep 0.2; temporaries; }; }
  wait_until answer_yes || fail "SIG$signal: the save made no temporary file"

  kill -"$signal" "$app_pid"
  expect_clean_exit "$signal"
  leftover=$(find "$pictures" -maxdepth 1 -name '.tarvex-*' -print)
  [[ -z "$leftover" ]] || fail "SIG$signal left $leftover"
  [[ "$(cat "$old")" == 'the old chart' ]] || fail "SIG$signal: the old file changed"
  [[ ! -e "$XDG_CONFIG_HOME/tarvex/tarvex.conf" ]] || fail "SIG$signal: a folder was kept"
  echo "SIG$signal during a save: status 0, the temporary gone, the old file whole"
done

start
kill -TERM "$app_pid"
expect_clean_exit TERM
echo "SIGTERM to the idle program: status 0"
