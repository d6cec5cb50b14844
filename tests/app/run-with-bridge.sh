#!/usr/bin/env bash
# Runs a test program the way a screen reader meets it: on an X server of its own, with a
# session bus and the accessibility bus, so that Qt's accessibility bridge is up.
set -euo pipefail
program=$1
shift
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  trap "kill $launcher 2>/dev/null" EXIT
  QT_QPA_PLATFORM=xcb "$@"' bash "$program" "$@"
