#!/usr/bin/env bash
# Under a real window manager (openbox on an Xvfb of its own): the window and
# its alert, fixed in size, offer no maximize and keep their size when the
# window manager is asked to maximize them; a close request made through the
# window manager while an alert is open is kept, and carried out once the
# alert is dismissed; the program then ends with status 0. The notch-factor
# window, opened from the Fatigue menu, is fixed in size too, placed beside
# the main window, not over it, and only hides when closed.
#   run-wm.sh TARVEX_BINARY WM_PING_BINARY
set -euo pipefail

binary=$1
wm_ping=$2
if ! command -v openbox >/dev/null 2>&1 || ! command -v wmctrl >/dev/null 2>&1; then
  echo "SKIP: openbox or wmctrl is not installed" >&2
  exit 77
fi

source "$(dirname "$0")/session.sh"
start_xvfb

openbox --sm-disable --config-file /dev/null >"$work/openbox.log" 2>&1 &
wm_pid=$!
# The window manager is up once it answers wmctrl with its name.
wm_up() { wmctrl -m >/dev/null 2>&1; }
wait_until wm_up || true
wmctrl -m 2>/dev/null | grep -qi openbox || fail "openbox did not start: $(cat "$work/openbox.log")"

# True once window $1 has (lacks) _NET_WM_STATE_$2 among its states.
has_state() { xprop -id "$1" _NET_WM_STATE | grep -q "_NET_WM_STATE_$2"; }
lacks_state() { ! has_state "$@"; }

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
  wait_until has_state "$1" ABOVE || fail "openbox never answered"
  xprop -id "$1" _NET_WM_STATE | grep -q MAXIMIZED && fail "window $1 was maximized"
  after=$(xdotool getwindowgeometry "$1" | grep Geometry)
  [[ "$before" == "$after" ]] || fail "window $1 went from $before to $after"
  wmctrl -i -r "$1" -b remove,above
  wait_until lacks_state "$1" ABOVE || fail "openbox never took window $1 from above the others"
}

"$binary" >"$work/app.log" 2>&1 &
app_pid=$!
window=$(wait_window Tarvex) || fail "the Tarvex window did not appear"
keeps_fixed_size "$window"

# Fatigue > Notch factor Kf… (the menu's title at (121, 9) in the content,
# its item 22 px below).
shown_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }
before=$(shown_windows)
menu_opened() { (( $(shown_windows) > before )); }
xdotool mousemove --window "$window" 121 9 click 1
wait_until menu_opened || fail "the Fatigue menu did not open"
xdotool mousemove --window "$window" 159 31 click 1
notch=$(wait_window 'Notch factor Kf') || fail "the notch-factor window did not appear"
keeps_fixed_size "$notch"
read -r main_x main_w < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Width/ {w=$NF} END {print x, w}')
read -r notch_x < <(xwininfo -id "$notch" | awk '/Absolute upper-left X/ {print $NF}')
(( notch_x > main_x + main_w )) ||
  fail "the notch-factor window at x $notch_x lies over the main window ($main_x, $main_w wide)"
wmctrl -i -c "$notch"
notch_hidden() { ! window_visible 'Notch factor Kf'; }
wait_until notch_hidden || fail "closing did not hide the notch-factor window"
kill -0 "$app_pid" 2>/dev/null || fail "closing the notch-factor window ended the program"

calculate_rd "$window" 0.31
alert=$(wait_window 'r/d out of range') || fail "the r/d alert did not appear"
keeps_fixed_size "$alert"

# The window manager's close, as its title-bar button makes it. Nothing is
# to happen now but the request being kept, and the test does not pause for
# a wrong reaction to show; it waits for steps that follow it in order:
#  - openbox handles requests in order and has sent the close on to the
#    program once it has put the alert above the others;
#  - the program answers a ping only after the X events before it, so its
#    first answer shows that it has taken the close request;
#  - a second ping is taken on a later round of its event loop, after what
#    the first round queued (closing a window, ending the loop); a program
#    whose loop has ended does not answer at all.
wmctrl -i -c "$window"
wmctrl -i -r "$alert" -b add,above
wait_until has_state "$alert" ABOVE || fail "openbox never handled the close request"
for _ in 1 2; do
  "$wm_ping" "$window" "$patience" ||
    fail "the program stopped answering after the close request: $(cat "$work/app.log")"
done
kill -0 "$app_pid" 2>/dev/null || fail "the program ended while its alert was open: $(cat "$work/app.log")"
window_visible 'r/d out of range' || fail "the alert went away"

xdotool windowfocus --sync "$alert" key Return
status=0
wait_exit ||
  fail "the close request made during the alert was dropped: the program still runs"
wait "$app_pid" || status=$?
app_pid=
[[ $status -eq 0 ]] || fail "exit status $status: $(cat "$work/app.log")"
echo "wm: no maximize on the window, the notch-factor window (beside it, hidden when closed) and the alert; a close during an alert was carried out after it, status 0"
