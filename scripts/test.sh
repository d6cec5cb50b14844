#!/usr/bin/env bash
# Builds one configuration and runs the whole test suite: test.sh [release|sanitize].
set -euo pipefail
cd "$(dirname "$0")/.."
config=${1:-release}
bash scripts/build.sh "$config"
ctest --test-dir "build/$config" --output-on-failure --parallel "$(nproc)"
