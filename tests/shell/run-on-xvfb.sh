#!/usr/bin/env bash
# Runs a command in an X server of its own (Xvfb), for tests that need a real
# display: a GTK platform theme will not start without one.
#   run-on-xvfb.sh COMMAND [ARGUMENTS...]
# XVFB_SCREEN sets the screen's size in device pixels (default 1600x1200).
set -euo pipefail
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
exec 3>"$work/display"
# -noreset: a server that resets when its last client leaves drops a client
# still connecting then (tests/e2e/session.sh).
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1600x1200}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
# Xvfb writes its display number once it is ready; the bound only tells an
# Xvfb that never starts from a slow start.
deadline=$((SECONDS + 60))
while [[ ! -s "$work/display" ]] && ((SECONDS < deadline)); do sleep 0.05; done
[[ -s "$work/display" ]] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
"$@"
