#!/usr/bin/env bash
# Checks that every C++ file of the tree is laid out as .clang-format says (clang-format 14,
# Debian 12's); lists the files that are not and fails. With --fix it rewrites them instead.
# Usage: format-check.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
unformatted=()
for file in "${files[@]}"; do
  clang-format --dry-run --Werror "$file" 2>/dev/null || unformatted+=("$file")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  printf '%s\n' "${unformatted[@]}"
  echo "${#unformatted[@]} of ${#files[@]} files differ from .clang-format; scripts/format-check.sh --fix rewrites them" >&2
  exit 1
fi
echo "all ${#files[@]} files formatted"
