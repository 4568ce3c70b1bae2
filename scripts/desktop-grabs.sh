#!/usr/bin/env bash
# The window on the real desktops of Debian 13, as their users see it: under
# KWin (Breeze, KDE Plasma's style) and under GNOME Shell (Fusion), each at
# 100, 150 and 200 %, the program on each as a Wayland client, in the frame
# it draws itself. For each, grabs the screen with the desktop alone, with
# the window at rest, and with the window under the program's message box,
# and measures on the grabs' pixels (tests/desktop_scheme/desktop_look.py)
# the box's edge, the fields' outlines, the "Source values" box's frame and
# the inactive title's contrast. Fails when one does not hold.
#
# A manual check, not part of `make test` or CI: it needs the desktops' own
# packages (scripts/setup-debian.sh desktops, some 1.5 GB) and a Debian 13
# system; docs/desktops.md says how it was run in a debootstrapped one, and
# shows the figures and pictures.
#
#   KWin         kwin_wayland in a window of a private Xvfb (--x11-display),
#                the output's scale set by kscreen-doctor, as Plasma's display
#                settings set it; grabbed from the Xvfb's screen. The program
#                runs with the environment of a Plasma session, so that Qt
#                loads KDE's platform theme and its Breeze style.
#   GNOME Shell  gnome-shell --headless with a virtual monitor, its scale set
#                by gdctl, fractional scales allowed by Mutter's
#                scale-monitor-framebuffer feature, as GNOME users allow them;
#                grabbed by gnome-screenshot through the shell's screenshot
#                service. Notification banners are off, so that none covers
#                the window.
# The message box comes from a number that does not parse, put into the
# fields over AT-SPI (a headless compositor takes no keys from outside).
# Each desktop runs in the face that stands in for Tahoma there: Noto Sans
# under KDE, DejaVu Sans under GNOME, through the build's fontconfig files.
#
# Usage: desktop-grabs.sh [PROGRAM] [OUTPUT_DIR] [BUILD_DIR]   (as a user, not root)
#   DESKTOPS  which desktops (default: "kwin gnome")
#   SCALES    which scales (default: "1 1.5 2")
# Writes OUTPUT_DIR/DESKTOP-SCALE-rest.png and -box.png (the window's part of
# the grabs) and OUTPUT_DIR/figures.md, a table row per desktop and scale.
# GNOME Shell needs a system bus, as every GNOME session has one.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
looks=$here/../tests/desktop_scheme

