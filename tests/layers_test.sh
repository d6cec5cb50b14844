#!/usr/bin/env bash
# Pelbrook unit conversion utility. Licensed under the MIT licence.
# Each layer includes only the layers below it (docs/ARCHITECTURE.md), and nothing below the
# widgets includes a Qt header.
# Usage: layers_test.sh SOURCE_DIR
set -uo pipefail

cd "$1" || exit 1
declare -A below=(
  [base]=""
  [look]="base"
  [numtext]="base"
  [conversion]="base numtext"
  [calculator]="base numtext"
  [settings]="base look conversion"
  [cli]="base look numtext conversion calculator settings"
  [ui]="base look numtext calculator"
  [app]="base look numtext conversion calculator settings ui"
)
failures=0
for layer in "${!below[@]}"; do
  while IFS=: read -r file _ include; do
    used=${include#*\"}
    used=${used%%/*}
    [[ $used == "$layer" || " ${below[$layer]} " == *" $used "* ]] && continue
    echo "FAIL: $file includes $used/, which is not below $layer/: $include" >&2
    failures=$((failures + 1))
  done < <(grep -rn --include='*.h' --include='*.cpp' '^#include "[a-z]*/' "$layer")
  case $layer in
    ui | app) ;;
    *)
      while IFS= read -r hit; do
        echo "FAIL: Qt below the widgets: $hit" >&2
        failures=$((failures + 1))
      done < <(grep -rn --include='*.h' --include='*.cpp' -E '^#include <Q' "$layer")
      ;;
  esac
done
((failures == 0)) && echo "every layer includes only the layers below it"
exit $((failures > 0))
