#!/usr/bin/env bash
# Runs a test program against a headless Wayland compositor of its own
# (weston's headless backend, rendering with pixman and started with --debug,
# so that weston-screenshooter can take screenshots of it). Exits 77 (skipped)
# only when weston cannot run here.
#   run-weston.sh PROGRAM [ARGS...]
set -euo pipefail

if ! command -v weston >/dev/null 2>&1 || ! weston --version >/dev/null 2>&1; then
  echo "SKIP: weston cannot run on this machine" >&2
  exit 77
fi

work=$(mktemp -d)
chmod 700 "$work"
weston_pid=
cleanup() {
  [[ -n "$weston_pid" ]] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$work"
socket="tarvex-test-$$"
weston --backend=headless-backend.so --socket="$socket" --width=1024 --height=768 \
  --use-pixman --idle-time=0 --no-config --debug >"$work/weston.log" 2>&1 &
weston_pid=$!
# Waits for the socket while weston runs; the bound only tells a weston that
# never opens it from a slow start.
deadline=$((SECONDS + 60))
while [[ ! -S "$work/$socket" ]] && ((SECONDS < deadline)); do
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.05
done
if [[ ! -S "$work/$socket" ]]; then
  echo "FAIL: weston did not open its socket:" >&2
  cat "$work/weston.log" >&2
  exit 1
fi

export WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland
export LANGUAGE=en LC_ALL=C.UTF-8
status=0
"$@" || status=$?
if [[ $status -ne 0 ]]; then
  echo "--- weston's log:" >&2
  tail -n 20 "$work/weston.log" >&2
fi
exit $status
