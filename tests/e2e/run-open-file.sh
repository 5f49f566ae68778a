#!/usr/bin/env bash
# A calculation file named on the command line, as the desktop entry's %f
# names it: the program opens the first (its title says which, the windows
# saved open are shown) and names the rest on the standard error; a missing
# file gets its alert once the window is shown. Then the installed desktop
# entry and MIME type: `gio open` on a .tarvex file starts the installed
# program with it. Each start ends by Ctrl+Q with status 0.
#   run-open-file.sh TARVEX_BINARY BUILD_DIR
set -euo pipefail

binary=$1
build_dir=$2
source "$(dirname "$0")/session.sh"
start_xvfb

keys() { xdotool key --clearmodifiers --delay 30 "$@"; }
# Waits for the program to end; fails unless with status 0.
ends_with_zero() {
  local status=0
  wait_exit || fail "$1 did not end the program"
  wait "$app_pid" || status=$?
  app_pid=
  [[ $status -eq 0 ]] || fail "$1: exit status $status: $(cat "$work/app.log")"
}
quit_from() {
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  keys ctrl+q
  ends_with_zero "Ctrl+Q"
}

cat >"$work/shaft.tarvex" <<'JSON'
{
    "format": 1,
    "model": "shoulder-bending",
    "type": "application/x-tarvex-calculation",
    "windows": {
        "main": {"texts": {"D/d": "1.2", "r/d": "0.1"}},
        "notch-factor": {"open": true, "texts": {"Sut": "690", "d": "30"}, "units": "mm-MPa"}
    }
}
JSON

# --- tarvex FILE MORE...
"$binary" "$work/shaft.tarvex" "$work/second.tarvex" "third" >"$work/app.log" 2>&1 &
app_pid=$!
main=$(wait_window 'Tarvex – shaft.tarvex') || fail "the main window's title does not name the file"
wait_window 'Notch factor Kf' >/dev/null || fail "the notch-factor window saved open is not shown"
grep -q "not opened: $work/second.tarvex" "$work/app.log" || fail "the second file is not named: $(cat "$work/app.log")"
grep -q "not opened: third" "$work/app.log" || fail "the third argument is not named"
# Unchanged since opened: Ctrl+Q asks nothing.
quit_from "$main"

# --- A missing file: the window first, then its alert.
"$binary" "$work/missing.tarvex" >"$work/app.log" 2>&1 &
app_pid=$!
main=$(wait_window Tarvex) || fail "no main window for a missing file"
alert=$(wait_window 'Calculation not opened') || fail "a missing file got no alert"
xdotool windowactivate --sync "$alert" 2>/dev/null || true
keys Return
wait_until window_gone 'Calculation not opened' || fail "Return left the alert open"
quit_from "$main"

# --- The installed desktop entry opens a file by its MIME type.
if ! command -v gio >/dev/null 2>&1 || ! command -v update-mime-database >/dev/null 2>&1 ||
   ! command -v update-desktop-database >/dev/null 2>&1; then
  echo "SKIP: gio, update-mime-database or update-desktop-database is missing" >&2
  exit 77
fi
prefix=$work/prefix
cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$work/install.log")"
update-mime-database "$prefix/share/mime" >/dev/null 2>&1
update-desktop-database "$prefix/share/applications"
export XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_DATA_HOME="$work/data-home"
export PATH="$prefix/bin:$PATH"
type=$(gio info -a standard::content-type "$work/shaft.tarvex" | sed -n 's/.*standard::content-type: //p')
[[ "$type" == application/x-tarvex-calculation ]] || fail "the file's type is $type"
# GIO reads the desktop folders' caches when it is asked; on a busy machine
# the first answer can come before it has the new entry, so the test waits for
# the answer instead of taking the first one.
is_default_application() {
  gio mime application/x-tarvex-calculation 2>/dev/null |
    grep -q 'Default application.*io.github.tarvex.Tarvex.desktop'
}
wait_until is_default_application ||
  fail "the desktop entry is not the calculation's default application: $(gio mime application/x-tarvex-calculation 2>&1)"
gio open "$work/shaft.tarvex" || fail "gio open failed"
main=$(wait_window 'Tarvex – shaft.tarvex') || fail "gio open did not start Tarvex with the file"
# Started by gio, not by this script: its end is seen, its status is gio's.
app_pid=$(xdotool getwindowpid "$main")
[[ "$(readlink "/proc/$app_pid/exe")" == "$prefix/bin/tarvex" ]] ||
  fail "gio open started $(readlink "/proc/$app_pid/exe"), not the installed program"
xdotool windowactivate --sync "$main" 2>/dev/null || true
keys ctrl+q
wait_exit || fail "Ctrl+Q did not end the program gio started"
app_pid=
echo "PASS"
