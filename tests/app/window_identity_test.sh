#!/usr/bin/env bash
# Pelbrook unit conversion utility. Licensed under the MIT licence.
# The window under X (Xvfb) names the class its desktop entry's StartupWMClass names, so a
# desktop that matches windows to menu entries by class finds the entry.
# Usage: window_identity_test.sh PELBROOK DESKTOP_ENTRY
set -uo pipefail

pelbrook=$1 entry=$2
scratch=$(mktemp -d)
xvfb_pid= pelbrook_pid=
cleanup() {
  [[ -n $pelbrook_pid ]] && kill "$pelbrook_pid" 2>/dev/null && wait "$pelbrook_pid" 2>/dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

for tool in Xvfb xprop xdotool; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $scratch/display ]] && break; sleep 0.1; done
export DISPLAY=:$(<"$scratch/display")
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch" \
  "$pelbrook" 2>"$scratch/pelbrook.err" &
pelbrook_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pelbrook_pid" 2>/dev/null | head -1)
[[ -n $window ]] || { echo "FAIL: no window appeared: $(<"$scratch/pelbrook.err")" >&2; exit 1; }

wm_class=$(xprop -id "$window" WM_CLASS)
wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ -n $wanted ]] || { echo "FAIL: $entry has no StartupWMClass" >&2; exit 1; }
if [[ $wm_class != "WM_CLASS(STRING) = \"pelbrook\", \"$wanted\"" ]]; then
  echo "FAIL: the window's $wm_class does not name the class $wanted of $entry" >&2
  exit 1
fi
echo "the window's class $wanted is its desktop entry's"
