#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# No fault of a thread or a descriptor loses an alarm whose window has
# shown. Held to few file descriptors (ulimit -n, as a service's or a
# container's limits hold a program) or to little memory (ulimit -v, where
# a thread's stack cannot be had), the program either says in one line that
# it cannot run and ends with status 1 before any window shows, or its
# window shows, "Time Up!" comes on time, and a request to end (SIGTERM)
# ends it within a second. Never a crash, a hang, or a window that cannot
# ring.
source "$(dirname "$0")/lib.sh"

# Runs the program for a 2 s countdown under LIMIT (a ulimit command) and
# judges what the user gets.
limited_alarm() {  # LIMIT
  local said="$ARTIFACTS/short-of-resources-${1// /}.txt" started shown_at elapsed_ms status
  ( eval "$1"; exec "$HORLO_BIN" 2s ) 2>"$said" &
  HORLO_PID=$!
  started=$(now_ms)
  until main_window >/dev/null 2>&1 || ! kill -0 "$HORLO_PID" 2>/dev/null; do
    [ $(( $(now_ms) - started )) -lt 10000 ] || fail "$1: neither a window nor an end within 10 s"
    sleep 0.02
  done
  if ! main_window >/dev/null 2>&1; then
    set +e; wait "$HORLO_PID"; status=$?; set -e
    HORLO_PID=""
    [ "$status" -eq 1 ] || fail "$1: status $status before any window showed: $(head -c 400 "$said")"
    [ "$(wc -l < "$said")" -eq 1 ] && grep -q '^horlo: cannot run: ' "$said" \
      || fail "$1: not one line that says why: $(head -c 400 "$said")"
    note "$1: $(cat "$said")"
    return
  fi
  shown_at=$(now_ms)
  WID=$(main_window)
  wait_for 8 time_up_box || fail "$1: the window showed, but no Time Up! box came: $(head -c 400 "$said")"
  elapsed_ms=$(( $(now_ms) - shown_at ))
  [ "$elapsed_ms" -le 3500 ] || fail "$1: Time Up! ${elapsed_ms} ms after the window showed, for a 2 s countdown"
  kill -TERM "$HORLO_PID"
  started=$(now_ms)
  while kill -0 "$HORLO_PID" 2>/dev/null && [ $(( $(now_ms) - started )) -lt 3000 ]; do sleep 0.02; done
  elapsed_ms=$(( $(now_ms) - started ))
  kill -0 "$HORLO_PID" 2>/dev/null && fail "$1: still running ${elapsed_ms} ms after SIGTERM"
  # A second, and room for a loaded machine.
  [ "$elapsed_ms" -le 1500 ] || fail "$1: took ${elapsed_ms} ms to end after SIGTERM"
  set +e; wait "$HORLO_PID"; status=$?; set -e
  HORLO_PID=""
  # 143: ended by the request's own default, where the program could not
  # end by itself within the second.
  [ "$status" -eq 0 ] || [ "$status" -eq 143 ] || fail "$1: exit status $status after SIGTERM"
  note "$1: Time Up! on time, ended ${elapsed_ms} ms after SIGTERM (status $status)$(grep -h '^horlo:' "$said" | sed 's/^/; /' | tr -d '\n')"
}

# The descriptors at the start are a dozen or so: a limit of 12 leaves
# none, 24 leaves plenty.
for descriptors in 12 14 16 17 18 20 24; do
  limited_alarm "ulimit -n $descriptors"
done
# Address space in KiB: the program needs about 160 MB to ring, its
# sound more (the shared memory of the sound server's library).
for kib in 90000 100000 120000 140000 156000 160000 200000; do
  limited_alarm "ulimit -v $kib"
done
echo "PASS"
