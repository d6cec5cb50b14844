#!/usr/bin/env bash
# Pelbrook unit conversion utility. Licensed under the MIT licence.
# Starts weston with its headless back end on a socket of its own and runs the window's
# Wayland tests against it. When weston cannot start here, the test is skipped (status 77)
# with weston's own words as the reason.
# Usage: wayland_test.sh WAYLAND_TEST_PROGRAM
set -uo pipefail

program=$1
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

XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$program"
