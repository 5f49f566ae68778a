#!/usr/bin/env bash
# End to end: the built program in a real X server of its own (Xvfb), driven
# by xdotool like a user, checked by screenshot pixels and its exit status.
#   run-e2e.sh TARVEX_BINARY WM_CLOSE_BINARY
set -euo pipefail

binary=$1
wm_close=$2
source "$(dirname "$0")/session.sh"
on_fail() {
  [[ -f "$work/shot.png" ]] && cp "$work/shot.png" "${TMPDIR:-/tmp}/tarvex-e2e-failure.png" || true
}
start_xvfb

"$binary" >"$work/app.log" 2>&1 &
app_pid=$!

window=$(wait_window Tarvex) ||
  fail "the Tarvex window did not appear"

# The content area is at (20, 20) on the screen, 381 x 371 pixels.
info=$(xwininfo -id "$window")
grep -q 'Absolute upper-left X:  20$' <<<"$info" || fail "window x: $info"
grep -q 'Absolute upper-left Y:  20$' <<<"$info" || fail "window y: $info"
grep -q 'Width: 381$' <<<"$info" || fail "window width: $info"
grep -q 'Height: 371$' <<<"$info" || fail "window height: $info"

# Screen positions: window (20, 20) + main view (0, 19) + box (10, 10).
box_x=30
box_y=49
chart_x=$((box_x + 20))   # drawView at (20, 100) in the box
chart_y=$((box_y + 100))

