#!/usr/bin/env bash
# The thread-sanitizer build on a real X server (an Xvfb of its own with
# openbox), driven by xdotool like a user: it starts, calculates in the main
# window and in the notch-factor window, changes the model, refuses an entry,
# closes the notch-factor window through the window manager and opens it
# again, and quits. Passes only if the program ends with status 0 and printed
# no sanitizer report. Every step waits for what it brings about (a window, a
# change of pixels); the bounds only tell a step that never comes from a slow
# or loaded machine.
#   run-x11-session.sh TARVEX_BINARY WM_CLOSE_BINARY
set -euo pipefail

binary=$1
wm_close=$2
if ! command -v openbox >/dev/null 2>&1 || ! command -v wmctrl >/dev/null 2>&1; then
  echo "SKIP: openbox or wmctrl is not installed" >&2
  exit 77
fi

source "$(dirname "$0")/../e2e/session.sh"
# The sanitizer build runs several times slower, and more so beside a load.
patience=120
on_fail() {
  echo "--- the program's output:" >&2
  cat "$work/app.log" >&2 2>/dev/null || true
}
# A command that fails outright (xdotool on a window the program took with
# it when a report ended it) fails the test with the program's output too.
set -E
trap 'fail "line $LINENO: $BASH_COMMAND"' ERR
start_xvfb
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME"

openbox --sm-disable --config-file /dev/null >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_up() { wmctrl -m >/dev/null 2>&1; }
wait_until wm_up || true
wmctrl -m 2>/dev/null | grep -qi openbox || fail "openbox did not start: $(cat "$work/openbox.log")"

"$binary" >"$work/app.log" 2>&1 &
app_pid=$!

# A sanitizer report ends the program at once (halt_on_error); it is told
# at the first wait that follows rather than after the whole bound.
running() { kill -0 "$app_pid" 2>/dev/null; }
step() {  # description, then the condition
  local what=$1
  shift
  local deadline=$((SECONDS + patience))
  until "$@"; do
    running || fail "the program ended while waiting for $what"
    ((SECONDS < deadline)) || fail "no $what within $patience s"
    sleep 0.05
  done
}
shown_id() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
window_present() { [[ -n "$(shown_id "$1")" ]]; }

# Screenshots of one window's content; positions below are in the content.
shot() { import -window "$1" "$work/$2.png" 2>/dev/null; }
area() {  # image, x, y, width, height: a checksum of those pixels
  convert "$work/$1.png" -crop "$4x$5+$2+$3" +repage -format '%#' info:
}
pixel() { convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }

# The main window: menu bar 19 rows, view below, box at (10, 10) in it, so
# the result label is at (20, 99) and the chart at (30, 129).
main_label() { shot "$window" main && area main 20 99 71 14; }
main_label_is() { [[ "$(main_label)" == "$1" ]]; }
main_label_not() { [[ "$(main_label)" != "$1" ]]; }
main_pixel_is() { shot "$window" main && [[ "$(pixel main "$1" "$2")" == "$3" ]]; }
# The notch-factor window: its box at (10, 10) in the view below the same
# menu bar, so the Kf line is at (200, 119), the fields at (110, 58) and
# (110, 78), Calculate! at (295, 64).
notch_kf() { shot "$notch" notch && area notch 200 119 150 14; }
notch_kf_is() { [[ "$(notch_kf)" == "$1" ]]; }
notch_kf_not() { [[ "$(notch_kf)" != "$1" ]]; }

type_into() {  # window, x, y, text: replaces a field's text
  xdotool mousemove --window "$1" "$2" "$3" click --repeat 3 1
  xdotool key --clearmodifiers ctrl+a BackSpace
  xdotool type --delay 20 "$4"
}

# Opens the menu whose title is at ($1, 9) in the main window, once no other
# menu is shown (a menu just chosen from may still be closing), and waits
# until it shows; then clicks its item at ($2, $3). A click, not keys: keys
# reach a menu only once it has grabbed the keyboard, which may come after
# it shows.
choose_from_menu() {
  step "the last menu to close" menu_closed
  xdotool mousemove --window "$window" "$1" 9 click 1
  step "the menu at x $1" menu_open
  xdotool mousemove --window "$window" "$2" "$3" click 1
}
# Fatigue > Notch factor Kf… (the menu's title at (121, 9), its item 22 px
# below); waits for the window.
open_notch() {
  choose_from_menu 121 159 31
  step "notch-factor window" window_present 'Notch factor Kf'
  notch=$(shown_id 'Notch factor Kf')
}

# Start: the window, with its Kt axis drawn in chart column 30.
step "Tarvex window" window_present Tarvex
window=$(shown_id Tarvex)
step "Kt axis" main_pixel_is 60 229 "0,0,0"
initial_label=$(main_label)

# A calculation in the main window: r/d 0.02 | D/d 1.5 under axial force
# puts the green cross line in chart column 50.
type_into "$window" 110 58 0.02
type_into "$window" 110 78 1.5
xdotool mousemove --window "$window" 145 99 click 1
step "result in the main window" main_label_not "$initial_label"
step "cross line for r/d 0.02" main_pixel_is 80 279 "0,200,50"

# The notch-factor window takes that result on; d 32 mm, Sut 690 MPa.
open_notch
blank_kf=$(notch_kf)
type_into "$notch" 110 58 32
type_into "$notch" 110 78 690
xdotool mousemove --window "$notch" 295 64 click 1
step "Kf in the notch-factor window" notch_kf_not "$blank_kf"

# Another model (the Model menu's second item, bending, its row 22 px
# below the first) clears both windows.
choose_from_menu 60 100 51
step "main window reset by the model change" main_label_is "$initial_label"
step "notch-factor window cleared by the model change" notch_kf_is "$blank_kf"

# A refused entry: its alert, answered with Return.
type_into "$window" 110 58 0.31
xdotool mousemove --window "$window" 145 99 click 1
step "r/d alert" window_present 'r/d out of range'
xdotool windowfocus --sync "$(shown_id 'r/d out of range')" key Return
step "the alert to close" window_gone 'r/d out of range'
step "label unchanged after the refusal" main_label_is "$initial_label"

# A calculation under bending, then the notch-factor window closed by the
# window manager (it only hides), opened again and calculating once more.
type_into "$window" 110 58 0.10
xdotool mousemove --window "$window" 145 99 click 1
step "result under bending" main_label_not "$initial_label"
wmctrl -i -c "$notch"
step "the notch-factor window to hide" window_gone 'Notch factor Kf'
running || fail "closing the notch-factor window ended the program"
open_notch
xdotool mousemove --window "$notch" 295 64 click 1
step "Kf in the reopened notch-factor window" notch_kf_not "$blank_kf"

# Quit as the window manager's close button does.
"$wm_close" "$window"
wait_exit || fail "the program did not end after the close request"
status=0
wait "$app_pid" || status=$?
app_pid=
[[ $status -eq 0 ]] || fail "exit status $status"
if grep -q 'ThreadSanitizer' "$work/app.log"; then fail "a sanitizer report"; fi
echo "tsan x11: start, calculations in both windows, a model change, a refused entry, the notch-factor window closed and reopened, quit: status 0, no report"
