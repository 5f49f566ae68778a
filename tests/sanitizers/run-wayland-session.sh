#!/usr/bin/env bash
# The thread-sanitizer build on a headless Wayland compositor: the session
# of wayland_tests --session (start, calculations in both windows, a model
# change, a refused entry, the notch-factor window closed and reopened,
# quit). Passes only if the program ends with status 0 and printed no
# sanitizer report.
#   run-wayland-session.sh WAYLAND_TESTS_BINARY
set -uo pipefail

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
"$(dirname "$0")/../desktop/run-weston.sh" "$1" --session 2>"$log" || status=$?
cat "$log" >&2
[[ $status -eq 77 ]] && exit 77
if [[ $status -ne 0 ]]; then
  echo "FAIL: exit status $status" >&2
  exit 1
fi
if grep -q 'ThreadSanitizer' "$log"; then
  echo "FAIL: a sanitizer report" >&2
  exit 1
fi
echo "tsan wayland: start, calculations in both windows, a model change, a refused entry, the notch-factor window closed and reopened, quit: status 0, no report"
