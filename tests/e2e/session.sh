# Sourced by the end-to-end scripts: a private work directory ($work), the
# processes to end on exit (app_pid, wm_pid, xvfb_pid), fail, bounded waits
# for a condition (wait_until and the helpers after it), and an Xvfb of
# the script's own on a free display (Xvfb picks it and writes its number to
# a pipe), with DISPLAY and the program's environment exported.
work=$(mktemp -d)
xvfb_pid=
wm_pid=
app_pid=

cleanup() {
  local pid
  for pid in "$app_pid" "$wm_pid" "$xvfb_pid"; do
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# How long a wait lasts at most, in seconds. Every wait polls for its
# condition and goes on as soon as it holds; the bound only tells a condition
# that never comes from a slow or loaded machine.
patience=60

# Runs the command (with its arguments) until it succeeds, for at most
# $patience seconds; false if it never did.
wait_until() {
  local deadline=$((SECONDS + patience))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# Prints the reason and ends the script; on_fail, if defined, runs first.
fail() {
  echo "FAIL: $*" >&2
  declare -F on_fail >/dev/null && on_fail
  exit 1
}

start_xvfb() {
  exec 3>"$work/display"
  # -noreset: an X server resets when its last client leaves, and drops a
  # client still in its connection handshake then. A short-lived client
  # (wmctrl polling for the window manager) leaving while a slow one (openbox
  # under load) connects made the latter give up at start-up.
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  wait_until test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n1 "$work/display")"
  export QT_QPA_PLATFORM=xcb
  export XDG_RUNTIME_DIR="$work"
  export LANGUAGE=en LC_ALL=C.UTF-8
}

# Starts openbox with the arguments given and waits until it manages the
# display; fails at once, with its output, if it ends before that.
start_openbox() {
  openbox "$@" >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  openbox_up() {
    wmctrl -m 2>/dev/null | grep -qi openbox ||
      { kill -0 "$wm_pid" 2>/dev/null || fail "openbox ended at start: $(cat "$work/openbox.log")"; false; }
  }
  wait_until openbox_up || fail "openbox did not start: $(cat "$work/openbox.log")"
}

# Waits for the visible window titled $1; prints its id.
wait_window() {
  timeout "$patience" xdotool search --sync --onlyvisible --name "^$1\$" | head -n1
}

# True while the window titled $1 is visible; window_gone, once it is not.
window_visible() {
  xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}
window_gone() { ! window_visible "$1"; }

# True while the program ($app_pid) shows a menu: a menu bar's menu or a
# context menu, each a popup window of its own that the window manager
# leaves alone (override-redirect), unlike the program's other windows.
menu_open() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}
menu_closed() { ! menu_open; }

# Waits for the program ($app_pid) to end; false if it does not.
wait_exit() {
  timeout "$patience" tail --pid="$app_pid" -f /dev/null
}

# Types text into the r/d field of the window $1, then presses Calculate!
# (in the window's content the box is at (10, 29), the field 20 px below its
# top and the button 70 px below it).
calculate_rd() {
  xdotool mousemove --window "$1" 110 58 click --repeat 3 1
  xdotool key --clearmodifiers ctrl+a BackSpace
  xdotool type --delay 20 "$2"
  xdotool mousemove --window "$1" 145 99 click 1
}
