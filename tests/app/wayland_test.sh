#!/usr/bin/env bash
# Pelbrook unit conversion utility. Licensed under the MIT licence.
# Starts weston with its headless back end on a socket of its own, runs the window's Wayland
# tests against it, then starts the program itself there and ends it with SIGTERM, after
# which it must have saved its settings. When weston cannot start here, the test is skipped
# (status 77) with weston's own words as the reason.
# Usage: wayland_test.sh WAYLAND_TEST_PROGRAM PELBROOK
set -uo pipefail

program=$1 pelbrook=$2
runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=pelbrook-test-$$
weston_pid=
cleanup() {
  [[ -n $weston_pid ]] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT

if ! command -v weston >/dev/null; then
  echo "SKIP: weston is not installed"
  exit 77
fi
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
  >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [[ -S $runtime/$socket ]] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
if [[ ! -S $runtime/$socket ]]; then
  echo "SKIP: weston did not start:"
  tail -5 "$runtime/weston.log"
  exit 77
fi

# The headless back end has no seat, so there is no keyboard whose text input Qt could
# follow; Qt 6.4's Wayland text input then crashes on the first key. The compose input
# context, the one X11 sessions use, leaves the keys to the widgets.
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland QT_IM_MODULE=compose
# Under the leak checker: the Wayland libraries keep allocations to the end, which full stacks
# let the suppressions recognise.
export LSAN_OPTIONS="fast_unwind_on_malloc=0:suppressions=$(dirname "${BASH_SOURCE[0]}")/wayland_leaks.supp"
unset DISPLAY
"$program" || exit 1

XDG_CONFIG_HOME=$runtime/config "$pelbrook" 2>"$runtime/pelbrook.err" &
pelbrook_pid=$!
# Up once it catches SIGTERM, which it starts doing after its window is made. A loaded machine
# under the sanitizers can take long to get there; the wait ends as soon as it does.
catches_term() {
  local caught
  caught=$(awk '/^SigCgt:/ {print $2}' "/proc/$pelbrook_pid/status" 2>/dev/null) || return 1
  (( (16#${caught:-0} >> 14) & 1 ))
}
for _ in $(seq 1200); do
  catches_term && break
  kill -0 "$pelbrook_pid" 2>/dev/null || break
  sleep 0.1
done
kill -TERM "$pelbrook_pid"
wait "$pelbrook_pid"
status=$?
if [[ $status != 0 || -z $(find "$runtime/config/Pelbrook" -name '*.cfg' 2>/dev/null) ]]; then
  echo "FAIL: pelbrook on Wayland ended with status $status and saved $(find "$runtime/config" -type f 2>/dev/null): $(<"$runtime/pelbrook.err")" >&2
  exit 1
fi
echo "pelbrook ran on Wayland and saved its settings when ended"
