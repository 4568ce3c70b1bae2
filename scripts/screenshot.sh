#!/usr/bin/env bash
# Takes a screenshot of the Tavrelo window on a private X server, with a number
# and a percent typed in so that the results show.
# Usage: screenshot.sh [PROGRAM] [OUTPUT.png]
# Needs Xvfb, openbox, xdotool and ImageMagick (scripts/setup-debian.sh desktop).
set -euo pipefail

program=$(realpath -m "${1:-build/default/src/Tavrelo}")
output=${2:-docs/screenshot.png}
[[ -x $program ]] || { echo "no program at $program: build it first" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
  local i
  # Newest first: the program, then the window manager, then the X server.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the descriptor we give it.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
read -r -t 20 display_number <"$work/display" || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display_number"

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# The program's window should get the window manager's frame and focus, so wait for it.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
pids+=($!)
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
