#!/usr/bin/env bash
# End to end with the keyboard alone: the built program in an Xvfb of its
# own, driven by xdotool key presses only (no pointer event at all): one
# calculation (typed values, Tab, Return), Copy chart (Ctrl+Shift+C, the
# clipboard then offers a PNG), Save chart as… (Ctrl+S, the proposed name
# in the Pictures folder kept, Return), checked by the files it leaves.
#   run-keyboard.sh TARVEX_BINARY WM_CLOSE_BINARY
set -euo pipefail

binary=$1
wm_close=$2
source "$(dirname "$0")/session.sh"
command -v xclip >/dev/null || { echo "xclip is missing (script/bootstrap test)"; exit 77; }
start_xvfb
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME/Pictures"

"$binary" >"$work/app.log" 2>&1 &
app_pid=$!
window=$(wait_window Tarvex) || fail "the Tarvex window did not appear"
# No window manager gives the focus here; handing it over is no input event.
xdotool windowfocus --sync "$window"

box_x=30 box_y=49
label_area() {
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop "71x14+$((box_x + 10))+$((box_y + 70))" +repage -format '%#' info:
}
initial_label=$(label_area)
keys() { xdotool key --clearmodifiers --delay 30 "$@"; }

# r/d has the focus at start: 0.02, Tab, D/d 1.5, Return presses Calculate!.
keys ctrl+a 0 period 0 2 Tab ctrl+a 1 period 5 Return
changed=
for _ in $(seq 200); do
  [[ "$(label_area)" != "$initial_label" ]] && { changed=1; break; }
  sleep 0.05
done
[[ -n "$changed" ]] || fail "Return in D/d calculated nothing"
# The vertical cross line for r/d 0.02 stands in chart column 50.
[[ "$(convert "$work/shot.png" -format '%[fx:int(255*p{100,299}.g)]' info:)" == 200 ]] ||
  fail "no cross line for r/d 0.02"

# Tab twice more reaches Calculate! by way of r/d; Space presses it again.
keys Tab Tab space

keys ctrl+shift+c
offered=
for _ in $(seq 100); do
  xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -q '^image/png$' && { offered=1; break; }
  sleep 0.1
done
[[ -n "$offered" ]] || fail "Ctrl+Shift+C put no image on the clipboard"
xclip -selection clipboard -t image/png -o >"$work/copied.png"
[[ "$(identify -format '%wx%h' "$work/copied.png")" == 311x211 ]] || fail "the copied image is not the chart"

keys ctrl+s
panel=$(timeout 10 xdotool search --sync --onlyvisible --name '^Save chart as$' | head -n1) ||
  fail "Ctrl+S opened no save panel"
xdotool windowfocus --sync "$panel"
keys Return
saved="$HOME/Pictures/kt-shoulder-axial-Dd-1_5.png"
for _ in $(seq 200); do [[ -s "$saved" ]] && break; sleep 0.05; done
[[ -s "$saved" ]] || fail "no $saved: $(find "$HOME" -type f)"
[[ "$(head -c 8 "$saved" | od -An -tx1 | tr -d ' ')" == 89504e470d0a1a0a ]] || fail "not a PNG"
# The folder is kept once the file is written, just after it appears.
folder_kept() { grep -q "Pictures" "$XDG_CONFIG_HOME/tarvex/tarvex.conf" 2>/dev/null; }
for _ in $(seq 200); do folder_kept && break; sleep 0.05; done
folder_kept || fail "the folder was not kept"

"$wm_close" "$window"
status=0
timeout 10 tail --pid="$app_pid" -f /dev/null || fail "the program did not end after the close request"
wait "$app_pid" || status=$?
app_pid=
[[ $status -eq 0 ]] || fail "exit status $status: $(cat "$work/app.log")"
echo "e2e: a calculation, a copy and a save by keyboard alone"
