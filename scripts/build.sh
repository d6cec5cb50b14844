#!/usr/bin/env bash
# Configures and builds one configuration: build.sh [release|sanitize|package] [TARGET...]
#   release   build/release: the programs, the test suites and the benchmarks
#   sanitize  build/sanitize: the same under AddressSanitizer and UndefinedBehaviorSanitizer
#   package   build/package: the two programs alone (no GoogleTest, no Google Benchmark),
#             then the Debian packages pelbrook-convert_*.deb and pelbrook_*.deb in it
# With TARGETs only those are built, with what they need (run.sh builds just the program).
set -euo pipefail
cd "$(dirname "$0")/.."
config=${1:-release}
[ $# -gt 0 ] && shift
case "$config" in
  release)  dir=build/release;  opts=(-DCMAKE_BUILD_TYPE=Release) ;;
  sanitize) dir=build/sanitize; opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELBROOK_SANITIZE=ON) ;;
  package)  dir=build/package;  opts=(-DCMAKE_BUILD_TYPE=Release -DPELBROOK_BUILD_TESTS=OFF -DPELBROOK_BUILD_BENCH=OFF) ;;
  *) echo "usage: $0 [release|sanitize|package] [TARGET...]" >&2; exit 2 ;;
esac
bash scripts/install-deps.sh
cmake -S . -B "$dir" -G Ninja -DPELBROOK_WERROR=ON "${opts[@]}" >/dev/null
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
if [ "$config" = package ]; then
  # Only this build's packages, so that "apt-get install ./build/package/*.deb" takes them.
  rm -f "$dir"/*.deb
  (cd "$dir" && cpack -G DEB)
fi
