#!/usr/bin/env bash
# GNOME's colour scheme, as the real program and a stock Qt window meet it: on
# a private X server (Xvfb and openbox), under Qt's gtk3 platform theme picked
# as GNOME's session picks it (XDG_CURRENT_DESKTOP=GNOME), with GNOME's
# settings in a private dconf database on a private session bus, set by
# gsettings as GNOME's settings set them. What each window shows is read off
# grabs of the screen (scheme_look.py).
#   stock      Qt's gaps, with the desktop portal: color-scheme prefer-dark has
#              Qt report a dark scheme, and a stock Qt window stays light; or,
#              where the program keeps Qt's scheme to the portal's (after Qt
#              6.8), Qt misses the scheme at start or after a change. Fails
#              once Qt closes the gap: from that Qt on, the program's mend is
#              no longer needed (src/toolkit/CMakeLists.txt picks it by Qt's
#              version).
#   portal     with the desktop portal (xdg-desktop-portal and its GTK
#              backend, as GNOME runs them): the program is dark from its
#              start, shows the desktop's own palette, as the stock window
#              does, once the desktop changes to prefer-light, and is dark
#              again after the change back.
#   no-portal  without the portal, Qt is not told the preference (nor is GTK 3,
#              which takes no notice of it): the program shows the desktop's
#              own palette, as the stock window does.
#   dark-theme with the portal and a platform theme that is dark itself (qt6ct
#              with its "darker" scheme): the program shows that theme's
#              palette, as the stock window does, under prefer-dark and after
#              the change to prefer-light.
#   high-contrast
#              with the portal, GNOME's high-contrast setting on: Qt reports
#              that the desktop asks for high contrast (Qt 6.10 on), and
#              Fusion then outlines a stock window's group box and field in
#              a strong colour of its own; the program's group boxes and
#              fields show that very outline, and its own again once the
#              setting goes off. STOCK_WINDOW is then a stock window with a
#              group box and a field (stock_qt_boxes.cpp).
# Usage: run-gnome-scheme-test.sh MODE PROGRAM STOCK_WINDOW QT_VERSION QT_THEME_PLUGIN_DIR KEEPS_SCHEME_TO_PORTAL
# (the last yes where the program keeps Qt's scheme to the portal's itself).
# Needs: scripts/setup-debian.sh gnome
set -euo pipefail

mode=$1
program=$(realpath "$2")
stock_window=$3
qt_version=$4
theme_plugins=$5
keeps_scheme_to_portal=$6
here=$(cd "$(dirname "$0")" && pwd)
services_dir=/usr/share/dbus-1/services

# Exit status 77 tells ctest the test was skipped: only where this machine
# cannot hold the desktop, and it says why.
skip() { echo "SKIPPED: $1"; exit 77; }
if [[ $mode == high-contrast ]]; then
  printf '%s\n' 6.10 "$qt_version" | sort -V -C ||
    skip "Qt $qt_version reports no contrast preference (QAccessibilityHints::contrastPreference came with Qt 6.10), so the program draws its own edges whatever the desktop asks"
else
  printf '%s\n' 6.5 "$qt_version" | sort -V -C ||
    skip "Qt $qt_version reports no colour scheme (QStyleHints::colorScheme came with Qt 6.5), so there is none to follow"
fi
for tool in Xvfb openbox xdotool xprop dbus-daemon dbus-send gsettings; do
  command -v "$tool" >/dev/null || skip "missing $tool: run scripts/setup-debian.sh gnome"
done
/usr/bin/python3 -c 'from PIL import ImageGrab' 2>/dev/null || skip "missing Pillow: run scripts/setup-debian.sh gnome"
[[ -e $theme_plugins/libqgtk3.so ]] || skip "missing Qt's gtk3 platform theme: run scripts/setup-debian.sh gnome"
dark_scheme=/usr/share/qt6ct/colors/darker.conf
[[ $mode != dark-theme || ( -e $theme_plugins/libqt6ct.so && -e $dark_scheme ) ]] ||
  skip "missing qt6ct: run scripts/setup-debian.sh gnome"
