#!/usr/bin/env bash
# Builds the program pelbrook (Release), and only what it needs, and starts it. Without a
# display it builds the command-line converter instead and shows how to use it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  bash scripts/build.sh release pelbrook-convert
  echo "No display to show the window on; convert on the command line instead: build/release/cli/pelbrook-convert --exact 3 Feet Metres" >&2
  exit 1
fi
bash scripts/build.sh release pelbrook
exec build/release/app/pelbrook "$@"
