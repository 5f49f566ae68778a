#!/usr/bin/env bash
# Runs the scripted session under valgrind's memcheck. Fails when the session
# fails, on any memory error, and on any definite or indirect loss that the
# narrow suppressions in qt.supp (one-time allocations of Qt, fontconfig and
# libdbus, never ours) do not cover.
#   run-valgrind.sh LEAK_SESSION_BINARY
set -euo pipefail

binary=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=$work
export LANGUAGE=en LC_ALL=C.UTF-8

status=0
valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect \
  --errors-for-leak-kinds=definite,indirect --error-exitcode=1 \
  --suppressions="$here/qt.supp" --gen-suppressions=all --num-callers=40 \
  --log-file="$work/memcheck.log" "$binary" || status=$?

grep -E 'definitely lost|indirectly lost|ERROR SUMMARY|suppressed:' "$work/memcheck.log" || true
if [[ $status -ne 0 ]]; then
  cat "$work/memcheck.log" >&2
  echo "run-valgrind.sh: the session failed or memcheck found errors (status $status)" >&2
  exit 1
fi
echo "run-valgrind.sh: no definite or indirect loss, no memory error"
