#!/usr/bin/env bash
# Takes the README's pictures of the Tavrelo window on a private X server, with
# a number and a percent typed in so that the results show:
#   screenshot-light.png    the desktop's default (light) palette
#   screenshot-dark.png     a dark colour scheme (qt6ct's "darker"), as a dark desktop sets it
#   screenshot-russian.png  the interface switched to Russian with the keyboard
#   screenshot-noto.png     the default palette again, in Noto Sans, KDE Plasma's font
# Each in the face that stands in for Tahoma: DejaVu Sans, as on a minimal
# system, and Noto Sans for the last; each through the fontconfig file that the
# build wrote for its window tests (BUILD_DIR/tests/fonts), whatever the machine has.
# Usage: screenshot.sh [PROGRAM] [OUTPUT_DIR] [BUILD_DIR]
# Needs Xvfb, openbox, xdotool, ImageMagick and qt6ct (scripts/setup-debian.sh desktop)
# and the faces (scripts/setup-debian.sh fonts).
set -euo pipefail

program=$(realpath -m "${1:-build/default/src/Tavrelo}")
output_dir=${2:-docs}
faces=$(realpath -m "${3:-build/default}")/tests/fonts
for face in DejaVuSans NotoSans; do
  [[ -f $faces/$face.conf ]] || { echo "no $faces/$face.conf: configure the build first" >&2; exit 1; }
done
[[ -x $program ]] || { echo "no program at $program: build it first" >&2; exit 1; }

source "$(dirname "$0")/private-desktop.sh"
make_desktop_work_dir
work=$DESKTOP_WORK

# The program's window should get the window manager's frame and focus.
start_private_desktop "$work"
mkdir -p "$output_dir" "$work/dark/qt6ct"
cat >"$work/dark/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
CONF

# shoot NAME KEYS_AFTER_TYPING [VARIABLE=VALUE...]: starts the program with the
# variables set, types 200 and 15, presses the further keys, grabs the window.
shoot() {
  local name=$1 further_keys=$2
  shift 2
  env QT_QPA_PLATFORM=xcb "$@" "$program" >"$work/$name.log" 2>&1 &
  local pid=$!
  local window
  window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" --name '^Tavrelo|^Таврело' | head -n 1) \
    || { echo "the window did not appear" >&2; cat "$work/$name.log" >&2; exit 1; }
  xdotool windowactivate --sync "$window"
  # Focus starts on the tab strip; Tab moves to the number, then to the percent.
  xdotool key --delay 50 Tab
  xdotool type --delay 50 200
  xdotool key --delay 50 Tab
  xdotool type --delay 50 15
  [[ -z $further_keys ]] || xdotool key --delay 50 $further_keys
  # Let the last keystroke repaint before grabbing.
  sleep 1
  import -display "$DISPLAY" -window "$window" -frame "$output_dir/screenshot-$name.png"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "wrote $output_dir/screenshot-$name.png"
}

shoot light "" FONTCONFIG_FILE="$faces/DejaVuSans.conf"
shoot dark "" FONTCONFIG_FILE="$faces/DejaVuSans.conf" XDG_CONFIG_HOME="$work/dark" QT_QPA_PLATFORMTHEME=qt6ct
# From the percent, past the three results, to the language check box.
shoot russian "Tab Tab Tab Tab space" FONTCONFIG_FILE="$faces/DejaVuSans.conf"
shoot noto "" FONTCONFIG_FILE="$faces/NotoSans.conf"
