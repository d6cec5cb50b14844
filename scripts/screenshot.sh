#!/usr/bin/env bash
# Takes the README's picture of the window from the program as it is now: builds pelbrook,
# starts it on a private Xvfb display with openbox and fresh settings, picks Metres and Feet
# and types 1.2 with the keyboard, opens the table of every unit (F4) and saves the window to
# docs/screenshot.png (or the file given).
# Usage: screenshot.sh [OUTPUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
output=$(realpath -m "${1:-docs/screenshot.png}")
bash scripts/build.sh release pelbrook

scratch=$(mktemp -d)
xvfb_pid= openbox_pid= pelbrook_pid=
cleanup() {
  [[ -n $pelbrook_pid ]] && kill "$pelbrook_pid" 2>/dev/null && wait "$pelbrook_pid" 2>/dev/null
  [[ -n $openbox_pid ]] && kill "$openbox_pid" 2>/dev/null && wait "$openbox_pid" 2>/dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $scratch/display ]] && break; sleep 0.1; done
export DISPLAY=:$(<"$scratch/display")
# A window manager activates the window, as on a desktop, so the keys reach its fields.
openbox --sm-disable >/dev/null 2>&1 &
openbox_pid=$!

mkdir -p "$scratch/config/Pelbrook"
printf '[Defaults]\nTab Displayed=3\n' >"$scratch/config/Pelbrook/$(id -un).cfg"
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR XDG_CONFIG_HOME="$scratch/config" \
  XDG_RUNTIME_DIR="$scratch" build/release/app/pelbrook &
pelbrook_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pelbrook_pid" | head -1)
xdotool windowactivate --sync "$window"
# Keys as a user types them: the Find field (Ctrl+F) takes Metres as the From unit (Enter)
# and Feet as the To unit (Shift+Enter), Alt+F goes to From for the value, and F4 opens the
# table of every unit.
keys() { xdotool "$@"; sleep 0.3; }
keys key ctrl+f
keys type --delay 50 Metres
keys key Return
keys key ctrl+f
keys type --delay 50 Feet
keys key shift+Return
keys key alt+f ctrl+a
keys type --delay 50 1.2
keys key F4
sleep 1
import -window "$window" "$output"
echo "wrote $output"