# One desktop at one scale, in a process of its own: --one DESKTOP SCALE PROGRAM OUTPUT_DIR FACES
if [[ ${1:-} == --one ]]; then
  desktop=$2 scale=$3 program=$4 output_dir=$5 faces=$6
  source "$here/private-desktop.sh"
  make_desktop_work_dir
  work=$DESKTOP_WORK
  mkdir -p "$work/home"
  export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" LANG=C.UTF-8
  unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR XDG_CURRENT_DESKTOP
  start_accessibility_buses "$work"
  # The desktop's logical size; its screen has scale times the pixels.
  width=$(awk -v s="$scale" 'BEGIN { print 1000 * s }')
  height=$(awk -v s="$scale" 'BEGIN { print 700 * s }')
  socket=tavrelo-desktop

  failed() {
    echo "FAILED: $1" >&2
    tail -n 20 "$work"/*.log >&2
    exit 1
  }
  # wait_until SECONDS COMMAND...: until the command succeeds.
  wait_until() {
    local seconds=$1 _
    shift
    for _ in $(seq $((seconds * 10))); do
      "$@" >/dev/null 2>&1 && return
      sleep 0.1
    done
    return 1
  }

  case $desktop in
  kwin)
    style=breeze
    face=NotoSans
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    DESKTOP_PIDS+=($!)
    wait_until 10 test -s "$work/display" || failed "Xvfb did not start"
    x_display=:$(head -n1 "$work/display")
    kwin_wayland --x11-display "$x_display" --width "$width" --height "$height" --socket "$socket" \
      --no-lockscreen --no-global-shortcuts --no-kactivities >"$work/kwin.log" 2>&1 &
    DESKTOP_PIDS+=($!)
    export WAYLAND_DISPLAY=$socket
    wait_until 30 kscreen-doctor -o || failed "KWin did not start"
    # KWin keeps a new output at its own default scale whatever --scale
    # asks; Plasma's display settings set it as kscreen-doctor does.
    kscreen-doctor "output.1.scale.$scale" >"$work/kscreen.log" 2>&1
    kscreen-doctor -o | grep -q "Scale: .*$scale" || failed "KWin did not take the scale $scale"
    session=(XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=6 KDE_FULL_SESSION=true)
    grab() { DISPLAY=$x_display /usr/bin/python3 -c 'import sys; from PIL import ImageGrab; ImageGrab.grab().save(sys.argv[1])' "$1"; }
    ;;
  gnome)
    style=fusion
    face=DejaVuSans
    gsettings set org.gnome.mutter experimental-features "['scale-monitor-framebuffer']"
    gsettings set org.gnome.desktop.notifications show-banners false
    gnome-shell --headless --wayland --no-x11 --virtual-monitor "${width}x${height}" \
      --wayland-display "$socket" >"$work/gnome-shell.log" 2>&1 &
    DESKTOP_PIDS+=($!)
    export WAYLAND_DISPLAY=$socket
    wait_until 30 gdctl show || failed "GNOME Shell did not start"
    monitor=$(gdctl show | sed -n 's/^.*Monitor \([^ ]*\) (.*$/\1/p' | head -n1)
    gdctl set --logical-monitor --primary --monitor "$monitor" --scale "$scale" >"$work/gdctl.log" 2>&1 ||
      failed "GNOME Shell did not take the scale $scale: $(cat "$work/gdctl.log")"
    session=(XDG_CURRENT_DESKTOP=GNOME)
    grab() { gnome-screenshot -f "$1" >>"$work/screenshot.log" 2>&1; }
    ;;
  *) echo "unknown desktop: $desktop" >&2; exit 2 ;;
  esac

  # grab_settled FILE: the screen once two grabs a second apart agree.
  grab_settled() {
    grab "$work/previous.png"
    for _ in $(seq 20); do
      sleep 1
      grab "$1"
      cmp -s "$1" "$work/previous.png" && return
      mv "$1" "$work/previous.png"
    done
    failed "the screen did not settle"
  }

  sleep 2
  grab_settled "$work/desktop.png"
  env "${session[@]}" QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    FONTCONFIG_FILE="$faces/$face.conf" "$program" >"$work/program.log" 2>&1 &
  DESKTOP_PIDS+=($!)
  sleep 3
  grab_settled "$work/rest.png"
  # A number that does not parse: the program's message box.
  /usr/bin/python3 "$looks/enter_values.py" x 1 || failed "the fields took no values"
  sleep 2
  grab_settled "$work/box.png"
  /usr/bin/python3 "$looks/desktop_look.py" "$work/desktop.png" "$work/rest.png" "$work/box.png" "$scale" "$style" \
    --pictures "$output_dir/$desktop-$scale" | tee "$work/look.txt" || status=$?
  sed -n 's/^figures: //p' "$work/look.txt" >"$output_dir/$desktop-$scale.json"
  exit "${status:-0}"
fi

[[ $(id -u) -ne 0 ]] || { echo "run as a user: KWin and GNOME Shell are a user's session" >&2; exit 2; }
program=$(realpath -m "${1:-build/default/src/Tavrelo}")
output_dir=$(realpath -m "${2:-docs/desktops}")
faces=$(realpath -m "${3:-build/default}")/tests/fonts
[[ -x $program ]] || { echo "no program at $program: build it first" >&2; exit 1; }
mkdir -p "$output_dir"

kwin_version=$(kwin_wayland --version 2>/dev/null | awk '{ print $2 }')
gnome_version=$(gnome-shell --version 2>/dev/null | awk '{ print $3 }')
qt_version=$(dpkg-query -W -f='${Version}' libqt6core6t64 2>/dev/null || dpkg-query -W -f='${Version}' libqt6core6)
failures=()
for desktop in ${DESKTOPS:-kwin gnome}; do
  for scale in ${SCALES:-1 1.5 2}; do
    echo "=== $desktop at $scale"
    "$0" --one "$desktop" "$scale" "$program" "$output_dir" "$faces" || failures+=("$desktop at $scale")
  done
done

# The table of the figures, a row per desktop and scale.
/usr/bin/python3 - "$output_dir" "$kwin_version" "$gnome_version" "$qt_version" ${DESKTOPS:-kwin gnome} <<'TABLE' >"$output_dir/figures.md"
import json, os, sys
output, kwin, gnome, qt, *desktops = sys.argv[1:]
names = {"kwin": f"KWin {kwin} (Breeze)", "gnome": f"GNOME Shell {gnome} (Fusion)"}
print(f"Qt {qt}\n")
print("| desktop | scale | box edge | fields whole | field outline | doubled | squares over Breeze "
      "| Source values sides (left, right, bottom, top) | title active | title inactive |")
print("|---|---|---|---|---|---|---|---|---|---|")
for desktop in desktops:
    for scale in ("1", "1.5", "2"):
        path = os.path.join(output, f"{desktop}-{scale}.json")
        if not os.path.exists(path) or not open(path).read().strip():
            continue
        f = json.load(open(path))
        sides = f.get("group box sides") or {}
        side_text = ", ".join("missing" if sides.get(s) is None else f"{sides[s]:g}"
                              for s in ("left", "right", "bottom", "top"))
        ratio = lambda key: "—" if f.get(key) is None else f"{f[key]:.2f}:1"
        print(f"| {names[desktop]} | {scale} | {ratio('box edge')} | {f.get('fields')} of 2 | {ratio('field outline')} "
              f"| {f.get('doubled', '—')} | {f.get('squares over Breeze', '—')} | {side_text} "
              f"| {ratio('active title')} | {ratio('inactive title')} |")
TABLE
cat "$output_dir/figures.md"
if ((${#failures[@]})); then
  printf 'FAILED: %s\n' "${failures[@]}" >&2
  exit 1
fi
echo "ok - every grab holds"
