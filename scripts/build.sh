#!/usr/bin/env bash
# Configures and builds one configuration: build.sh [release|sanitize] (default release).
set -euo pipefail
cd "$(dirname "$0")/.."
config=${1:-release}
case "$config" in
  release)  dir=build/release;  opts=(-DCMAKE_BUILD_TYPE=Release) ;;
  sanitize) dir=build/sanitize; opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELBROOK_SANITIZE=ON) ;;
  *) echo "usage: $0 [release|sanitize]" >&2; exit 2 ;;
esac
bash scripts/install-deps.sh
cmake -S . -B "$dir" -G Ninja -DPELBROOK_WERROR=ON "${opts[@]}" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
