#!/usr/bin/env bash
# Under a real window manager (openbox on an Xvfb of its own), with keys as
# the user presses them: F10 and Alt with a menu's trigger open the menus,
# a trigger chooses an item, Ctrl+W hides the notch-factor window, Ctrl+Q
# ends the program from either window with status 0. "About the models",
# taller than the 600 px screen, fits it under the window manager's frame
# with its Ok button on it; a click on the main window it blocks leaves it
# active, and Return presses Ok after that click and after a click in its
# scrolling text.
#   run-menu-keys.sh TARVEX_BINARY
set -euo pipefail

binary=$1
if ! command -v openbox >/dev/null 2>&1 || ! command -v wmctrl >/dev/null 2>&1; then
  echo "SKIP: openbox or wmctrl is not installed" >&2
  exit 77
fi

source "$(dirname "$0")/session.sh"
start_xvfb

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_up() { wmctrl -m >/dev/null 2>&1; }
wait_until wm_up || fail "openbox did not start: $(cat "$work/openbox.log")"

keys() { xdotool key --clearmodifiers --delay 30 "$@"; }
active_is() { [[ "$(xdotool getactivewindow 2>/dev/null)" == "$1" ]]; }
start_program() {
  "$binary" >"$work/app.log" 2>&1 &
  app_pid=$!
  window=$(wait_window Tarvex) || fail "the Tarvex window did not appear"
  wait_until active_is "$window" || xdotool windowactivate --sync "$window"
}
# Waits for the program to end; fails unless with status 0.
ends_with_zero() {
  local status=0
  wait_exit || fail "$1 did not end the program"
  wait "$app_pid" || status=$?
  app_pid=
  [[ $status -eq 0 ]] || fail "$1: exit status $status: $(cat "$work/app.log")"
}

start_program

keys F10
wait_until menu_open || fail "F10 opened no menu"
keys Escape Escape
wait_until menu_closed || fail "Escape left the menu open"
keys alt+m
wait_until menu_open || fail "Alt+M opened no menu"
keys Escape Escape
wait_until menu_closed || fail "Escape left the Model menu open"

# Alt+T opens Fatigue, N chooses Notch factor Kf…; Ctrl+W hides that window.
keys alt+t
wait_until menu_open || fail "Alt+T opened no menu"
keys n
notch=$(wait_window 'Notch factor Kf') || fail "N in the Fatigue menu opened no notch-factor window"
wait_until active_is "$notch" || xdotool windowactivate --sync "$notch"
keys ctrl+w
notch_hidden() { ! window_visible 'Notch factor Kf'; }
wait_until notch_hidden || fail "Ctrl+W did not hide the notch-factor window"
kill -0 "$app_pid" 2>/dev/null || fail "Ctrl+W ended the program"

# Alt+M, A: the note about the models, taller than the screen.
wait_until active_is "$window" || xdotool windowactivate --sync "$window"
keys alt+m
wait_until menu_open || fail "Alt+M opened no menu"
keys a
alert=$(wait_window 'About the models') || fail "A in the Model menu opened no note"
wait_until active_is "$alert" || fail "the note did not take the focus"
read -r left right top bottom < <(xprop -id "$alert" _NET_FRAME_EXTENTS | awk -F'= ' '{print $2}' | tr -d ',')
# xwininfo, not xdotool, for the client's place on the screen: xdotool adds
# the frame's offset again under a reparenting window manager.
read -r X Y WIDTH HEIGHT < <(xwininfo -id "$alert" |
  awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width/ {w=$NF} /Height/ {h=$NF} END {print x, y, w, h}')
(( X - left >= 0 && Y - top >= 0 && X + WIDTH + right <= 800 && Y + HEIGHT + bottom <= 600 )) ||
  fail "the note's frame (${WIDTH}x${HEIGHT} at $X,$Y, margins $left $right $top $bottom) leaves the 800x600 screen"
(( HEIGHT + top + bottom > 500 )) || fail "the note (${HEIGHT} px) does not use the screen's height"

# A click on the blocked main window, in its content and on its title bar:
# the note stays active, and Return presses Ok.
xdotool mousemove --window "$window" 200 250 click 1
wait_until active_is "$alert" || fail "a click on the main window took the focus from the note"
xdotool mousemove --window "$window" 150 -10 click 1
wait_until active_is "$alert" || fail "a click on the main window's title bar took the focus from the note"
keys Return
note_gone() { ! window_visible 'About the models'; }
wait_until note_gone || fail "Return did not press Ok after a click on the main window"

# Again, with a click in the note's scrolling text and one on its scroll
# bar's down arrow (at the right of the text, above the Ok button's row).
keys alt+m
wait_until menu_open || fail "Alt+M opened no menu"
keys a
alert=$(wait_window 'About the models') || fail "the note did not open again"
wait_until active_is "$alert" || fail "the note did not take the focus"
xdotool mousemove --window "$alert" 150 150 click 1
keys Return
wait_until note_gone || fail "Return did not press Ok after a click in the note's text"

keys alt+m
wait_until menu_open || fail "Alt+M opened no menu"
keys a
alert=$(wait_window 'About the models') || fail "the note did not open a third time"
wait_until active_is "$alert" || fail "the note did not take the focus"
xdotool mousemove --window "$alert" $((WIDTH - 22)) $((HEIGHT - 55)) click 1
keys Return
wait_until note_gone || fail "Return did not press Ok after a click on the note's scroll bar"

# Ctrl+Q from the notch-factor window ends the program with status 0.
wait_until active_is "$window" || xdotool windowactivate --sync "$window"
keys alt+t
wait_until menu_open || fail "Alt+T opened no menu"
keys n
notch=$(wait_window 'Notch factor Kf') || fail "the notch-factor window did not show again"
wait_until active_is "$notch" || xdotool windowactivate --sync "$notch"
keys ctrl+q
ends_with_zero "Ctrl+Q in the notch-factor window"

# And from the main window.
start_program
keys ctrl+q
ends_with_zero "Ctrl+Q in the main window"
echo "menu keys: F10, Alt+M, Alt+T, triggers, Ctrl+W, Ctrl+Q (status 0 from both windows); the tall note fits the screen and keeps the keyboard"
