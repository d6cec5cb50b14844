#!/usr/bin/env bash
# Builds everything (Release) and starts the program pelbrook. Without a display it says so
# and shows how to use the command-line converter instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh release
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display to show the window on; convert on the command line instead: build/release/cli/pelbrook-convert --exact 3 Feet Metres" >&2
  exit 1
fi
exec build/release/app/pelbrook "$@"
