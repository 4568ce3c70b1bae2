#!/usr/bin/env bash
# Takes a screenshot of the Tavrelo window on a private X server, with a number
# and a percent typed in so that the results show.
# Usage: screenshot.sh [PROGRAM] [OUTPUT.png]
# Needs Xvfb, openbox, xdotool and ImageMagick (scripts/setup-debian.sh desktop).
set -euo pipefail

program=$(realpath -m "${1:-build/default/src/Tavrelo}")
output=${2:-docs/screenshot.png}
[[ -x $program ]] || { echo "no program at $program: build it first" >&2; exit 1; }

source "$(dirname "$0")/private-desktop.sh"
work=$(mktemp -d)
cleanup() {
  stop_private_desktop
  rm -rf "$work"
}
trap cleanup EXIT

# The program's window should get the window manager's frame and focus.
start_private_desktop "$work"

QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
DESKTOP_PIDS+=($!)
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tavrelo' | head -n 1) \
  || { echo "the window did not appear" >&2; cat "$work/program.log" >&2; exit 1; }

xdotool windowactivate --sync "$window"
# Focus starts on the tab strip; Tab moves to the number, then to the percent.
xdotool key --delay 50 Tab
xdotool type --delay 50 200
xdotool key --delay 50 Tab
xdotool type --delay 50 15
# Let the last keystroke repaint before grabbing.
sleep 1

mkdir -p "$(dirname "$output")"
import -display "$DISPLAY" -window "$window" -frame "$output"
echo "wrote $output"
