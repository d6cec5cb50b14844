#!/usr/bin/env bash
# Builds everything (Release) and runs the program; arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh release
if [ $# -eq 0 ]; then
  set -- --exact 3 Feet Metres
fi
exec build/release/cli/pelbrook-convert "$@"