services=(ca.desrt.dconf)
[[ $mode == no-portal ]] ||
  services+=(org.freedesktop.portal.Desktop org.freedesktop.impl.portal.desktop.gtk org.freedesktop.impl.portal.PermissionStore)
for service in "${services[@]}"; do
  [[ -e $services_dir/$service.service ]] || skip "missing the D-Bus service $service: run scripts/setup-debian.sh gnome"
done
gsettings range org.gnome.desktop.interface color-scheme >/dev/null 2>&1 ||
  skip "GNOME's color-scheme setting is unknown here (gsettings-desktop-schemas 42 or later has it)"
[[ $mode != high-contrast ]] || gsettings range org.gnome.desktop.a11y.interface high-contrast >/dev/null 2>&1 ||
  skip "GNOME's high-contrast setting is unknown here"

source "$here/../../scripts/private-desktop.sh"
make_desktop_work_dir
work=$DESKTOP_WORK

failed() {
  echo "FAILED: $1" >&2
  local log
  for log in "$work"/*.log; do
    echo "--- $(basename "$log")" >&2
    cat "$log" >&2
  done
  exit 1
}

start_private_desktop "$work"

# GNOME's session as its programs see it, with nothing of this machine's own:
# the bus starts the settings service and the portal on demand, and they see
# the same settings and desktop.
mkdir -p "$work/home" "$work/config/xdg-desktop-portal" "$work/services"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CURRENT_DESKTOP=GNOME GSETTINGS_BACKEND=dconf
export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR GTK_THEME DESKTOP_SESSION XDG_SESSION_DESKTOP
for service in "${services[@]}"; do
  cp "$services_dir/$service.service" "$work/services/"
done
# The GTK backend serves every portal, whichever others are installed.
printf '[preferred]\ndefault=gtk\n' >"$work/config/xdg-desktop-portal/portals.conf"
# A session bus that starts only the services above.
cat >"$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$work/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
start_session_bus "$work" --config-file="$work/bus.conf"

# GNOME's settings write the preference; the portal tells it, as the number
# of org.freedesktop.appearance's color-scheme.
declare -A portal_value=([prefer-dark]=1 [prefer-light]=2)
prefer() {
  gsettings set org.gnome.desktop.interface color-scheme "$1"
  [[ $mode == no-portal ]] && return
  local _
  for _ in $(seq 200); do
    dbus-send --session --print-reply=literal --dest=org.freedesktop.portal.Desktop /org/freedesktop/portal/desktop \
      org.freedesktop.portal.Settings.ReadOne string:org.freedesktop.appearance string:color-scheme 2>/dev/null |
      grep -qw "uint32 ${portal_value[$1]}" && return
    sleep 0.1
  done
  failed "the portal did not tell $1"
}

# high_contrast true|false: GNOME's settings switch high contrast; the
# portal tells it as org.freedesktop.appearance's contrast, 1 for high.
# Skips where the portal's backend does not tell the contrast at all.
high_contrast() {
  gsettings set org.gnome.desktop.a11y.interface high-contrast "$1"
  local wanted=0 _ answer
  [[ $1 == true ]] && wanted=1
  for _ in $(seq 200); do
    answer=$(dbus-send --session --print-reply=literal --dest=org.freedesktop.portal.Desktop \
      /org/freedesktop/portal/desktop org.freedesktop.portal.Settings.ReadOne \
      string:org.freedesktop.appearance string:contrast 2>&1) || {
      grep -q 'NotFound' <<<"$answer" && skip "the desktop portal's backend does not tell the contrast: $answer"
    }
    grep -qw "uint32 $wanted" <<<"$answer" && return
    sleep 0.1
  done
  failed "the portal did not tell the contrast $wanted: $answer"
}

# start NAME PROGRAM: the program on the desktop, its process in PID and its
# window in WINDOW. The search is made anew until the window shows (30 s at
# most): xdotool gives up a whole search when a window it walks past goes
# meanwhile, as openbox's frame round the stock window does once it is stopped.
start() {
  "$2" >"$work/$1.log" 2>&1 &
  PID=$!
  DESKTOP_PIDS+=($PID)
  local _
  for _ in $(seq 300); do
    WINDOW=$(xdotool search --onlyvisible --pid "$PID" --name . 2>/dev/null | head -n 1) && [[ -n $WINDOW ]] && return
    sleep 0.1
  done
  failed "the $1's window did not appear"
}

stop() {
  kill "$1"
  wait "$1" 2>/dev/null || true
}

# The colour scheme that Qt reported to the stock window last.
reported_scheme() {
  sed -n 's/^colour scheme: //p' "$work/stock-window.log" | tail -n 1
}

# reports SCHEME [SECONDS]: whether Qt reports the scheme to the stock window
# within the time (20 s unless given).
reports() {
  local _
  for _ in $(seq $((${2:-20} * 10))); do
    [[ $(reported_scheme) == "$1" ]] && return
    sleep 0.1
  done
  return 1
}

# outlines [outline_look.py's options]: the strong lines the window shows.
outlines() {
  /usr/bin/python3 "$here/outline_look.py" "$WINDOW" "$@"
}

# look [scheme_look.py's options]: what the window shows, as it prints it.
look() {
  /usr/bin/python3 "$here/scheme_look.py" "$WINDOW" "$@"
}

# desktop_colour LOOK [SCHEME]: the desktop's own palette, as the stock window
# shows it: a LOOK (dark or light) colour, in DESKTOP_COLOUR. Where a SCHEME is
# given, Qt must have reported it to the stock window.
desktop_colour() {
  start stock-window "$stock_window"
  # Whatever Qt waits for (the portal's answer) has come by now.
  sleep 1
  local reading
  reading=$(look "$1" --text "$stock_text") || failed "the stock window is not $1: $reading"
  echo "$reading"
  DESKTOP_COLOUR=$(sed -n 's/^window colour: //p' <<<"$reading")
  [[ -z ${2:-} || $(reported_scheme) == "$2" ]] ||
    failed "Qt reported the $(reported_scheme) scheme to the stock window, not the $2 one"
  stop "$PID"
}

# Where texts lie: the stock window's label; the program's header line on its
# band and the tab strip of its pages, both at places that its layout fixes.
stock_text=0,0,320,120
program_texts=(--text 24,10,170,25 --text 8,71,530,20)

case $mode in
stock)
  prefer prefer-dark
  start stock-window "$stock_window"
  if [[ $keeps_scheme_to_portal == yes ]]; then
    # The scheme at start and after three changes, each given three seconds.
    misses=0
    reports dark 3 || misses=$((misses + 1))
    for scheme in light dark light; do
      prefer "prefer-$scheme"
      reports "$scheme" 3 || misses=$((misses + 1))
    done
    ((misses > 0)) ||
      failed "Qt $qt_version reports the portal's scheme at start and after each change: from this Qt on the program need not keep Qt's scheme to the portal's"
    echo "ok - Qt $qt_version missed $misses of the 4 schemes that the portal told"
  else
    reports dark || failed "Qt $qt_version did not report the dark scheme that the portal tells"
    echo "ok - Qt $qt_version reports the dark scheme that the portal tells"
    # Whatever palette Qt takes for the scheme, it has taken by now.
    sleep 1
    look light --text "$stock_text" ||
      failed "Qt $qt_version gives a stock window a dark palette itself under prefer-dark: the gap is closed, and from this Qt on the program needs no dark look of its own"
    echo "ok - a stock Qt window stays light: Qt's gtk3 theme gives GTK 3's light palette for the dark scheme"
  fi
  ;;
portal)
  prefer prefer-light
  desktop_colour light light
  echo "ok - the desktop's own palette shows the window in $DESKTOP_COLOUR"
  prefer prefer-dark
  start program "$program"
  look dark --seconds 2 "${program_texts[@]}" || failed "the program was not dark within 2 s of its window under prefer-dark"
  echo "ok - dark from the start"
  prefer prefer-light
  look light --window-colour "$DESKTOP_COLOUR" "${program_texts[@]}" ||
    failed "the program did not take the desktop's palette back after the change to prefer-light"
  echo "ok - the desktop's own palette once the desktop changes to prefer-light"
  prefer prefer-dark
  look dark "${program_texts[@]}" || failed "the program did not go dark again after the change back to prefer-dark"
  echo "ok - dark again after the change back"
  xdotool windowactivate --sync "$WINDOW"
  close_program_window "$PID" || failed "closing the window failed"
  ;;
no-portal)
  prefer prefer-dark
  desktop_colour light light
  echo "ok - without the portal Qt reports a light scheme; the desktop's own palette shows the window in $DESKTOP_COLOUR"
  start program "$program"
  # Had the program taken a scheme of its own, it would have by now.
  sleep 1
  look light --window-colour "$DESKTOP_COLOUR" "${program_texts[@]}" ||
    failed "without the portal the program did not show the desktop's own palette"
  echo "ok - the program shows the desktop's own palette"
  xdotool windowactivate --sync "$WINDOW"
  close_program_window "$PID" || failed "closing the window failed"
  ;;
dark-theme)
  mkdir -p "$work/config/qt6ct"
  printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' "$dark_scheme" \
    >"$work/config/qt6ct/qt6ct.conf"
  export QT_QPA_PLATFORMTHEME=qt6ct
  prefer prefer-dark
  desktop_colour dark
  echo "ok - the theme's own palette shows the window in $DESKTOP_COLOUR"
  start program "$program"
  sleep 1
  look dark --window-colour "$DESKTOP_COLOUR" "${program_texts[@]}" ||
    failed "under a theme that is dark itself the program did not show the theme's palette"
  echo "ok - the program shows the theme's own palette under prefer-dark"
  prefer prefer-light
  sleep 1
  look dark --window-colour "$DESKTOP_COLOUR" "${program_texts[@]}" ||
    failed "after the change to prefer-light the program did not keep the theme's palette"
  echo "ok - and keeps it after the change to prefer-light"
  xdotool windowactivate --sync "$WINDOW"
  close_program_window "$PID" || failed "closing the window failed"
  ;;
high-contrast)
  high_contrast true
  start stock-boxes "$stock_window"
  for _ in $(seq 100); do
    grep -qx 'contrast: high' "$work/stock-boxes.log" && break
    sleep 0.1
  done
  grep -qx 'contrast: high' "$work/stock-boxes.log" ||
    failed "Qt $qt_version did not report the high contrast that the portal tells"
  echo "ok - Qt $qt_version reports the high contrast that the portal tells"
  sleep 1
  reading=$(outlines --length 100) || failed "reading the stock window failed"
  outline=$(sed -n 's/^outline colour: //p' <<<"$reading")
  [[ $outline != none ]] || failed "Fusion draws no strong outline round the stock window's boxes: $reading"
  echo "ok - Fusion outlines the stock window's group box and field in $outline"
  stop "$PID"
  start program "$program"
  sleep 1
  # Its five group boxes, and its two fields.
  reading=$(outlines --length 200 --colour "$outline")
  groups=$(outlines --length 400 --colour "$outline" | sed -n 's/^boxes: //p')
  fields=$(($(sed -n 's/^boxes: //p' <<<"$reading") - groups))
  ((groups == 5 && fields == 2)) ||
    failed "in high contrast the program shows $groups boxes 400 pixels wide or more and $fields of 200 to 400 outlined in Fusion's $outline, not its five group boxes and two fields: $reading"
  echo "ok - the program's five group boxes and two fields show Fusion's outline"
  [[ $(sed -n 's/^touching: //p' <<<"$reading") == 0 ]] ||
    failed "in high contrast a box's outline runs along or through a control: $reading"
  echo "ok - each outline runs clear of the controls"
  high_contrast false
  sleep 1
  left=$(outlines --length 200 --colour "$outline" | sed -n 's/^boxes: //p')
  ((left == 0)) || failed "with high contrast off the program still shows $left boxes in Fusion's strong outline"
  echo "ok - and its own edges once high contrast is off"
  xdotool windowactivate --sync "$WINDOW"
  close_program_window "$PID" || failed "closing the window failed"
  ;;
*)
  echo "unknown mode: $mode" >&2
  exit 2
  ;;
esac
