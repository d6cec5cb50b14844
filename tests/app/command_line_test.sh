#!/usr/bin/env bash
# Pelbrook unit conversion utility. Licensed under the MIT licence.
# pelbrook on the command line: --version and --help print and end without a display, and a
# start without a usable display ends with status 1 and points to pelbrook-convert, whether
# no display is named or the one named cannot be reached.
# Usage: command_line_test.sh PELBROOK VERSION
set -uo pipefail

pelbrook=$1 version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# run NAME ENV... -- ARGS...: runs pelbrook without any display but the ones given, records
# status, standard output and standard error.
run() {
  local name=$1
  shift
  local environment=()
  while [[ $1 != -- ]]; do environment+=("$1"); shift; done
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$scratch/config" \
    XDG_RUNTIME_DIR="$scratch" "${environment[@]}" timeout 20 "$pelbrook" "$@" \
    >"$scratch/$name.out" 2>"$scratch/$name.err"
  echo $? >"$scratch/$name.status"
}
expect() {  # expect NAME STATUS TEXT-IN-OUTPUT STREAM
  local name=$1 status=$2 text=$3 stream=$4
  [[ $(<"$scratch/$name.status") == "$status" ]] \
    || fail "$name: status $(<"$scratch/$name.status"), expected $status; stderr: $(<"$scratch/$name.err")"
  grep -qF -- "$text" "$scratch/$name.$stream" || fail "$name: '$text' not in its $stream: $(<"$scratch/$name.$stream")"
}

run version -- --version
expect version 0 "pelbrook (Pelbrook v$version)" out
run help -- --help
expect help 0 "--version" out
expect help 0 "pelbrook-convert" out
run no-display --
expect no-display 1 "no display" err
expect no-display 1 "pelbrook-convert 3 ft m" err
run dead-x DISPLAY=:pelbrook-nowhere --
expect dead-x 1 "pelbrook-convert 3 ft m" err
run dead-wayland QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=pelbrook-nowhere --
expect dead-wayland 1 "pelbrook-convert 3 ft m" err
for name in no-display dead-x dead-wayland; do
  ! grep -q "Reinstalling" "$scratch/$name.err" || fail "$name still advises reinstalling"
done
[[ ! -e $scratch/config ]] || fail "a start that showed no window wrote $(find "$scratch/config")"

((failures == 0)) && echo "pelbrook's command line checked"
exit $((failures > 0))
