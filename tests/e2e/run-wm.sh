#!/usr/bin/env bash
# Under a real window manager (openbox on an Xvfb of its own): the window and
# its alert, fixed in size, offer no maximize and keep their size when the
# window manager is asked to maximize them; a close request made through the
# window manager while an alert is open is kept, and carried out once the
# alert is dismissed; the program then ends with status 0.
#   run-wm.sh TARVEX_BINARY
set -euo pipefail

binary=$1
if ! command -v openbox >/dev/null 2>&1 || ! command -v wmctrl >/dev/null 2>&1; then
  echo "SKIP: openbox or wmctrl is not installed" >&2
  exit 77
fi

source "$(dirname "$0")/session.sh"
start_xvfb

openbox --sm-disable --config-file /dev/null >"$work/openbox.log" 2>&1 &
wm_pid=$!
# The window manager is up once it answers wmctrl with its name.
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done
wmctrl -m 2>/dev/null | grep -qi openbox || fail "openbox did not start: $(cat "$work/openbox.log")"

# The window $1 carries Motif hints without the maximize function and button,
# and keeps its size when asked to maximize. The window manager handles its
# requests in order, so once it has put the window above the others it has
# also turned down the maximize asked before.
keeps_fixed_size() {
  local hints functions decorations before after
  hints=$(xprop -id "$1" _MOTIF_WM_HINTS) || fail "no Motif hints on window $1"
  read -r _ functions decorations _ < <(echo "${hints#*= }" | tr -d ',')
  (( (functions & 0x11) == 0 )) || fail "window $1 offers the maximize function: $hints"
  (( (decorations & 0x41) == 0 )) || fail "window $1 shows a maximize button: $hints"
  before=$(xdotool getwindowgeometry "$1" | grep Geometry)
  wmctrl -i -r "$1" -b add,maximized_vert,maximized_horz
  wmctrl -i -r "$1" -b add,above
  for _ in $(seq 200); do
    xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && break
    sleep 0.05
  done
  xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "openbox never answered"
  xprop -id "$1" _NET_WM_STATE | grep -q MAXIMIZED && fail "window $1 was maximized"
  after=$(xdotool getwindowgeometry "$1" | grep Geometry)
  [[ "$before" == "$after" ]] || fail "window $1 went from $before to $after"
  wmctrl -i -r "$1" -b remove,above
}

"$binary" >"$work/app.log" 2>&1 &
app_pid=$!
window=$(wait_window Tarvex) || fail "the Tarvex window did not appear"
keeps_fixed_size "$window"

calculate_rd "$window" 0.31
alert=$(timeout 10 xdotool search --sync --onlyvisible --name '^r/d out of range$' | head -n1) ||
  fail "the r/d alert did not appear"
keeps_fixed_size "$alert"

# The window manager's close, as its title-bar button makes it.
wmctrl -i -c "$window"
sleep 0.5
kill -0 "$app_pid" 2>/dev/null || fail "the program ended while its alert was open: $(cat "$work/app.log")"
xdotool search --onlyvisible --name '^r/d out of range$' >/dev/null || fail "the alert went away"

xdotool windowfocus --sync "$alert" key Return
status=0
timeout 10 tail --pid="$app_pid" -f /dev/null ||
  fail "the close request made during the alert was dropped: the program still runs"
wait "$app_pid" || status=$?
app_pid=
[[ $status -eq 0 ]] || fail "exit status $status: $(cat "$work/app.log")"
echo "wm: no maximize on the window and its alert; a close during an alert was carried out after it, status 0"
