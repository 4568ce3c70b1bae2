#!/usr/bin/env bash
# The window through the desktop's real accessibility stack, as a screen reader
# reaches it: the program on a private X server (Xvfb and openbox) with Qt's
# AT-SPI bridge on, a private session bus with the AT-SPI bus launcher and
# registry, keys typed by xdotool and the tree read and driven by pyatspi
# (atspi_walkthrough.py). Links open through a stand-in xdg-open that writes
# the address down instead of starting a browser.
# Usage: run-atspi-test.sh PROGRAM
# Needs: scripts/setup-debian.sh accessibility
set -euo pipefail

program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

# Exit status 77 tells ctest the test was skipped: only where a tool is
# missing, and it says which.
skip() { echo "SKIPPED: missing $1: run scripts/setup-debian.sh accessibility"; exit 77; }
for tool in Xvfb openbox xdotool xclip xprop dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || skip "$tool"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip pyatspi

source "$here/../../scripts/private-desktop.sh"
make_desktop_work_dir
work=$DESKTOP_WORK

start_private_desktop "$work"

start_accessibility_buses "$work"

record_opened_addresses "$work"

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "$program" >"$work/program.log" 2>&1 &
program_pid=$!
DESKTOP_PIDS+=($program_pid)
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tavrelo' | head -n 1) \
  || { cat "$work/program.log" >&2; echo "the window did not appear" >&2; exit 1; }
xdotool windowactivate --sync "$window"

program_failed() {
  echo "$1" >&2
  echo "--- program output" >&2
  cat "$work/program.log" >&2
  exit 1
}

/usr/bin/python3 "$here/atspi_walkthrough.py" || program_failed "the walkthrough failed"

# Closed as a user closes it, the program ends cleanly; under the sanitizers
# this is also where leaks would be reported.
close_program_window "$program_pid" || program_failed "closing the window failed"
