#!/usr/bin/env bash
# Installs the Debian package on this system with apt, as a user would, and checks
#   - that the menu shows it: one valid desktop entry under /usr/share/applications
#     whose program is on PATH and whose icon is in the hicolor theme;
#   - that the platform plugins for X11 and Wayland come with its dependencies;
#   - that it starts: alive on Qt's offscreen platform, and on a private X server
#     its window shown and a message box captioned with the program's file name;
#   - that removing it with --purge (and whatever it pulled in) leaves the file
#     system and the package list as they were before.
# Changes the system; meant for CI and `make package-check`, never for `make test`.
# Usage: check-package.sh PACKAGE.deb
# Needs desktop-file-validate, Xvfb, openbox and xdotool (setup-debian.sh desktop).
set -euo pipefail
deb=$(realpath "$1")
package=$(dpkg-deb --field "$deb" Package)

as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
apt_get() { "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -qq "$@"; }

source "$(dirname "$0")/private-desktop.sh"
make_desktop_work_dir
work=$DESKTOP_WORK

fail() { echo "FAIL: $*" >&2; exit 1; }
installed_packages() { dpkg-query --show --showformat='${binary:Package}\n' | sort; }
# Every place a package can leave something behind; the logs, caches and
# backup copies of apt and dpkg change with any installation and are left out.
file_system() {
  { find / -mindepth 1 -maxdepth 1
    find /etc /opt /srv /usr /var -xdev \( -path /var/tmp -o -path /var/log -o -path /var/cache \
        -o -path /var/lib/apt -o -path '/var/lib/dpkg/*-old' -o -path /var/lib/dpkg/triggers \) -prune -o -print
  } | sort
}

dpkg-query --show "$package" >/dev/null 2>&1 && fail "$package is installed already; remove it first"
installed_packages >"$work/packages.before"
file_system >"$work/files.before"

echo "== apt install $deb"
apt_get install "$deb"
installed_packages >"$work/packages.installed"
mapfile -t pulled_in < <(comm -13 "$work/packages.before" "$work/packages.installed" | grep -vx "$package" || true)
echo "pulled in: ${pulled_in[*]:-nothing}"

echo "== the menu entry"
mapfile -t entries < <(dpkg -L "$package" | grep '^/usr/share/applications/.*\.desktop$')
[[ ${#entries[@]} -eq 1 ]] || fail "expected one desktop entry, found ${#entries[@]}"
entry=${entries[0]}
desktop-file-validate "$entry"
# Exec= without its field codes (%f, %U, ...), which a menu fills in.
command_line=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ *%[a-zA-Z]//g')
program=$(command -v "${command_line%% *}") || fail "Exec=$command_line is not on PATH"
icon=$(sed -n 's/^Icon=//p' "$entry")
window_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
compgen -G "/usr/share/icons/hicolor/*/apps/$icon.*" >/dev/null || fail "no icon $icon in the hicolor theme"
echo "$entry: valid, runs $program, icon $icon"

echo "== the platform plugins"
plugins=/usr/lib/$(dpkg-architecture --query DEB_HOST_MULTIARCH)/qt6/plugins/platforms
apt-cache depends --recurse --important --installed "$package" | grep -v '^ ' | sort -u >"$work/closure"
for plugin in libqxcb.so libqwayland-generic.so; do
  owner=$(dpkg-query --search "$plugins/$plugin" | cut -d: -f1) || fail "$plugin is not installed"
  grep -qx "$owner" "$work/closure" || fail "$plugin comes with $owner, which $package does not depend on"
  echo "$plugin: from $owner, a dependency of $package"
done

echo "== start on the offscreen platform"
mkdir -m 700 "$work/home" "$work/runtime"
run_program() {
  HOME=$work/home XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=$1 $command_line >"$work/$1.log" 2>&1 &
  DESKTOP_PIDS+=($!)
}
run_program offscreen
sleep 3
kill -0 "${DESKTOP_PIDS[-1]}" 2>/dev/null || { cat "$work/offscreen.log" >&2; fail "$program ended on its own"; }
echo "running after 3 s"
stop_private_desktop
DESKTOP_PIDS=()

echo "== start on an X server"
start_private_desktop "$work"
run_program xcb
# The class the desktop entry names, by which a task bar ties the window to its entry.
window=$(timeout 30 xdotool search --sync --onlyvisible --class "^${window_class:-${program##*/}}\$" | head -n 1) \
  || { cat "$work/xcb.log" >&2; fail "no window appeared"; }
echo "window shown: $(xdotool getwindowname "$window")"
# A number the program refuses brings up its message, captioned with the
# application title, which comes from the installed program's file name.
xdotool windowactivate --sync "$window"
xdotool key --delay 50 Tab type --delay 50 abc
xdotool key --delay 50 Tab type --delay 50 1
title=${program##*/}
timeout 30 xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null \
  || { cat "$work/xcb.log" >&2; fail "no message box captioned $title"; }
echo "message box captioned: $title"
stop_private_desktop
DESKTOP_PIDS=()

echo "== apt remove --purge"
apt_get remove --purge "$package"
[[ ${#pulled_in[@]} -eq 0 ]] || apt_get remove --purge "${pulled_in[@]}"
installed_packages >"$work/packages.after"
file_system >"$work/files.after"
diff -u "$work/packages.before" "$work/packages.after" || fail "the package list changed"
diff -u "$work/files.before" "$work/files.after" || fail "files were left behind or removed"
dpkg-query --show "$package" >/dev/null 2>&1 && fail "dpkg still knows $package"
echo "removed without a trace"
