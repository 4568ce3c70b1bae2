#!/usr/bin/env bash
# The gaps of stock Qt that show only on the desktop's accessibility bus: the
# stock program on a private X server, session bus and AT-SPI bus, read by
# stock_qt_gaps.py.
# Usage: run-stock-qt-gaps.sh PROGRAM MEND...   (the mends built for this Qt)
# Needs: scripts/setup-debian.sh accessibility
set -euo pipefail

program=$(realpath "$1")
shift
here=$(cd "$(dirname "$0")" && pwd)

skip() { echo "SKIPPED: missing $1: run scripts/setup-debian.sh accessibility"; exit 77; }
for tool in Xvfb openbox xprop dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || skip "$tool"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip pyatspi

source "$here/../../scripts/private-desktop.sh"
make_desktop_work_dir
start_private_desktop "$DESKTOP_WORK"
start_accessibility_buses "$DESKTOP_WORK"

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$DESKTOP_WORK/program.log" 2>&1 &
DESKTOP_PIDS+=($!)

/usr/bin/python3 "$here/stock_qt_gaps.py" "$@" || { cat "$DESKTOP_WORK/program.log" >&2; exit 1; }
