#!/usr/bin/env bash
# Starts the program and closes its window, ROUNDS times in a row, each run a
# process of its own on the same compositor: every run must end with status
# 0. A run that outlives its bound hangs at exit (the bound is generous: it
# only tells a hang from a slow machine).
#   run-close-loop.sh PROGRAM ROUNDS   (under run-weston.sh)
set -uo pipefail

program=$1
rounds=$2
for round in $(seq "$rounds"); do
  status=0
  timeout --kill-after=5 60 "$program" --close-once || status=$?
  if [[ $status -ne 0 ]]; then
    [[ $status -eq 124 || $status -eq 137 ]] && echo "FAIL: run $round of $rounds hung at exit" >&2 ||
      echo "FAIL: run $round of $rounds ended with status $status" >&2
    exit 1
  fi
done
echo "close loop: $rounds runs, each ended with status 0"