shot() { import -window root "$work/shot.png"; }
pixel() { convert "$work/shot.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:; }
label_area() { convert "$work/shot.png" -crop "71x14+$((box_x + 10))+$((box_y + 70))" +repage -format '%#' info:; }

# Takes a screenshot; true if pixel ($1, $2) of it is $3 ("r,g,b").
shows_pixel() { shot && [[ "$(pixel "$1" "$2")" == "$3" ]]; }
# Takes a screenshot; true if the result label in it looks different from $1.
label_differs() { shot && [[ "$(label_area)" != "$1" ]]; }

# Waits until pixel ($1, $2) of the screen is $3 ("r,g,b").
wait_pixel() { wait_until shows_pixel "$@"; }
# Waits until the result label looks different from $1.
wait_label_change() { wait_until label_differs "$1"; }

set_field() {  # field top in the box, text
  xdotool mousemove $((box_x + 100)) $((box_y + $1 + 9)) click --repeat 3 1
  xdotool key --clearmodifiers ctrl+a BackSpace
  xdotool type --delay 20 "$2"
}

press_calculate() {
  xdotool mousemove $((box_x + 135)) $((box_y + 70)) click 1
}

wait_pixel $((chart_x + 30)) $((chart_y + 100)) "0,0,0" || fail "no Kt axis at chart column 30"
initial_label=$(label_area)

set_field 20 0.02
set_field 40 1.5
press_calculate
wait_label_change "$initial_label" || fail "the result label did not change after Calculate!"
# The vertical cross line for r/d 0.02 stands in chart column 50, green.
wait_pixel $((chart_x + 50)) $((chart_y + 150)) "0,200,50" ||
  fail "no green cross line at chart (50, 150): $(pixel $((chart_x + 50)) $((chart_y + 150)))"
result_label=$(label_area)
# The curve reaches the last column in black.
dark=$(convert "$work/shot.png" -crop "1x200+$((chart_x + 310))+$chart_y" +repage \
  -format '%[fx:minima.intensity < 0.3 ? 1 : 0]' info:)
[[ "$dark" == 1 ]] || fail "no black curve pixel in chart column 310"

# Presses Calculate! with a rejected r/d, answers its alert with Return and
# waits until the alert has gone.
reject_rd() {
  press_calculate
  local alert
  alert=$(wait_window 'r/d out of range') || fail "the r/d alert did not appear"
  xdotool windowfocus --sync "$alert" key Return
  wait_until window_gone 'r/d out of range' || fail "the alert did not close"
}

set_field 20 0.31
reject_rd
# The label is back to its first look, the chart unchanged. The program
# handles one press after the other: it shows the second press's alert only
# once it is through with the first press, and it has sent the screen what
# that press changed before it takes the Return that closes the second alert.
# So once the second alert has gone, the screen shows whatever the first
# rejection did, however slowly the program ran, and a change cannot be
# missed for lack of a pause.
reject_rd
shot
[[ "$(label_area)" == "$initial_label" ]] || fail "the rejected ratio left the result beside it"
[[ "$(pixel $((chart_x + 50)) $((chart_y + 150)))" == "0,200,50" ]] || fail "the rejected ratio changed the chart"

# The Model menu: its title sits right of File in the menu bar, the window's
# first row. Down twice and Return choose its second item, bending.
# Opens the Model menu and waits until it shows; keys pressed then go to it.
open_model_menu() {
  xdotool mousemove $((20 + 60)) $((20 + 9)) click 1
  wait_until menu_open || fail "the Model menu did not open"
}
choose_model() {  # number of Down presses
  open_model_menu
  for _ in $(seq "$1"); do xdotool key --clearmodifiers Down; done
  xdotool key --clearmodifiers Return
}
sketch_x=$((box_x + 210))  # iconView at (210, 20) in the box
sketch_y=$((box_y + 20))
dark_at() { convert "$work/shot.png" -format "%[fx:p{$1,$2}.intensity < 0.5 ? 1 : 0]" info:; }

shot
[[ "$(dark_at $((sketch_x + 16)) $((sketch_y + 31)))" == 1 ]] || fail "no force arrow in the sketch"
choose_model 2
# The chart goes back to its frame, the label to its initial look, and the
# sketch loses the force arrow's line for the bending moment's arc.
wait_pixel $((chart_x + 50)) $((chart_y + 150)) "$(pixel $((chart_x + 250)) $((chart_y + 150)))" ||
  fail "choosing bending left the cross line in the chart"
bending_shown() {
  shot && [[ "$(label_area)" == "$initial_label" && "$(dark_at $((sketch_x + 16)) $((sketch_y + 31)))" == 0 ]]
}
wait_until bending_shown || true
[[ "$(label_area)" == "$initial_label" ]] || fail "choosing bending did not reset the result label"
[[ "$(dark_at $((sketch_x + 16)) $((sketch_y + 31)))" == 0 ]] || fail "the sketch still shows the force arrow"
[[ "$(dark_at $((sketch_x + 6)) $((sketch_y + 31)))" == 1 ]] || fail "the sketch shows no bending moment"

# The mark moved: opened again, the menu shows its radio dot left of the
# second item (rows 65 to 77 of the screen), not of the first (43 to 55).
dot_in() {  # top row: 1 if the 12 x 13 pixels left of that item hold a dark dot
  convert "$work/shot.png" -crop "12x13+68+$1" +repage -colorspace Gray \
    -format '%[fx:minima < 0.3 ? 1 : 0]' info:
}
# The menu is drawn in one go: once either dot shows, the screenshot shows
# the whole menu.
dot_shown() { shot && [[ "$(dot_in 65)" == 1 || "$(dot_in 43)" == 1 ]]; }
open_model_menu
wait_until dot_shown || fail "the Model menu shows no radio dot"
[[ "$(dot_in 65)" == 1 && "$(dot_in 43)" == 0 ]] || fail "the Model menu's mark did not move to bending"
xdotool key --clearmodifiers Escape
wait_until menu_closed || fail "Escape did not close the Model menu"

# Under bending, 0.10 | 1.5 gives a curve that starts at r/d 0.0125 (t/r 20,
# chart column 42.5, Kt 3.49): nothing of it in column 40, where the
# force curve would stand at Kt 3.7, and black in column 45.
set_field 20 0.10
set_field 40 1.5
press_calculate
wait_label_change "$initial_label" || fail "no result under bending"
wait_pixel $((chart_x + 130)) $((chart_y + 180)) "0,200,50" || fail "no cross line under bending"
dark_column() {  # chart column: 1 if any of its rows 0 to 189 is dark
  convert "$work/shot.png" -crop "1x190+$((chart_x + $1))+$chart_y" +repage -colorspace Gray \
    -format '%[fx:minima < 0.3 ? 1 : 0]' info:
}
[[ "$(dark_column 40)" == 0 ]] || fail "the bending curve reaches below r/d 0.0125"
[[ "$(dark_column 45)" == 1 ]] || fail "the bending curve does not start at r/d 0.0125"
[[ "$(label_area)" != "$result_label" ]] || fail "bending shows the force result"

# The chart's context menu, its last item and the save panel, by keyboard:
# the chart is saved as PNG into the work folder.
xdotool mousemove $((chart_x + 150)) $((chart_y + 100)) click 3
wait_until menu_open || fail "the chart's context menu did not open"
xdotool key Down Down Down Return
panel=$(wait_window 'Save chart as') || fail "the save panel did not appear"
xdotool windowfocus --sync "$panel" key ctrl+a
xdotool type --delay 10 "$work/chart"
xdotool key Return
# The file is complete once it ends with the PNG's closing chunk.
png_complete() { [[ "$(tail -c 8 "$1" 2>/dev/null | od -An -tx1 | tr -d ' \n')" == 49454e44ae426082 ]]; }
wait_until png_complete "$work/chart.png" || true
[[ "$(head -c 8 "$work/chart.png" | od -An -tx1 | tr -d ' ')" == 89504e470d0a1a0a ]] ||
  fail "no PNG saved as chart.png: $(ls "$work")"
[[ "$(identify -format '%wx%h' "$work/chart.png")" == 311x211 ]] || fail "the PNG is not the chart's size"

"$wm_close" "$window"
status=0
wait_exit || fail "the program did not end after the close request"
wait "$app_pid" || status=$?
app_pid=
[[ $status -eq 0 ]] || fail "exit status $status: $(cat "$work/app.log")"
echo "e2e: window, calculation, alert, model switch, saving the chart and close all behaved"
